#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/Programmdatei.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
const std::string M = DateiMarke;

struct ZerlegFall {
  const char* name;
  std::string bytes;
  std::vector<std::string> block, programm;
  bool gelesen;
};

TEST(Programmdatei, ZerlegtNachDerMarkenregel) {
  const ZerlegFall faelle[] = {
      {"ohne Marken", "N10 G0\r\nM30\r\n", {}, {"N10 G0", "M30"}, false},
      {"LF und letzte Zeile ohne Ende", "N10\nM30", {}, {"N10", "M30"}, false},
      {"Block", M + "\r\n120\r\n\r\n" + M + "\r\nM30\r\n", {"120", ""}, {"M30"}, true},
      {"Text vor der ersten Marke",
       "alt\r\n" + M + "\r\nB\r\n" + M + "\r\nM30\r\n",
       {"B"},
       {"alt", "M30"},
       true},
      {"abgeschnittener Block", M + "\r\n120\r\n100\r\n", {"120", "100"}, {}, false},
      {"dritte Marke schaltet wieder um",
       M + "\nA\n" + M + "\nX\n" + M + "\nB\n",
       {"A", "B"},
       {"X"},
       true},
      {"Binärbytes bleiben erhalten",
       std::string("a\0b\xff\r\n", 6),
       {},
       {std::string("a\0b\xff", 4)},
       false},
  };
  for (const auto& f : faelle) {
    const Programmdatei d = ProgrammdateiZerlegen(f.bytes);
    EXPECT_EQ(d.einrichtblock, f.block) << f.name;
    EXPECT_EQ(d.programm, f.programm) << f.name;
    EXPECT_EQ(d.blockGelesen, f.gelesen) << f.name;
  }
}

TEST(Programmdatei, SetztMarkenBlockUndTextMitCrLfZusammen) {
  const std::string bytes = ProgrammdateiZusammensetzen({"12"}, {"N10 G0 X0", "", "M30"});
  EXPECT_EQ(
      bytes,
      "\xC3\xB6\xC3\x98\xC2\xAE\r\n12\r\n\xC3\xB6\xC3\x98\xC2\xAE\r\nN10 G0 X0\r\n\r\nM30\r\n");
  const Programmdatei d = ProgrammdateiZerlegen(bytes);
  EXPECT_EQ(d.einrichtblock, std::vector<std::string>{"12"});
  EXPECT_EQ(d.programm, (std::vector<std::string>{"N10 G0 X0", "", "M30"}));
}

TEST(Programmdatei, ErzwingtDieEndungDerProgrammart) {
  struct Fall {
    const char* name;
    bool haupt;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"/p/TEIL.TXT", true, "/p/TEIL.NC5"}, {"/p/TEIL", true, "/p/TEIL.NC5"},
      {"/p/TEIL.NC5", true, "/p/TEIL.NC5"}, {"/p/UP.NC5", false, "/p/UP.NC6"},
      {"/a.b/TEIL", true, "/a.b/TEIL.NC5"}, {"/p/T.C", false, "/p/T.NC6"},
      {"/p/TEIL.nc5", true, "/p/TEIL.NC5"},
  };
  for (const auto& f : faelle) EXPECT_EQ(EndungErzwingen(f.name, f.haupt), f.erwartet) << f.name;
}

class Dateien : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ =
        fs::temp_directory_path() /
        ("tessaro_datei_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  std::string Inhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::size_t Eintraege() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner_), {}));
  }
  fs::path ordner_;
};

TEST_F(Dateien, SchreibenErsetztDieDateiUndLaesstNichtsZurueck) {
  const fs::path ziel = ordner_ / "TEIL.NC5";
  std::string fehler;
  ASSERT_TRUE(DateiSchreiben(ziel.string(), "alt\r\n", fehler));
  ASSERT_TRUE(DateiSchreiben(ziel.string(), "neu\r\n", fehler));
  EXPECT_EQ(Inhalt(ziel), "neu\r\n");
  EXPECT_EQ(Eintraege(), 1u);
  std::string gelesen;
  ASSERT_TRUE(DateiLesen(ziel.string(), gelesen, fehler));
  EXPECT_EQ(gelesen, "neu\r\n");
}

TEST_F(Dateien, MisslungenesSchreibenLaesstDasZielUnberuehrt) {
  // A folder where the file should go: the rename fails after the data was written.
  const fs::path ziel = ordner_ / "TEIL.NC5";
  fs::create_directory(ziel);
  std::ofstream(ziel / "drin") << "x";
  std::string fehler;
  EXPECT_FALSE(DateiSchreiben(ziel.string(), "neu", fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_EQ(Inhalt(ziel / "drin"), "x");
  EXPECT_EQ(Eintraege(), 1u);  // no temporary file left behind
  EXPECT_FALSE(DateiSchreiben((ordner_ / "fehlt" / "A.NC5").string(), "neu", fehler));
}

TEST_F(Dateien, LesenLehntFehlendeUndOrdnerAb) {
  std::string bytes = "vorher", fehler;
  EXPECT_FALSE(DateiLesen((ordner_ / "fehlt.NC5").string(), bytes, fehler));
  EXPECT_FALSE(DateiLesen(ordner_.string(), bytes, fehler));
  EXPECT_EQ(bytes, "vorher");
}

}  // namespace
}  // namespace tessaro
