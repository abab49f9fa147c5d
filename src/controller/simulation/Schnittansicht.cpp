#include "Schnittansicht.h"

#include <algorithm>

#include "Voxelfeld.h"

namespace tessaro {

namespace {
constexpr std::uint32_t Schraffur = Bgra(230, 230, 0);
constexpr int Schraffurabstand = 12;

// One view: the voxel axes that run right, up and into the picture, and
// where the search along the depth axis begins and ends.
struct Blick {
  int rechts, hoch, tief;  // 0 x, 1 y, 2 z
  int von, bis, schritt;
};

// Extents of a view's picture across and up.
std::array<int, 2> Ausmass(const Voxelfeld& f, Ansicht ansicht) {
  if (ansicht == Ansicht::Oben) return {f.MaxX, f.MaxY};
  if (ansicht == Ansicht::Vorn) return {f.MaxX, f.MaxZ};
  return {f.MaxY, f.MaxZ};
}
}  // namespace

std::array<int, 2> Schnittansicht::Bildpunkt(Ansicht ansicht, int a, int u,
                                             const Fensterlayout& fenster) const {
  const auto [quer, hoch] = Ausmass(feld_, ansicht);
  const int links = (fenster.breite - quer - fenster.rechtsBreite) / 2;
  const int oben = (fenster.hoehe - hoch - fenster.untenHoehe) / 2;
  // The side view looks from the left: y runs to the left, as MaxY - y to the right.
  return {links + (ansicht == Ansicht::Seite ? quer - a : a), oben + hoch - u};
}

int Schnittansicht::SchnittMax(Ansicht ansicht) const {
  const Voxelfeld& f = feld_;
  switch (ansicht) {
    case Ansicht::Oben:
      return f.MaxZ - 1;
    case Ansicht::Vorn:
      return f.MaxY - 1;
    case Ansicht::Seite:
      return f.MaxX - 1;
    default:
      return -1;
  }
}

void Schnittansicht::Zeichnen(Ansicht ansicht, const int* schnitt, const Fensterlayout& fenster,
                              Pixelpuffer& bild) const {
  const Voxelfeld& f = feld_;
  const int p = schnitt ? *schnitt : 0;
  Blick b{};
  switch (ansicht) {
    case Ansicht::Oben:
      b = {0, 1, 2, schnitt ? std::min(p + 1, f.MaxZ) : f.MaxZ, schnitt ? 2 : 1, -1};
      break;
    case Ansicht::Vorn:
      b = {0, 2, 1, schnitt ? std::max(f.MaxY - p, 1) : 1, f.MaxY, 1};
      break;
    case Ansicht::Seite:
      b = {1, 2, 0, schnitt ? std::max(f.MaxX - p, 1) : 1, f.MaxX, 1};
      break;
    default:
      return;
  }
  bild.Fuellen(Hintergrund);
  const auto [quer, hoch] = Ausmass(f, ansicht);
  const std::ptrdiff_t stride[3] = {f.StrideX, f.StrideY, 3};
  const std::ptrdiff_t weiter = b.schritt * stride[b.tief];
  const int anzahl = (b.bis - b.von) * b.schritt + 1;
  for (int a = 1; a <= quer; ++a)
    for (int u = 1; u <= hoch; ++u) {
      const auto [spalte, zeile] = Bildpunkt(ansicht, a, u, fenster);
      if (!bild.Enthaelt(spalte, zeile)) continue;
      int xyz[3];
      xyz[b.rechts] = a;
      xyz[b.hoch] = u;
      xyz[b.tief] = b.von;
      const std::uint8_t* v = f.Voxel(xyz[0], xyz[1], xyz[2]);
      std::uint32_t farbe = Hintergrund;
      for (int i = 0; i < anzahl; ++i, v += weiter) {
        if (v[0] == 0) continue;
        const bool schraffiert = schnitt && v[0] == InnenFarbe && (a + u) % Schraffurabstand == 0;
        farbe = schraffiert ? Schraffur : Bgra(v[0], v[1], v[2]);
        break;
      }
      bild.Pixel(spalte, zeile) = farbe;
    }
}

}  // namespace tessaro
