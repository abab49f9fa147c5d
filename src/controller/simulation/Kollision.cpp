/*
 * Counts material voxels on the leading surface of a tool depth map at the current tool position,
 * and raises a run error when more than two are met. SchaftTest and EilgangTest each check one map
 * of their set, while Platzierungstest judges a count gathered elsewhere. All three report through
 * Melden, which records the error, marks the messages and sets Kollidiert until SimStart clears
 * it.
 */
#include "Kollision.h"

#include <algorithm>

#include "Kartengang.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
// Two voxels of material may touch: a rounding of the raster, not a collision.
constexpr int Schwelle = 2;
}  // namespace

void Kollision::SimStart() {
  Kollidiert = false;
  KollisionsPunkt = {};
}

int Kollision::Feinheit() const { return std::clamp(st_.einrichtung.Kollisionsfeinheit, 1, 30); }

bool Kollision::SchaftTestFaellig() const {
  const Abtrag& a = st_.abtrag;
  // Feinheit is clamped to 1..30; with 5, only steps 0, 5, 10 and so on are tested.
  return st_.einrichtung.KollisionAn && !a.KeinSchafttest && a.Schrittzaehler % Feinheit() == 0;
}

bool Kollision::EilgangTestFaellig() const {
  const Abtrag& a = st_.abtrag;
  return st_.einrichtung.KollisionAn && !a.KeinAbtrag && a.Schrittzaehler % Feinheit() == 0;
}

int Kollision::Zaehlen(const Tiefenkarte& karte, int k) {
  Voxelfeld& f = st_.voxelfeld;
  const Voxelpunkt& pos = st_.abtrag.WkzPos;
  Kartenbereich b;
  if (!Bereich(karte.rahmen, pos, f, b)) return 0;
  int anzahl = 0;
  BelegteZellen(karte, k, pos, b, f, [&](std::uint8_t* v, const KartenZelle&) {
    // A red byte of 0 is air and does not count.
    if (v[0] == 0) return true;
    if (++anzahl == Schwelle) {
      // Where the flash picture goes: the voxel's place in the oblique image.
      const std::size_t i = static_cast<std::size_t>(v - f.Daten());
      const int x = static_cast<int>(i / f.StrideX);
      const int y = static_cast<int>(i % f.StrideX / f.StrideY);
      const int z = static_cast<int>(i % f.StrideY / 3);
      // The byte offset is split by the strides into x, y and z; each y shifts the point half a
      // pixel right and up in the oblique image.
      KollisionsPunkt = {f.BildLinks + x + y / 2, f.BildOben + f.BildHoehe - z - y / 2};
    }
    // The walk stops after the third material voxel, which is enough to exceed the threshold.
    return anzahl <= Schwelle;
  });
  return anzahl;
}

void Kollision::Melden(int nummer) {
  st_.ui.EreignisseVerarbeiten();
  st_.meldungen.MeldeLaufFehler(Katalog(nummer));
  st_.meldungen.SetzeKollidiert();
  Kollidiert = true;
}

void Kollision::SchaftTest(int k) {
  if (st_.meldungen.LaufFehlerGesetzt() || !SchaftTestFaellig() || k < 1 || k > 6) return;
  if (Zaehlen(st_.werkzeugraster.SchaftKarten.karten[k], k) > Schwelle) Melden(6);
}

void Kollision::EilgangTest(int k) {
  if (st_.meldungen.LaufFehlerGesetzt() || st_.abtrag.KeinAbtrag || k < 1 || k > 6) return;
  if (Zaehlen(st_.werkzeugraster.SchneidenKarten.karten[k], k) > Schwelle) Melden(8);
}

void Kollision::Platzierungstest(long gezaehlt) {
  if (st_.meldungen.LaufFehlerGesetzt()) return;
  // This count is compared with the fineness, not with the two-voxel threshold.
  if (st_.einrichtung.KollisionAn && gezaehlt > Feinheit()) Melden(8);
}

}  // namespace tessaro
