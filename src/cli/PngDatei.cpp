/*
 * Writes a picture as a PNG file: an empty picture is refused, the bytes come from libpng or from
 * the own encoder when TESSARO_PNG_EIGEN is defined, and DateiSchreiben puts them on disk.
 */
#include "PngDatei.h"

#include <string>

#include "PngKodierung.h"
#include "files/Dateizugriff.h"

namespace tessaro {

namespace {
// A single pixel whose alpha is not 255 makes the picture RGBA.
bool Deckend(const Pixelpuffer& bild) {
  for (int r = 0; r < bild.Hoehe(); ++r)
    for (int c = 0; c < bild.Breite(); ++c)
      if (Alpha(bild.Pixel(c, r)) != 255) return false;
  return true;
}
}  // namespace

bool PngSchreiben(const Pixelpuffer& bild, const std::string& pfad, std::string& fehler) {
  if (bild.Breite() <= 0 || bild.Hoehe() <= 0) {
    fehler = "Kein Bild zu schreiben.";
    return false;
  }
  std::string bytes;
#ifdef TESSARO_PNG_EIGEN
  PngEigenKodieren(bild, Deckend(bild), bytes);
#else
  if (!PngKodieren(bild, Deckend(bild), bytes)) {
    fehler = pfad + ": Bild kann nicht kodiert werden.";
    return false;
  }
#endif
  return DateiSchreiben(pfad, bytes, fehler);
}

}  // namespace tessaro
