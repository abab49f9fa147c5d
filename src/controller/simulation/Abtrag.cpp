/*
 * Moves the tool through the voxel field of Steuerung. Moves set ZielVoxel and call FahreGerade,
 * which splits each move into steps; a step moves one voxel on every axis whose rounded position
 * changes. Feed steps cut a layer with the direction's depth map and colour the surface left
 * behind, while rapid steps only run the collision tests. WkzPos is the tool's voxel and
 * StartVoxel the end of the previous move, and flags_ and richtung_ carry a step's directions and
 * the previous one between calls. SimStart resets all of this to the tool change point.
 */
#include "Abtrag.h"

#include <cmath>
#include <cstdlib>

#include "Kartengang.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {
// Far beyond any grid: moves out there stay bounded instead of running for ever.
constexpr double VoxelGrenze = 30000;

int AufVoxel(double wert) {
  return static_cast<int>(std::clamp(std::nearbyint(wert), -VoxelGrenze, VoxelGrenze));
}

}  // namespace

// Scales millimetres by PixelProMm and rounds each axis; at 4 voxels per mm, X = 12.3 mm gives
// 49.2, so voxel 49.
Voxelpunkt Abtrag::VoxelAus(const std::array<double, 3>& maschine) const {
  const double s = st_.voxelfeld.PixelProMm;
  return {AufVoxel(s * maschine[0]), AufVoxel(s * maschine[1]), AufVoxel(s * maschine[2])};
}

void Abtrag::SimStart() {
  const auto& w = st_.einrichtung.Wechselpunkt;
  WkzPos = StartVoxel = ZielVoxel = VoxelAus({Zellwert(w[0]), Zellwert(w[1]), Zellwert(w[2])});
  SchwenkA = SchwenkB = SchwenkC = WkzWinkelA = WkzWinkelB = 0;
  WkstStart = {};
  Bearbeitungszeit = 0;
  Schrittzaehler = 0;
  Eilgang = true;
  KeinAbtrag = KeinSchafttest = SchwenkFolgt = false;
  flags_ = vorherFlags_ = {};
  richtung_ = vorherRichtung_ = 0;
  st_.kollision.SimStart();
  WerkzeugBauen();
}

void Abtrag::WerkzeugBauen() {
  // A successful build sets Farbmodus 4, which RingFaerben ignores, so ring colours stay off until
  // a mode from 1 to 3 is set again.
  if (st_.werkzeugraster.BaueWerkzeug(WkzWinkelA, WkzWinkelB, SchwenkA, SchwenkB, SchwenkC))
    Farbmodus = 4;
}

// The machining time of a move of d voxels (the rounded voxel distance).
void Abtrag::Zeitzuschlag(double voxel, bool eilgang) {
  // Voxels divided by PixelProMm give millimetres, and dividing by mm/min gives minutes: 400
  // voxels at 4 per mm in rapid add 100 / 30000 = 0.0033 min. A speed of zero or less adds no
  // time.
  const double v = eilgang ? Eilganggeschwindigkeit : st_.technologie.VorschubMin;
  if (v > 0) Bearbeitungszeit += voxel / st_.voxelfeld.PixelProMm / v;
}

void Abtrag::FahreGerade() {
  const int dx = ZielVoxel[0] - StartVoxel[0], dy = ZielVoxel[1] - StartVoxel[1],
            dz = ZielVoxel[2] - StartVoxel[2];
  Zeitzuschlag(std::sqrt(double(dx) * dx + double(dy) * dy + double(dz) * dz), Eilgang);
  // n is the largest axis difference, so the leading axis advances exactly one voxel per step and
  // the others by a fraction.
  const int n = std::max({std::abs(dx), std::abs(dy), std::abs(dz)});
  if (n == 0) return;
  inkrement_ = {double(dx) / n, double(dy) / n, double(dz) / n};
  const Meldungen& m = st_.meldungen;
  // Flags 1 to 3 mark +X, +Y, +Z and flags 4 to 6 mark −X, −Y, −Z whenever the rounded point lies
  // past WkzPos on that axis. With dx = 3 and dy = 1, step 1 sets only flag 1, and step 2 rounds Y
  // to 1 and sets flags 1 and 2.
  for (int j = 1; j <= n && !m.LaufFehlerGesetzt(); ++j) {
    flags_ = {};
    for (int i = 0; i < 3; ++i) {
      const int d = static_cast<int>(std::nearbyint(StartVoxel[i] + j * inkrement_[i])) - WkzPos[i];
      if (d > 0) flags_[i + 1] = true;
      if (d < 0) flags_[i + 4] = true;
    }
    if (Eilgang)
      SchrittEilgang(j);
    else
      SchrittVorschub(j);
  }
  if (!Eilgang)
    for (int k = 1; k <= 6; ++k) FaerbeSchnitt(k);
  Tempo& t = st_.tempo;
  if (st_.ui.SimSichtbar() && t.Bildzaehler > t.TempoVorschub / 2) t.Neuzeichnen();
  // The next move starts where the tool actually stopped, which is not ZielVoxel when a run error
  // ended the loop early.
  StartVoxel = WkzPos;
}

