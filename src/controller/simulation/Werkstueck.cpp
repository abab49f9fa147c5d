#include "Werkstueck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "Materialvolumen.h"
#include "Rohteilbau.h"
#include "controller/Steuerung.h"
#include "controller/UIMeldung.h"

namespace tessaro {

namespace {
constexpr std::int64_t VoxelBudget = 400000000;
constexpr int MaxBildBreite = 900, MaxBildHoehe = 800;
constexpr int UIVerkleinern = 37;  // "Simulationsbildschirm verkleinern"
// Tenths of a millimetre kept well inside int arithmetic of the scale loop.
constexpr std::int64_t GroessteZehntel = 100000000;

int Runde(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void Werkstueck::SetzeFenster(const Fensterlayout& layout) {
  fenster_ = layout;
  st_.voxelfeld.FlaecheBreite = layout.FlaecheBreite();
  st_.voxelfeld.FlaecheHoehe = layout.FlaecheHoehe();
}

// The bounding box of the blank in tenths of a millimetre, per form.
bool Werkstueck::Abmessungen(std::int64_t& x, std::int64_t& y, std::int64_t& z) {
  const Rohteil& r = st_.einrichtung.rohteil;
  for (int i = 0; i < 3; ++i) mass_[i] = Zehntel(i == 0 ? r.Mass1 : i == 1 ? r.Mass2 : r.Mass3);
  const std::int64_t m1 = mass_[0], m2 = mass_[1], m3 = mass_[2];
  switch (r.RohForm) {
    case 1:
      x = y = m1;
      z = m3;
      break;
    case 2:
      x = m1;
      y = z = m2;
      break;
    case 3:
      x = z = m1;
      y = m2;
      break;
    default:
      x = m1;
      y = std::max<std::int64_t>(m2, 2);
      z = m3;
      break;
  }
  return !st_.meldungen.SatzFehlerGesetzt();
}

std::int64_t Werkstueck::Zehntel(const std::string& mass) {
  if (!st_.scanner.EingabeWert(mass)) return 0;
  return std::clamp<std::int64_t>(st_.scanner.GanzZahl(mass), -GroessteZehntel, GroessteZehntel) * 10;
}

bool Werkstueck::BaueWerkstueck() {
  Meldungen& m = st_.meldungen;
  std::int64_t x = 0, y = 0, z = 0;
  // The run starts at the tool change point: a mistyped one would start it at
  // the machine zero without a word.
  for (const std::string& w : st_.einrichtung.Wechselpunkt) st_.scanner.EingabeWert(w);
  if (!Abmessungen(x, y, z)) {
    m.UebernimmSatzFehler();
    return false;
  }
  if (x <= 0 || y <= 0 || z <= 0) {
    m.MeldeLaufFehler("Rohteil-Maße müssen größer als 0 sein.");
    return false;
  }
  Voxelfeld& f = st_.voxelfeld;
  const std::int64_t w = x + y / 2, h = z + y / 2;
  double p = (f.FlaecheHoehe / h < f.FlaecheBreite / w) ? 10.0 * f.FlaecheHoehe / h
                                                         : 10.0 * f.FlaecheBreite / w;
  int maxX = 0, maxY = 0, maxZ = 0;
  // Each round shrinks the scale by 5 %, so the image and the grid fit at last;
  // the round limit only matters for a drawing area of no size at all.
  for (int runde = 0; runde < 2000; ++runde, p *= 0.95) {
    maxX = Runde(x * p / 10 - 1);
    maxY = Runde(y * p / 10 - 1);
    maxZ = Runde(z * p / 10 - 1);
    f.BildBreite = Runde(w * p / 10);
    f.BildHoehe = Runde(h * p / 10);
    f.BildLinks = (fenster_.breite - fenster_.rechtsBreite - 5 - f.BildBreite) / 2;
    f.BildOben = 3 * (fenster_.hoehe - fenster_.untenHoehe - 5 - f.BildHoehe) / 4;
    const std::int64_t bytes = std::int64_t{maxX + 1} * (maxY + 1) * maxZ * 3;
    if (f.BildHoehe <= f.FlaecheHoehe && f.BildBreite <= MaxBildBreite &&
        f.BildHoehe <= MaxBildHoehe && bytes <= VoxelBudget)
      break;
  }
  f.PixelProMm = p;
  if (maxX < 1 || maxY < 1 || maxZ < 1) {
    m.MeldeLaufFehler("Rohteil ist zu schmal für die Darstellung: Seitenverhältnis ändern.");
    return false;
  }
  if (!f.Anlegen(maxX, maxY, maxZ)) {
    m.MeldeLaufFehler("(Vox779:)  " + UIMeldung(UIVerkleinern));
    return false;
  }
  f.KastenMm = {x / 10.0, y / 10.0, z / 10.0};
  Rohteilbau bau(st_, *this);
  try {
    bau.Bauen();
  } catch (const std::exception&) {
    st_.ui.Nachricht("(Vox779:)  " + UIMeldung(UIVerkleinern));
  }
  // A block fills its whole box; only a tube's material needs reading.
  rohteil_ = bau.Rohr() ? Materialbits(f) : Materialbits::Voll(f);
  rohteilVolumen_ = Materialvolumen(rohteil_, f);
  st_.bilder.NachWerkstueckbau();
  return true;
}

Materialbits Werkstueck::Teilbits() const {
  Materialbits teil = rohteil_;
  teil.Lesen(st_.voxelfeld, st_.voxelfeld.GeleerteSpalten());
  return teil;
}

Teilvolumen Werkstueck::Volumen() const {
  const double teil = Materialvolumen(Teilbits(), st_.voxelfeld);
  return {teil, rohteilVolumen_ - teil};
}

Teilnetz Werkstueck::Netz(bool mitFarben) const {
  return NetzBauen(Teilbits(), st_.voxelfeld, mitFarben);
}

}  // namespace tessaro
