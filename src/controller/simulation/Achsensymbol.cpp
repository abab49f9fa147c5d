/*
 * Draws the axis symbol into a 240 × 240 pixel buffer. Each rotated unit axis becomes a grey line
 * from the centre, projected as column x + y/2 and height z + y/2, with its letter from a 5 × 7
 * dot font beside the tip. Setzen only marks the picture due when the rotation differs, and
 * Aktualisieren draws it once and clears the mark.
 */
#include "Achsensymbol.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Voxelfeld.h"

namespace tessaro {

namespace {
constexpr std::uint32_t Grau = Bgra(230, 230, 230, 190);
constexpr double Laenge = 0.9 * 120;
constexpr int Mitte = Achsensymbol::Groesse / 2;
constexpr int Punkt = 2;  // pixels per font dot and line width

// The letters in 5 x 7 dots, one row per entry, the highest bit at the left.
constexpr std::array<std::array<std::uint8_t, 7>, 3> Buchstaben{{
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // X
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04},  // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // Z
}};

void Fleck(Pixelpuffer& bild, int spalte, int zeile) {
  for (int dr = 0; dr < Punkt; ++dr)
    for (int dc = 0; dc < Punkt; ++dc)
      if (bild.Enthaelt(spalte + dc, zeile + dr)) bild.Pixel(spalte + dc, zeile + dr) = Grau;
}

// Takes n = ceil of the larger component plus one dots, so dx = 30, dy = −10 gives 31 dots, and a
// zero vector gives one dot at the centre.
void Linie(Pixelpuffer& bild, double dx, double dy) {
  const int n = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
  for (int i = 0; i <= n; ++i) {
    const double t = n ? double(i) / n : 0;
    Fleck(bild, Mitte + static_cast<int>(std::lround(t * dx)),
          Mitte + static_cast<int>(std::lround(t * dy)));
  }
}

void Buchstabe(Pixelpuffer& bild, int welcher, int spalte, int zeile) {
  // Bit 4 − c of row r is column c, so bit 4 is the left column; each dot is Punkt pixels wide.
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 5; ++c)
      if (Buchstaben[welcher][r] >> (4 - c) & 1) Fleck(bild, spalte + c * Punkt, zeile + r * Punkt);
}
}  // namespace

void Achsensymbol::Setzen(const Drehmatrix3& drehung) {
  if (drehung == drehung_) return;
  drehung_ = drehung;
  faellig_ = true;
}

void Achsensymbol::Aktualisieren() {
  if (!faellig_) return;
  faellig_ = false;
  AchsenBild.Anlegen(Groesse, Groesse);
  for (int achse = 0; achse < 3; ++achse) {
    // Column achse of the rotation is that axis's direction; screen rows grow downwards, hence
    // −hoch.
    const double x = drehung_[0][achse], y = drehung_[1][achse], z = drehung_[2][achse];
    const double rechts = Laenge * (x + y / 2), hoch = Laenge * (z + y / 2);
    Linie(AchsenBild, rechts, -hoch);
    // The letter beside the tip, on the counter-clockwise side of the axis.
    const double weit = std::max(std::hypot(rechts, hoch), 1.0);
    const double ex = rechts / weit, ey = hoch / weit;
    // The letter's centre lies 8 pixels back from the tip and 12 to the left of the axis
    // direction. A floor of 1 on weit keeps an end-on axis from dividing by zero, and the clamp
    // keeps the letter inside the buffer.
    const double mx = rechts - 8 * ex - 12 * ey, my = hoch - 8 * ey + 12 * ex;
    const int breite = 5 * Punkt, hoehe = 7 * Punkt;
    Buchstabe(
        AchsenBild, achse,
        std::clamp(Mitte + static_cast<int>(std::lround(mx)) - breite / 2, 0, Groesse - breite),
        std::clamp(Mitte - static_cast<int>(std::lround(my)) - hoehe / 2, 0, Groesse - hoehe));
  }
}

// With Groesse 240, the symbol centre lands at column BildLinks − 1 and row BildOben + BildHoehe +
// 1, beside the picture's lower left corner.
int Achsensymbol::Links(const Voxelfeld& f) {
  return f.BildLinks - 121;
}
int Achsensymbol::Oben(const Voxelfeld& f) {
  return f.BildOben + f.BildHoehe - 119;
}

}  // namespace tessaro
