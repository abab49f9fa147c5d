// tessaro5-cli elements: the element stream and the outcome, as a script sees them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/CliAufruf.h"

namespace {

// Exit code and output lines of one elements call.
struct Aufruf {
  int code;
  std::vector<std::string> zeilen;
};

Aufruf ImOrdner(const std::string& ordner, const std::string& argumente) {
  const tessaro::test::Ausgabe aus = tessaro::test::Aufrufen(ordner, "elements " + argumente);
  Aufruf a{aus.exitcode, {}};
  std::size_t anfang = 0;
  // Each pass takes the text up to the next '\n' and moves past it; text after the last newline is
  // not collected.
  for (std::size_t ende; (ende = aus.text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
    a.zeilen.push_back(aus.text.substr(anfang, ende - anfang));
  return a;
}

// Writes the program as ELEMENTE.NC5 in binary mode, so the CRLF endings stay as given, then runs
// elements with the options on it.
Aufruf Starte(const std::string& optionen, const std::string& programm) {
  // A folder per test: ctest runs the tests of this file side by side.
  const std::string ordner = testing::TempDir() + "elemente_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
  std::filesystem::create_directories(ordner);
  std::ofstream(ordner + "ELEMENTE.NC5", std::ios::binary) << programm;
  return ImOrdner(ordner, optionen + " ELEMENTE.NC5");
}

// erste must be a prefix of the first output line; the empty string matches any line. An empty
// letzte means the last line is not checked.
struct Fall {
  const char* name;
  std::string optionen, programm;
  int code;
  std::string erste, letzte;
};

TEST(ElementsBefehl, StromUndErgebnis) {
  // Three motion blocks with RN5 on the corner; JsonEinObjektJeZeile counts four motion lines from
  // this program.
  const std::string ecke = "G0 X0 Y0\r\nG1 X50 Y0 RN5\r\nG1 X50 Y50\r\nM30\r\n";
  const std::vector<Fall> faelle = {
      {"Klartext", "", ecke, 0,
       "ELEMENTE.NC5:1: G0 achsen 0 hmodus 2 wert 0 koord 0 0 0.09 0 0 0 0 0 wkst 0 0 0.09 0 0 0 0 "
       "0",
       "f e r t i g   !!"},
      {"Json", "--json", ecke, 0,
       "{\"art\": \"G\", \"nummer\": 0, \"achsen\": 0, \"hmodus\": 2, \"wert\": 0, \"koord\": [0, "
       "0, "
       "0.09, 0, 0, 0, 0, 0], \"wkst\": [0, 0, 0.09, 0, 0, 0, 0, 0], \"file\": \"",
       "{\"result\": \"ok\", \"message\": \"f e r t i g   !!\"}"},
      {"Laufehler", "", "G0 X0 Y0\r\nG1 X3 Y0 RN5\r\nG1 X3 Y10\r\nM30\r\n", 1,
       "ELEMENTE.NC5:1: G0 achsen 0 hmodus 2 wert 0 koord 0 0 0.09 0 0 0 0 0 wkst 0 0 0.09 0 0 0 0 "
       "0",
       "G1 X3 Y0 RN5"},
      {"Satzgrenze", "--max-blocks 50", "N10 G1 X1\r\nGOTO 10\r\nM30\r\n", 1, "", "GOTO 10"},
      {"SatzgrenzeJson", "--json --max-blocks 50", "N10 G1 X1\r\nGOTO 10\r\nM30\r\n", 1, "",
       "{\"result\": \"error\", \"message\": \"Endlosschleife durch G22, G23, G29 bzw. WHILE oder "
       "GOTO ?\", \"file\": \"ELEMENTE.NC5\", \"line\": 2, \"source\": \"GOTO 10\"}"},
      {"FalscheSatzgrenze", "--max-blocks 0", ecke, 2,
       "--max-blocks braucht eine positive ganze Zahl.", ""},
      {"Hinweis", "", "G0 X0 Y0\r\nG0 X50 Y0 RN5\r\nG1 X50 Y50\r\nM30\r\n", 0, "", "G1 X50 Y50"},
  };
  // The exit code is checked for each case, and there must be some output even when the call
  // fails.
  for (const Fall& f : faelle) {
    const Aufruf a = Starte(f.optionen, f.programm);
    EXPECT_EQ(a.code, f.code) << f.name;
    ASSERT_FALSE(a.zeilen.empty()) << f.name;
    // rfind with start position 0 only matches at the beginning, so this tests for a prefix.
    EXPECT_EQ(a.zeilen.front().rfind(f.erste, 0), 0u) << f.name << ": " << a.zeilen.front();
    if (!f.letzte.empty()) {
      EXPECT_EQ(a.zeilen.back(), f.letzte) << f.name;
    }
  }
}

TEST(ElementsBefehl, JsonEinObjektJeZeile) {
  const Aufruf a = Starte("--json", "G0 X0 Y0\r\nG1 X50 Y0 RN5\r\nG1 X50 Y50\r\nM30\r\n");
  // Six lines: four motions, the M30 line and the result object, each a single JSON object.
  ASSERT_EQ(a.zeilen.size(), 6u);  // four motions, M30, the result
  for (const std::string& z : a.zeilen) {
    EXPECT_EQ(z.front(), '{') << z;
    EXPECT_EQ(z.back(), '}') << z;
  }
  // The third line, index 2, is the element with number 3, with the coordinates it ends at.
  EXPECT_NE(a.zeilen[2].find("\"nummer\": 3"), std::string::npos) << a.zeilen[2];
  EXPECT_NE(a.zeilen[2].find("\"koord\": [50, 5, 0.09, 45, 5,"), std::string::npos) << a.zeilen[2];
}

TEST(ElementsBefehl, BeispieleLaufenDurch) {
  for (const char* beispiel : {"KONTUR.NC5", "BOHRREIHE.NC5", "TASCHE.NC5"}) {
    // The example name alone is the argument string, so the output is plain text and ends with the
    // finish line.
    const Aufruf a = ImOrdner(std::string(TESSARO_QUELLEN) + "/examples", beispiel);
    EXPECT_EQ(a.code, 0) << beispiel;
    ASSERT_FALSE(a.zeilen.empty()) << beispiel;
    EXPECT_EQ(a.zeilen.back(), "f e r t i g   !!") << beispiel;
  }
}

}  // namespace
