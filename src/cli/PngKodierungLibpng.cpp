/*
 * Encodes a picture into PNG bytes with libpng, writing into a string through a custom write
 * callback instead of a file. The rows are handed over as pointers into the picture's own 4-byte
 * pixels, and libpng is told how to read them.
 */
#include <png.h>

#include <csetjmp>
#include <vector>

#include "PngKodierung.h"

namespace tessaro {

namespace {
// The string given to png_set_write_fn is the target; each chunk libpng produces is appended to
// it.
void Anhaengen(png_structp png, png_bytep daten, png_size_t laenge) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(daten), laenge);
}

// Flushing has nothing to do, since the output stays in memory.
void Nichts(png_structp) {}

// libpng reports errors by longjmp; nothing with a destructor lives in here.
bool Schreiben(std::string& bytes, const Pixelpuffer& bild, png_bytep* zeilen, bool deckend) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // After a later libpng error, control comes back here with a nonzero setjmp result, and both
  // structures are freed before reporting failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, &bytes, Anhaengen, Nichts);
  // Mostly flat areas: fast compression loses little here.
  png_set_compression_level(png, 3);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bild.Breite()),
               static_cast<png_uint_32>(bild.Hoehe()), 8,
               deckend ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The pixel bytes come blue, green, red, so libpng is told to read them in that order.
  png_set_bgr(png);
  // For RGB output each 4-byte pixel still carries a fourth byte; the filler setting makes libpng
  // skip it, so the rows need no copy.
  if (deckend) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, zeilen);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

bool PngKodieren(const Pixelpuffer& bild, bool deckend, std::string& bytes) {
  // One pointer per row, Breite × 4 bytes apart; libpng's interface takes non-const pointers,
  // hence the const_cast.
  std::vector<png_bytep> zeilen(static_cast<std::size_t>(bild.Hoehe()));
  for (int r = 0; r < bild.Hoehe(); ++r)
    zeilen[static_cast<std::size_t>(r)] =
        const_cast<png_bytep>(bild.Bytes() + std::size_t{4} * bild.Breite() * r);
  return Schreiben(bytes, bild, zeilen.data(), deckend);
}

}  // namespace tessaro
