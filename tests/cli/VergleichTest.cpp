// The learner's part against the sample solution's on a small blank: the
// verdicts and volumes, the tolerance, and where the picture shows the deviations.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "cli/Bildausgabe.h"
#include "cli/Elementlauf.h"
#include "cli/Musterloesung.h"
#include "files/Einrichtblock.h"
#include "files/Programmdatei.h"
#include "support/CliAufruf.h"
#include "support/PngLesen.h"

namespace tessaro::test {
namespace {

namespace fs = std::filesystem;

constexpr double Pi = std::numbers::pi;
constexpr double Taschenflaeche = 8 * 2 + 2 * (8 + 2) * 2 + Pi * 2 * 2;  // the loop swept by r = 2
constexpr double Lochvolumen = Pi * 2 * 2 * 3;

// A part on a 30 x 10 x 6 mm block in machine coordinates (top face at Z 6),
// tool 1 an end mill of 4 mm: a pocket (the loop around 6..14 x 4..6, `tiefe`
// deep) and a hole at (23, 5), 3 mm deep.
struct Teil {
  double tiefe = 2;
  bool loch = true;
  bool umgekehrt = false;  // the loop the other way round, the hole first
  std::string hoehe = "6";
};

std::vector<std::string> Programm(const Teil& t) {
  std::vector<std::string> p = {"T1", "S3000 M3", "F300"};
  const std::vector<std::string> loch = {"G0 X23 Y5 Z8", "G1 Z3", "G0 Z8"};
  if (t.loch && t.umgekehrt) p.insert(p.end(), loch.begin(), loch.end());
  char tief[32];
  std::snprintf(tief, sizeof tief, "G1 Z%.3f", 6 - t.tiefe);
  p.insert(p.end(), {"G0 X6 Y4 Z8", tief});
  if (t.umgekehrt)
    p.insert(p.end(), {"G1 Y6", "G1 X14", "G1 Y4", "G1 X6"});
  else
    p.insert(p.end(), {"G1 X14", "G1 Y6", "G1 X6", "G1 Y4"});
  p.push_back("G0 Z8");
  if (t.loch && !t.umgekehrt) p.insert(p.end(), loch.begin(), loch.end());
  p.insert(p.end(), {"G0 Z20", "M30"});
  return p;
}

class VergleichTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("tessaro5_vergleich_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }

  std::string Datei(const std::string& name, const Teil& t) {
    Einrichtung e;
    e.rohteil = {0, "30", "10", t.hoehe, {}, false};
    e.Werkzeugtabelle.resize(2);
    e.Werkzeugtabelle[1] = {"1", "3", "2,5", "0,9", "Test", "4", "50", "", "", "4", "", "", ""};
    e.SimFenster = Fenstergroesse::Mittel;
    const fs::path pfad = ordner / name;
    std::ofstream(pfad, std::ios::binary)
        << ProgrammdateiZusammensetzen(EinrichtblockSchreiben(e), Programm(t));
    return pfad.string();
  }

  // Both runs at size medium; the picture into the learner's field.
  std::optional<Teilevergleich> Vergleichen(const Teil& muster, const Teil& lern,
                                            double toleranzMm = StandardToleranzMm) {
    std::string fehler;
    EXPECT_TRUE(m.Laden(Datei("MUSTER.NC5", muster), false, fehler)) << fehler;
    const Fensterlayout layout = LayoutFuer(m.Setup().SimFenster);
    EXPECT_TRUE(m.Simulieren(layout, StandardSatzGrenze)) << m.Ausgang().meldung;
    m.Vorbereiten(toleranzMm);
    EXPECT_TRUE(TeilLaden({Datei("TEIL.NC5", lern)}, false, l, fehler)) << fehler;
    TeilSimulieren(l, layout, StandardSatzGrenze);
    EXPECT_FALSE(l.Fehlgeschlagen()) << l.ergebnis->meldung;
    return m.Vergleichen(*l.st, *l.st);
  }

  double Voxel() const { return 1 / l.st->voxelfeld.PixelProMm; }

  fs::path ordner;
  Musterloesung m;
  Teillauf l;
};

TEST_F(VergleichTest, VerdictsAndVolumes) {
  struct Fall {
    const char* name;
    Teil muster, lern;
    double toleranzMm;
    Urteil urteil;
    double zuviel, rest;  // expected volumes, mm³
  };
  const double d = StandardToleranzMm;
  const Fall faelle[] = {
      {"gleiches Programm", {}, {}, d, Urteil::Gleich, 0, 0},
      {"andere Reihenfolge", {}, {.umgekehrt = true}, d, Urteil::Gleich, 0, 0},
      {"Boden 1 mm tiefer", {}, {.tiefe = 3}, d, Urteil::Ausschuss, Taschenflaeche * 1, 0},
      {"Loch fehlt", {}, {.loch = false}, d, Urteil::Nacharbeit, 0, Lochvolumen},
      {"0,3 mm zu tief, Toleranz 0,5", {}, {.tiefe = 2.3}, 0.5, Urteil::Gleich, 0, 0},
      {"0,3 mm zu tief", {}, {.tiefe = 2.3}, d, Urteil::Ausschuss, Taschenflaeche * 0.3, 0},
      {"0,3 mm zu flach, Toleranz 0,5", {}, {.tiefe = 1.7}, 0.5, Urteil::Gleich, 0, 0},
      {"0,3 mm zu flach", {}, {.tiefe = 1.7}, d, Urteil::Nacharbeit, 0, Taschenflaeche * 0.3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    m = Musterloesung();
    l = Teillauf();
    const auto v = Vergleichen(f.muster, f.lern, f.toleranzMm);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->urteil, f.urteil);
    // Within voxel rounding: the tolerance takes one layer (or shell), the raster one more.
    const double schicht = 2 * Voxel();
    EXPECT_NEAR(v->zuvielMm3, f.zuviel, Taschenflaeche * schicht);
    if (f.rest == Lochvolumen)
      EXPECT_NEAR(v->restMm3, f.rest, Pi * 2 * 2 * schicht + 2 * Pi * 2 * 3 * schicht);
    else
      EXPECT_NEAR(v->restMm3, f.rest, Taschenflaeche * schicht);
    EXPECT_EQ(v->zuvielVoxel > 0, f.zuviel > 0);
    EXPECT_EQ(v->restVoxel > 0, f.rest > 0);
  }
}

// Overcut red where the sample's floor lies, material left yellow in the hole, the rest as cut.
TEST_F(VergleichTest, PictureShowsTheDeviationsWhereTheyAre) {
  const auto v = Vergleichen({}, {.tiefe = 3, .loch = false});
  ASSERT_TRUE(v);
  EXPECT_EQ(v->urteil, Urteil::Ausschuss);
  EXPECT_EQ(Vergleichstext(*v), "Ausschuss: " + Kubikmillimeter(v->zuvielMm3) +
                                    " mm³ zu viel abgetragen; " + Kubikmillimeter(v->restMm3) +
                                    " mm³ Restmaterial.");
  Steuerung& st = *l.st;
  Bildwunsch w;
  w.ansicht = Ansicht::Oben;
  Pixelpuffer bild;
  std::string fehler;
  ASSERT_TRUE(BildZeichnen(st, w, bild, fehler)) << fehler;
  const auto farbe = [&](double x, double y) {
    const double p = st.voxelfeld.PixelProMm;
    const auto [s, z] = st.bilder.schnitt.Bildpunkt(Ansicht::Oben, std::lround(x * p),
                                                    std::lround(y * p), st.werkstueck.Fenster());
    return bild.Pixel(s, z);
  };
  EXPECT_EQ(farbe(10, 5), Bgra(230, 0, 0));    // the pocket
  EXPECT_EQ(farbe(23, 5), Bgra(255, 200, 0));  // the hole
  for (const auto& [x, y] : {std::pair{2.0, 5.0}, std::pair{28.0, 9.0}}) {
    EXPECT_NE(farbe(x, y), Bgra(230, 0, 0)) << x;
    EXPECT_NE(farbe(x, y), Bgra(255, 200, 0)) << x;
  }
  // The section through the floor shows the overcut in red below the learner's floor.
  w.ansicht = Ansicht::Vorn;
  w.schnitt = 5;
  ASSERT_TRUE(BildZeichnen(st, w, bild, fehler)) << fehler;
  const double p = st.voxelfeld.PixelProMm;
  const auto [s, z] = st.bilder.schnitt.Bildpunkt(Ansicht::Vorn, std::lround(10 * p),
                                                  std::lround(3.5 * p), st.werkstueck.Fenster());
  EXPECT_EQ(bild.Pixel(s, z), Bgra(230, 0, 0));
}

TEST_F(VergleichTest, DifferentGridIsNoComparison) {
  std::string fehler;
  ASSERT_TRUE(m.Laden(Datei("MUSTER.NC5", {}), false, fehler));
  ASSERT_TRUE(m.Simulieren(LayoutFuer(Fenstergroesse::Winzig), StandardSatzGrenze));
  m.Vorbereiten(StandardToleranzMm);
  ASSERT_TRUE(TeilLaden({Datei("TEIL.NC5", {})}, false, l, fehler));
  TeilSimulieren(l, LayoutFuer(Fenstergroesse::Mittel), StandardSatzGrenze);
  EXPECT_FALSE(m.Vergleichen(*l.st, *l.st));
  EXPECT_FALSE(GleichesRohteil(TeilEinrichtung(l).rohteil, Rohteil{}));
  Teillauf hoeher;
  ASSERT_TRUE(TeilLaden({Datei("HOCH.NC5", {.hoehe = "7"})}, false, hoeher, fehler));
  EXPECT_FALSE(GleichesRohteil(TeilEinrichtung(hoeher).rohteil, m.Setup().rohteil));
  EXPECT_TRUE(GleichesRohteil(TeilEinrichtung(l).rohteil, m.Setup().rohteil));
}

// compare --png: the picture of the command line carries both deviation colours.
TEST_F(VergleichTest, CommandWritesTheComparisonPicture) {
  Datei("MUSTER.NC5", {});
  Datei("TEIL.NC5", {.tiefe = 3, .loch = false});
  const Ausgabe a =
      Aufrufen(ordner, "compare --size tiny --view top --png bild.png MUSTER.NC5 TEIL.NC5");
  EXPECT_EQ(a.exitcode, 1) << a.text;
  EXPECT_EQ(a.text.rfind("Ausschuss: ", 0), 0u) << a.text;
  Pixelpuffer bild;
  ASSERT_TRUE(PngLesen((ordner / "bild.png").string(), bild));
  int rot = 0, gelb = 0;
  for (int z = 0; z < bild.Hoehe(); ++z)
    for (int s = 0; s < bild.Breite(); ++s) {
      rot += bild.Pixel(s, z) == Bgra(230, 0, 0);
      gelb += bild.Pixel(s, z) == Bgra(255, 200, 0);
    }
  EXPECT_GT(rot, 50);
  EXPECT_GT(gelb, 5);
}

}  // namespace
}  // namespace tessaro::test
