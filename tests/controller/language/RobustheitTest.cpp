/*
 * Feeds the check random bytes, random NC words, huge lines, deep brackets and very long programs.
 * Each one must end with "ok", a warning or an error. The generators use fixed seeds, so a failing
 * versuch index replays exactly.
 */
#include <gtest/gtest.h>

#include <random>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

// Whatever a file holds, the check ends with a result and never crashes or hangs.
bool EndetMitErgebnis(const std::vector<std::string>& programm) {
  Lauf l(programm);
  l.Pruefen();
  const std::string e = l.Ergebnis();
  // rfind with position 0 only tests whether the text starts with the prefix.
  return e == "ok" || e.rfind("warning:", 0) == 0 || e.rfind("error:", 0) == 0;
}

TEST(RobustheitTest, RandomBytesEndWithAMessage) {
  std::mt19937 zufall(5);
  for (int versuch = 0; versuch < 200; ++versuch) {
    std::vector<std::string> programm;
    for (int z = 0; z < 20; ++z) {
      std::string zeile;
      // Lines of 0 to 79 bytes take any of the 256 byte values, including zero and control
      // characters.
      const int laenge = zufall() % 80;
      for (int i = 0; i < laenge; ++i) zeile += static_cast<char>(zufall() % 256);
      programm.push_back(zeile);
    }
    EXPECT_TRUE(EndetMitErgebnis(programm)) << versuch;
  }
}

TEST(RobustheitTest, RandomNcWordsEndWithAMessage) {
  const char* worte[] = {"G1", "G2", "G3", "X", "Y10", "Z-5", "I5", "J", "R-3", "AS45", "RN2",
                         "P1=", "(", ")", "P1", "=", "GOTO", "IF", "WHILE", "DO1", "END1", "THEN",
                         "G22", "L1", "H3", "M97", "M30", "N10", "AO720", "1e400", "-", "*", "/",
                         "SQRT(", "ATAN2(1&", "G23", "G29", "O3", "D5", "G59", "XA", "T99", "M17"};
  std::mt19937 zufall(7);
  for (int versuch = 0; versuch < 300; ++versuch) {
    std::vector<std::string> programm;
    for (int z = 0; z < 15; ++z) {
      std::string zeile;
      // Each line gets 1 to 6 words from the list, each followed by a blank.
      const int n = 1 + zufall() % 6;
      for (int i = 0; i < n; ++i) zeile += std::string(worte[zufall() % std::size(worte)]) + " ";
      programm.push_back(zeile);
    }
    EXPECT_TRUE(EndetMitErgebnis(programm)) << versuch;
  }
}

TEST(RobustheitTest, HugeAndDeepInputsEndWithAMessage) {
  EXPECT_TRUE(EndetMitErgebnis({std::string(1'000'000, 'X'), "M30"}));
  EXPECT_TRUE(EndetMitErgebnis({std::string(1'000'000, ' ') + "G1", "M30"}));
  // The 200000 opening brackets are never closed.
  EXPECT_TRUE(EndetMitErgebnis({"IF " + std::string(200'000, '(') + "P1 EQ 1 GOTO 10", "N10 M30"}));
  std::string kette = "IF (P1 EQ 1)";
  // The chain holds 20001 conditions joined by OR.
  for (int i = 0; i < 20000; ++i) kette += " OR (P1 EQ 1)";
  EXPECT_TRUE(EndetMitErgebnis({kette + " GOTO 10", "N10 M30"}));
  EXPECT_TRUE(EndetMitErgebnis({"P1=1E400", "G1 X=(1E400*1E400)", "M30"}));
  EXPECT_TRUE(EndetMitErgebnis({"G1 X99999999999999999999999999999999999999999", "M30"}));
  std::vector<std::string> lang(100'000, "G1 X1 Y2 F100");
  lang.push_back("M30");
  EXPECT_TRUE(EndetMitErgebnis(lang));
}

// The sizes no learner reaches end with a message at their line, in a check
// and in a run through the whole pipeline alike.
TEST(RobustheitTest, ResourceBoundsEndWithAMessageAtTheirLine) {
  // Ten thousand nested brackets around a single number.
  const std::string tief = std::string(10'000, '(') + "1" + std::string(10'000, ')');
  std::string lang = "G1";
  while (lang.size() < 1'000'000) lang += " X1";
  const std::vector<std::string> faelle[] = {
      {"P1=" + tief, "M30"},
      {"G1 X" + tief + " F100", "M30"},
      {lang, "M30"},
  };
  for (const auto& programm : faelle) {
    // Each program is run both as a plain check and as a simulation.
    for (const bool simulation : {false, true}) {
      Lauf l(programm);
      l.Elemente(simulation);
      const Meldekanal& k = l.st->meldungen.SatzFehler();
      // The unresolved rest is shortened, so the dialog stays readable.
      EXPECT_NE(k.text.find("sich nicht auflösen."), std::string::npos) << k.text.substr(0, 200);
      EXPECT_LT(k.text.size(), 1000u);
      // The error must sit on the first line, index 0, whatever the mode.
      EXPECT_EQ(k.zeile, 0) << programm[0].substr(0, 20);
    }
  }
  std::vector<std::string> millionen(1'000'000, "G1 X1 Y2 F100");
  millionen.back() = "M30";
  // A million lines are still checked to completion with "ok".
  EXPECT_EQ(Pruefe(millionen), "ok");
}

TEST(RobustheitTest, LinesBeyondShortIndexesAreReachable) {
  // Line indexes run past 32767, the largest 16-bit signed value. The GOTO 99 near the end must
  // still reach N99 after it.
  std::vector<std::string> lang(40'000, "G1 X1");
  lang.push_back("GOTO 99");
  lang.insert(lang.begin(), "G0 X0 Y0");
  lang.push_back("N99 M30");
  Lauf l(lang);
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "ok");
  std::vector<std::string> ohneEnde(40'000, "G1 X1");
  // Without M30 the error names the last of the 40000 lines.
  EXPECT_EQ(Pruefe(ohneEnde), "error: " + Katalog(170) + " @40000");
}

}  // namespace
}  // namespace tessaro::test
