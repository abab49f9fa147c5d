// tessaro5-cli simulate --png: pictures of finished parts against golden PNGs,
// and the picture options' bad input.
//
// Each folder under tests/cases/bilder holds MAIN.NC5 and a file "bilder" with
// one picture per line: its file name, then the options that make it.
// TESSARO_BILDER_NEU=1 writes the pictures made as the new goldens
// (scripts/bilder-neu); look at them before committing.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/CliAufruf.h"
#include "support/PngLesen.h"

namespace tessaro::test {
namespace {

namespace fs = std::filesystem;
const fs::path Quellen = TESSARO_QUELLEN;

// Two pictures are alike when they have the same size and at most
// ErlaubteAbweichungen pixels differ by more than Kanaltoleranz in a channel.
constexpr int Kanaltoleranz = 3;
constexpr double ErlaubteAbweichungen = 0.002;

Ausgabe Cli(const fs::path& ordner, const std::string& argumente) {
  return Aufrufen(ordner, "simulate " + argumente);
}

// Pixels that differ by more than the channel tolerance.
long Abweichungen(const Pixelpuffer& a, const Pixelpuffer& b) {
  long n = 0;
  for (int r = 0; r < a.Hoehe(); ++r)
    for (int c = 0; c < a.Breite(); ++c)
      for (int k = 0; k < 32; k += 8) {
        const int d = static_cast<int>(a.Pixel(c, r) >> k & 0xFF) -
                      static_cast<int>(b.Pixel(c, r) >> k & 0xFF);
        if (d > Kanaltoleranz || d < -Kanaltoleranz) {
          ++n;
          break;
        }
      }
  return n;
}

class BilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp = fs::temp_directory_path() / ("tessaro5_bilder_" + std::to_string(::getpid()));
    fs::create_directories(tmp);
  }
  void TearDown() override { fs::remove_all(tmp); }
  fs::path tmp;
};

TEST_F(BilderTest, FinishedPartsLookLikeTheirGoldenPictures) {
  const bool neu = std::getenv("TESSARO_BILDER_NEU") != nullptr;
  int bilder = 0;
  for (const auto& eintrag : fs::directory_iterator(Quellen / "tests/cases/bilder")) {
    const fs::path ordner = eintrag.path();
    std::ifstream liste(ordner / "bilder");
    for (std::string zeile; std::getline(liste, zeile);) {
      std::istringstream z(zeile);
      std::string name, optionen;
      z >> name;
      std::getline(z, optionen);
      const fs::path gemacht = tmp / name, golden = ordner / name;
      const Ausgabe a = Cli(ordner, optionen + " --png '" + gemacht.string() + "' MAIN.NC5");
      ASSERT_EQ(a.exitcode, 0) << zeile << "\n" << a.text;
      if (neu) fs::copy_file(gemacht, golden, fs::copy_options::overwrite_existing);
      Pixelpuffer ist, soll;
      ASSERT_TRUE(PngLesen(gemacht.string(), ist)) << zeile;
      ASSERT_TRUE(PngLesen(golden.string(), soll)) << golden;
      ASSERT_EQ(ist.Breite(), soll.Breite()) << golden;
      ASSERT_EQ(ist.Hoehe(), soll.Hoehe()) << golden;
      EXPECT_LE(Abweichungen(ist, soll), ErlaubteAbweichungen * ist.Breite() * ist.Hoehe())
          << golden;
      ++bilder;
    }
  }
  EXPECT_GT(bilder, 0);
}

// The sizes of the drawing area: the picture is what the window shows of it.
TEST_F(BilderTest, PictureHasTheDrawingAreaOfTheWindowSize) {
  const fs::path ordner = Quellen / "tests/cases/bilder/ringnut";
  for (const auto& [groesse, breite, hoehe] :
       {std::tuple{"tiny", 335, 439}, std::tuple{"medium", 585, 585}}) {
    const fs::path bild = tmp / "bild.png";
    const Ausgabe a =
        Cli(ordner, std::string("--size ") + groesse + " --png '" + bild.string() + "' MAIN.NC5");
    ASSERT_EQ(a.exitcode, 0) << a.text;
    Pixelpuffer p;
    ASSERT_TRUE(PngLesen(bild.string(), p));
    EXPECT_EQ(p.Breite(), breite) << groesse;
    EXPECT_EQ(p.Hoehe(), hoehe) << groesse;
  }
}