// Pause and abort between steps; false when the run has to stop.
bool Abtrag::SchrittBeginnen() {
  st_.ui.EreignisseVerarbeiten();
  if (!st_.simulation.PauseAbwarten()) return false;
  ++st_.tempo.Bildzaehler;
  return true;
}

void Abtrag::SchrittVorschub(int) {
  if (!SchrittBeginnen()) return;
  Kollision& kol = st_.kollision;
  int gesetzt[3], anzahl = 0;
  for (int k = 1; k <= 6; ++k)
    if (flags_[k]) gesetzt[anzahl++] = k;
  if (anzahl == 0) return;
  richtung_ = gesetzt[0];
  if (richtung_ != vorherRichtung_) {
    SchneideSchicht(richtung_);
    FaerbeSchnitt(vorherRichtung_);
  }
  for (int i = 0; i < anzahl; ++i) {
    const int k = gesetzt[i];
    // Direction k moves axis (k − 1) % 3, forwards for 1 to 3 and backwards for 4 to 6. A diagonal
    // step is therefore split into up to three single-voxel cuts, and each direction's surface is
    // coloured once the tool turns away from it.
    WkzPos[(k - 1) % 3] += k <= 3 ? 1 : -1;
    SchneideSchicht(k);
    kol.SchaftTest(k);
    vorherRichtung_ = richtung_ = k;
    if (i + 1 < anzahl) {
      richtung_ = gesetzt[i + 1];
      SchneideSchicht(richtung_);
      FaerbeSchnitt(vorherRichtung_);
    }
  }
  st_.bilder.Schritt(WkzPos);
  st_.tempo.NachVorschubSchritt();
  vorherFlags_ = flags_;
}

void Abtrag::SchrittEilgang(int j) {
  if (!SchrittBeginnen()) return;
  ++Schrittzaehler;
  Kollision& kol = st_.kollision;
  // Without a collision test due, the tool jumps straight to the interpolated point; otherwise it
  // goes axis by axis with the rapid and shank tests. Rapid moves never remove material.
  if (!kol.EilgangTestFaellig()) {
    for (int i = 0; i < 3; ++i)
      WkzPos[i] = static_cast<int>(std::nearbyint(StartVoxel[i] + j * inkrement_[i]));
  } else {
    for (int k = 1; k <= 6 && !st_.meldungen.LaufFehlerGesetzt(); ++k) {
      if (!flags_[k]) continue;
      WkzPos[(k - 1) % 3] += k <= 3 ? 1 : -1;
      kol.EilgangTest(k);
      kol.SchaftTest(k);
      vorherRichtung_ = richtung_ = k;
    }
  }
  st_.bilder.Schritt(WkzPos);
  st_.tempo.NachEilgangSchritt();
  vorherFlags_ = flags_;
}

void Abtrag::SchneideSchicht(int k) {
  if (KeinAbtrag || k < 1 || k > 6) return;
  Voxelfeld& f = st_.voxelfeld;
  const Tiefenkarte& karte = st_.werkzeugraster.SchneidenKarten.karten[k];
  Kartenbereich b;
  if (!Bereich(karte.rahmen, WkzPos, f, b)) return;
  ++Schrittzaehler;
  f.Geleert(WkzPos[0] + b.lo[0], WkzPos[0] + b.hi[0], WkzPos[1] + b.lo[1], WkzPos[1] + b.hi[1]);
  BelegteZellen(karte, k, WkzPos, b, f, [](std::uint8_t* v, const KartenZelle&) {
    v[0] = v[1] = v[2] = 0;
    return true;
  });
  // Material just outside the silhouette shows the tool's edge colour.
  const std::array<int, 3> max{f.MaxX, f.MaxY, f.MaxZ};
  // Edge points up to two voxels beyond the cut range are recoloured only where the voxel still
  // holds InnenFarbe, so surfaces that are already coloured keep their colour.
  for (const Farbpunkt& p : karte.Randpunkte) {
    const std::array<int, 3> o{p.x, p.y, p.z};
    bool drin = true;
    for (int i = 0; i < 3 && drin; ++i) {
      const int w = WkzPos[i] + o[i];
      drin = o[i] >= b.lo[i] - 2 && o[i] <= b.hi[i] + 2 && w >= 0 && w <= max[i];
    }
    if (!drin) continue;
    std::uint8_t* v = f.Voxel(WkzPos[0] + p.x, WkzPos[1] + p.y, WkzPos[2] + p.z);
    if (v[0] == InnenFarbe) {
      v[0] = p.rot;
      v[1] = p.gruen;
      v[2] = p.blau;
    }
  }
  RingFaerben();
}

