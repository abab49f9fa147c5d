/*
 * Turns the occupied cells of tool raster 0 into a small picture placed over the oblique image at
 * the tool position, with each pixel's alpha taken from comparing its depth with the workpiece's
 * cached front depth.
 */
#include "Werkzeugbild.h"

#include "Tiefenspeicher.h"
#include "Voxelfeld.h"
#include "Werkzeugraster.h"

namespace tessaro {

void Werkzeugbild::Aufbauen(const Tiefenkarte& raster0, const std::array<int, 3>& pos,
                            const Voxelfeld& f, const Tiefenspeicher& tiefeVorn) {
  const KartenRahmen& b = raster0.rahmen;
  if (b.Leer()) {
    WerkzeugBild.Anlegen(0, 0);
    return;
  }
  // This is the box plus a one-cell border on each side; the loops skip the border, which stays
  // transparent.
  const int breite = b.maxX - b.minX + 3, hoehe = b.maxY - b.minY + 3;
  WerkzeugBild.Anlegen(breite, hoehe);
  // Image column and row of cell (a, b) are spalte0 + a and zeile0 - b.
  const int spalte0 = pos[0] + pos[1] / 2, zeile0 = f.BildHoehe - pos[2] - pos[1] / 2;
  Links = f.BildLinks + spalte0 + b.minX - 1;
  Oben = f.BildOben + zeile0 - b.maxY - 1;
  const bool ueberBild = Links < f.BildLinks + f.BildBreite + 2 && Links + breite > f.BildLinks &&
                         Oben < f.BildOben + f.BildHoehe + 2 && Oben + hoehe > f.BildOben;
  for (int j = 1; j < hoehe - 1; ++j) {
    const int zb = b.maxY + 1 - j;
    for (int i = 1; i < breite - 1; ++i) {
      const int za = b.minX - 1 + i;
      const KartenZelle& z = raster0.Zelle(za, zb);
      if (!z.belegt) continue;
      int alpha = Abseits;
      if (ueberBild) {
        const int c = spalte0 + za, r = zeile0 - zb;
        const bool drin = c >= 0 && c <= f.BildBreite && r >= 0 && r <= f.BildHoehe;
        // Material nearer than the tool (cell depth plus the y position) makes a pixel Verdeckt,
        // and a pixel outside the image is Frei. Without any overlap every pixel is Abseits.
        alpha = drin && tiefeVorn(c, r) < z.tiefe + pos[1] ? Verdeckt : Frei;
      }
      WerkzeugBild.Pixel(i, j) = Bgra(z.rot, z.gruen, z.blau, alpha);
    }
  }
}

}  // namespace tessaro