// The picture a teacher gets is the one the learner saw: the window size the
// program's setup chose ("winzig", line 1 after the marker *#+~), unless --size says otherwise.
TEST_F(BilderTest, PictureHasTheSizeTheSetupChoseUnlessToldOtherwise) {
  std::string programm = Lesen(Quellen / "tests/cases/bilder/ringnut/MAIN.NC5");
  const std::string marke = "\xC3\xB6\xC3\x98\xC2\xAE\r\n";
  const std::size_t zweite = programm.find(marke, marke.size());
  ASSERT_NE(zweite, std::string::npos);
  programm.insert(zweite, "*#+~\r\n7\r\n0\r\nWkzDlg_aus\r\n");
  std::ofstream(tmp / "WINZIG.NC5", std::ios::binary) << programm;
  for (const auto& [groesse, breite, hoehe] :
       {std::tuple{"", 335, 439}, std::tuple{"--size medium ", 585, 585}}) {
    const fs::path bild = tmp / "bild.png";
    const Ausgabe a = Cli(tmp, std::string(groesse) + "--png '" + bild.string() + "' WINZIG.NC5");
    ASSERT_EQ(a.exitcode, 0) << a.text;
    Pixelpuffer p;
    ASSERT_TRUE(PngLesen(bild.string(), p));
    EXPECT_EQ(p.Breite(), breite) << groesse;
    EXPECT_EQ(p.Hoehe(), hoehe) << groesse;
  }
}

// A run that ends in an error still gives the picture of the state at the abort.
TEST_F(BilderTest, RunErrorStillWritesThePictureAndExitsWithOne) {
  const fs::path bild = tmp / "abbruch.png";
  const Ausgabe a = Cli(Quellen / "tests/cases/simulate/vorschub_fehlt",
                       "--size tiny --view top --png '" + bild.string() + "' MAIN.NC5");
  EXPECT_EQ(a.exitcode, 1) << a.text;
  Pixelpuffer p;
  EXPECT_TRUE(PngLesen(bild.string(), p));
}

// Nothing is left under the target name, and an older picture there stays as it was.
TEST_F(BilderTest, FailedPicturesLeaveNoFileBehind) {
  const fs::path ordner = Quellen / "tests/cases/bilder/ringnut";
  const fs::path alt = tmp / "alt.png";
  std::ofstream(alt) << "alt";
  struct Fall {
    std::string optionen;
    fs::path ziel;
    std::string meldung;  // a part of the message; empty: the picture is written
  };
  const Fall faelle[] = {
      {"--view top --section 21", alt, "außerhalb des Werkstücks (0 bis 20 mm)"},  // above
      {"--view front --section -1", alt, "außerhalb des Werkstücks (0 bis 40 mm)"},
      {"--view side --section 0,5", tmp / "neu.png", ""},
      {"--view oblique --section 5", tmp / "x.png", "--section braucht --view"},
      {"--view top", "/proc/tessaro5.png", "kann nicht angelegt werden"},
      {"--view top", tmp / "fehlt" / "x.png", "existiert nicht"},
      {"--view top", tmp, "ist ein Ordner"},
  };
  for (const Fall& f : faelle) {
    const Ausgabe a =
        Cli(ordner, "--size tiny " + f.optionen + " --png '" + f.ziel.string() + "' MAIN.NC5");
    EXPECT_EQ(a.exitcode, f.meldung.empty() ? 0 : 2) << f.optionen << "\n" << a.text;
    EXPECT_NE(a.text.find(f.meldung), std::string::npos) << f.optionen << "\n" << a.text;
  }
  EXPECT_EQ(Lesen(alt), "alt");
  EXPECT_FALSE(fs::exists("/proc/tessaro5.png"));
  int dateien = 0;
  for (const auto& e : fs::directory_iterator(tmp)) {
    ++dateien;
    EXPECT_TRUE(e.path() == alt || e.path() == tmp / "neu.png") << e.path();
  }
  EXPECT_EQ(dateien, 2);
}

TEST_F(BilderTest, PictureOptionsWithoutAFileAreUsageErrors) {
  const fs::path ordner = Quellen / "tests/cases/bilder/ringnut";
  for (const char* optionen :
       {"--view top MAIN.NC5", "--section 3 MAIN.NC5", "--view vorn --png x.png MAIN.NC5",
        "--section drei --png x.png MAIN.NC5"}) {
    const Ausgabe a = Cli(ordner, optionen);
    EXPECT_EQ(a.exitcode, 2) << optionen;
    EXPECT_NE(a.text.find("Aufruf:"), std::string::npos) << a.text;
  }
  EXPECT_FALSE(fs::exists(ordner / "x.png"));
}

}  // namespace
}  // namespace tessaro::test