void Abtrag::FaerbeSchnitt(int k) {
  if (k < 1 || k > 6) return;
  Voxelfeld& f = st_.voxelfeld;
  const Tiefenkarte& karte = st_.werkzeugraster.SchneidenKarten.karten[k];
  Kartenbereich b;
  if (!Bereich(karte.rahmen, WkzPos, f, b)) return;
  // Each occupied cell colours the voxel one step beyond its depth along the map's axis. The byte
  // stride is StrideX, StrideY or 3, so Z voxels are adjacent, and neighbours outside the grid are
  // skipped.
  const int achse = Kartenachse(k);
  const std::array<int, 3> max{f.MaxX, f.MaxY, f.MaxZ};
  const int weiter = k <= 3 ? 1 : -1;
  const std::ptrdiff_t schritt =
      weiter * (achse == 0 ? f.StrideX : achse == 1 ? f.StrideY : 3);
  BelegteZellen(karte, k, WkzPos, b, f, [&](std::uint8_t* v, const KartenZelle& z) {
    const int jenseits = WkzPos[achse] + z.tiefe + weiter;
    if (jenseits < 0 || jenseits > max[achse]) return true;
    std::uint8_t* n = v + schritt;
    if (n[0] == InnenFarbe) n[0] = z.rot;
    if (n[1] == InnenFarbe) n[1] = z.gruen;
    if (n[2] == InnenFarbe) n[2] = z.blau;
    return true;
  });
  RingFaerben();
}

void Abtrag::RingFaerben() {
  if (Farbmodus < 1 || Farbmodus > 3) return;
  Voxelfeld& f = st_.voxelfeld;
  for (const Farbpunkt& p : st_.werkzeugraster.Ringpunkte[Farbmodus]) {
    const int x = WkzPos[0] + p.x, y = WkzPos[1] + p.y, z = WkzPos[2] + p.z;
    if (!f.ImGitter(x, y, z)) continue;
    std::uint8_t* v = f.Voxel(x, y, z);
    if (v[0] == 0) continue;
    v[0] = p.rot;
    v[1] = p.gruen;
    v[2] = p.blau;
  }
}

void Abtrag::StempleWerkzeug() {
  WerkzeugBauen();
  Voxelfeld& f = st_.voxelfeld;
  const Kartensatz& s = st_.werkzeugraster.SchneidenKarten;
  const Tiefenkarte &oben = s.karten[3], &unten = s.karten[6];
  Kartenbereich bo, bu;
  long material = 0;
  if (Bereich(oben.rahmen, WkzPos, f, bo) && Bereich(unten.rahmen, WkzPos, f, bu)) {
    const int x0 = std::max(bo.lo[0], bu.lo[0]), x1 = std::min(bo.hi[0], bu.hi[0]);
    const int y0 = std::max(bo.lo[1], bu.lo[1]), y1 = std::min(bo.hi[1], bu.hi[1]);
    f.Geleert(WkzPos[0] + x0, WkzPos[0] + x1, WkzPos[1] + y0, WkzPos[1] + y1);
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) {
        const KartenZelle &zo = oben.Zelle(x, y), &zu = unten.Zelle(x, y);
        if (!zo.belegt || !zu.belegt || zo.tiefe == zu.tiefe) continue;
        // Each column is cleared from the bottom depth to the top depth, clamped to Z 1..MaxZ. For
        // example, tool Z 10 with depths −4 and 6 clears voxels 6 to 16.
        const int von = std::max(WkzPos[2] + zu.tiefe, 1);
        const int bis = std::min(WkzPos[2] + zo.tiefe, f.MaxZ);
        if (von > bis) continue;
        std::uint8_t* v = f.Voxel(WkzPos[0] + x, WkzPos[1] + y, von);
        for (int z = von; z <= bis; ++z, v += 3) {
          material += v[0] != 0;
          v[0] = v[1] = v[2] = 0;
        }
      }
  }
  st_.bilder.Schritt(WkzPos);
  // Only a rapid placement is checked against the counted material, and the count stays 0 when
  // either map lies outside the field.
  if (Eilgang) st_.kollision.Platzierungstest(material);
  for (int k = 1; k <= 6; ++k) FaerbeSchnitt(k);
  st_.tempo.Bildzaehler += 30;
}

void Abtrag::Werkzeugwechselfahrt() {
  const auto& w = st_.einrichtung.Wechselpunkt;
  const Voxelpunkt ziel = VoxelAus({Zellwert(w[0]), Zellwert(w[1]), Zellwert(w[2])});
  Eilgang = true;
  KeinAbtrag = KeinSchafttest = false;
  StartVoxel = WkzPos;
  // Z goes first to the change point's height at the current X and Y, then the tool moves to the
  // change point itself.
  ZielVoxel = {WkzPos[0], WkzPos[1], ziel[2]};
  FahreGerade();
  ZielVoxel = ziel;
  FahreGerade();
}

}  // namespace tessaro
