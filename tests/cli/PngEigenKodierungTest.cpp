/*
 * Encodes each picture case with PngEigenKodieren, writes the bytes to a temporary file and reads
 * them back with PngLesen. Size and every pixel must match. Opaque cases get alpha 255 before
 * encoding. The plain background case must also fit in 8000 bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "cli/PngKodierung.h"
#include "support/PngLesen.h"

namespace tessaro::test {
namespace {

namespace fs = std::filesystem;

// One picture: farbe gives the pixel at column c, row r from a shared generator; deckend is passed
// to the encoder as well.
struct Fall {
  const char* name;
  int breite, hoehe;
  bool deckend;
  std::uint32_t (*farbe)(int c, int r, std::mt19937&);
  std::size_t hoechstensBytes;  // 0: any size
};

// Our own encoder (the WebAssembly build's) read back by libpng: every pixel as it was.
TEST(PngEigenKodierungTest, LibpngReadsBackEveryPixel) {
  const Fall faelle[] = {
      {"ein Pixel", 1, 1, true, [](int, int, std::mt19937&) { return Bgra(1, 2, 3); }, 0},
      {"Hintergrund", 600, 400, true, [](int, int, std::mt19937&) { return Hintergrund; }, 8000},
      {"Rauschen mit Alpha", 257, 129, false,
       [](int, int, std::mt19937& z) { return static_cast<std::uint32_t>(z()); }, 0},
      {"Verlauf mit Zeilen über dem Fenster", 12000, 3, false,
       [](int c, int r, std::mt19937&) {
         // Rows are 12000 pixels wide; r * 40 reaches 80 at row 2, so every channel stays within a
         // byte.
         return Bgra(c % 256, r * 40, c / 256 % 256, (c * 7) % 256);
       },
       0},
      {"Streifen", 333, 77, true,
       [](int c, int r, std::mt19937&) {
         // Blocks of 5 columns by 3 rows alternate between two colours.
         return (c / 5 + r / 3) % 2 ? Bgra(230, 230, 0) : Bgra(170, 170, 170);
       },
       0},
  };
  const fs::path datei =
      fs::temp_directory_path() / ("tessaro5_png_" + std::to_string(::getpid()) + ".png");
  for (const Fall& f : faelle) {
    // Seeded with 7 for each case, so the noise picture is the same on every run.
    std::mt19937 zufall(7);
    Pixelpuffer bild;
    bild.Anlegen(f.breite, f.hoehe);
    for (int r = 0; r < f.hoehe; ++r)
      for (int c = 0; c < f.breite; ++c) {
        const std::uint32_t p = f.farbe(c, r, zufall);
        // Opaque cases get alpha 255, matching the opaque flag the encoder is given.
        bild.Pixel(c, r) = f.deckend ? MitAlpha(p, 255) : p;
      }
    std::string bytes;
    PngEigenKodieren(bild, f.deckend, bytes);
    std::ofstream(datei, std::ios::binary) << bytes;
    Pixelpuffer gelesen;
    ASSERT_TRUE(PngLesen(datei.string(), gelesen)) << f.name;
    ASSERT_EQ(gelesen.Breite(), f.breite) << f.name;
    ASSERT_EQ(gelesen.Hoehe(), f.hoehe) << f.name;
    for (int r = 0; r < f.hoehe; ++r) {
      for (int c = 0; c < f.breite; ++c) {
        // ASSERT stops at the first wrong pixel instead of reporting every one of a large picture.
        ASSERT_EQ(gelesen.Pixel(c, r), bild.Pixel(c, r)) << f.name << " bei " << c << ", " << r;
      }
    }
    // The byte limit is only checked where the case sets one; 0 means any size.
    if (f.hoechstensBytes) {
      EXPECT_LE(bytes.size(), f.hoechstensBytes) << f.name;
    }
  }
  fs::remove(datei);
}

}  // namespace
}  // namespace tessaro::test
