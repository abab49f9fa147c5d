#include <gtest/gtest.h>

#include "cli/Vorschaubild.h"

namespace {

using tessaro::Bgra;
using tessaro::Hintergrund;
using tessaro::Pixelpuffer;
using tessaro::Vorschau;

// The part is cut out of the drawing area with a narrow margin and scaled to fit.
TEST(VorschaubildTest, CutsOutThePartAndScalesItDown) {
  struct Fall {
    const char* name;
    int breite, hoehe;      // picture
    int links, oben, b, h;  // the part in it; b == 0: none
    int kante;
    int erwartetB, erwartetH;  // the small picture
  };
  const Fall faelle[] = {
      {"small part in a large area, no scaling", 600, 600, 300, 200, 40, 20, 200, 48, 28},
      {"large part, scaled to the edge", 600, 400, 0, 0, 600, 400, 200, 200, 133},
      {"nothing but background: the whole area", 300, 150, 0, 0, 0, 0, 100, 100, 50},
  };
  for (const Fall& f : faelle) {
    Pixelpuffer bild;
    bild.Anlegen(f.breite, f.hoehe, Hintergrund);
    for (int y = f.oben; y < f.oben + f.h; ++y)
      for (int x = f.links; x < f.links + f.b; ++x) bild.Pixel(x, y) = Bgra(200, 100, 50);
    const Pixelpuffer v = Vorschau(bild, f.kante);
    EXPECT_EQ(v.Breite(), f.erwartetB) << f.name;
    EXPECT_EQ(v.Hoehe(), f.erwartetH) << f.name;
    if (f.b > 0) {
      EXPECT_EQ(v.Pixel(v.Breite() / 2, v.Hoehe() / 2), Bgra(200, 100, 50)) << f.name;
    }
    EXPECT_EQ(v.Pixel(0, 0), f.b > 0 && f.b < f.breite ? Hintergrund : bild.Pixel(0, 0)) << f.name;
  }
}

}  // namespace
