// Hole patterns: the points of G76 and G77, the angle solver, the retracts
// between the points, and absurd counts.

#include <gtest/gtest.h>

#include "Zyklusfolge.h"

namespace tessaro::test {
namespace {

const std::string Start = "G0 X0 Y0 Z10 F100 S1000 M3";
const std::string Bohren = "G81 V2 ZI-5 W20";

struct Musterfall {
  const char* name;
  std::string aufruf;
  std::vector<std::string> folge;
};

TEST(Lochbilder, PunkteUndRueckzuege) {
  const std::vector<Musterfall> faelle = {
      // From the present height over the point, down to Z, back to Z between holes, W at the end.
      {"G76Reihe",
       "G76 X0 Y0 Z2 AS0 D10 O3",
       {"G76",      "G0 0 0 10",  "G0 0 0 2",  "G1 0 0 -5",  "G0 0 0 2",  "G0 10 0 2",
        "G0 10 0 2", "G1 10 0 -5", "G0 10 0 2", "G0 20 0 2", "G0 20 0 2", "G1 20 0 -5",
        "G0 20 0 20", "G7"}},
      {"G76NachPlusY",
       "G76 X5 Y0 Z2 AS90 D10 O2 W30",
       {"G76", "G0 5 0 10", "G0 5 0 2", "G1 5 0 -5", "G0 5 0 2", "G0 5 10 2", "G0 5 10 2",
        "G1 5 10 -5", "G0 5 10 20", "G0 5 10 30", "G7"}},
      // H2: every hole retracts to the cycle's W.
      {"G76H2",
       "G76 X0 Y0 Z2 D10 O2 H2",
       {"G76", "G0 0 0 10", "G0 0 0 2", "G1 0 0 -5", "G0 0 0 20", "G0 10 0 20", "G0 10 0 2",
        "G1 10 0 -5", "G0 10 0 20", "G7"}},
      {"G77VierPunkte",
       "G77 I0 J0 Z2 R20 AN0 AI90 O4",
       {"G77",        "G0 20 0 10",   "G0 20 0 2",  "G1 20 0 -5",  "G0 20 0 2",
        "G0 0 20 2",  "G0 0 20 2",    "G1 0 20 -5", "G0 0 20 2",   "G0 -20 0 2",
        "G0 -20 0 2", "G1 -20 0 -5",  "G0 -20 0 2", "G0 0 -20 2",  "G0 0 -20 2",
        "G1 0 -20 -5", "G0 0 -20 20", "G7"}},
      // From the second point on, counter-clockwise arcs on the pitch circle.
      {"G77H3",
       "G77 I10 J0 Z2 R10 AN0 AI180 O2 H3",
       {"G77", "G0 20 0 10", "G0 20 0 2", "G1 20 0 -5", "G0 20 0 2", "G3 0 0 2 @10 0",
        "G0 0 0 2", "G1 0 0 -5", "G0 0 0 20", "G7"}},
      {"G77O0", "G77 I0 J0 Z2 R20 AN0 AI90 O0", {"G77", "G7"}},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Folge({Start, Bohren, f.aufruf, "M30"}, 3), f.folge) << f.name;
}

// The hole centres of a pattern, in order.
std::vector<std::string> Loecher(const std::string& aufruf) {
  std::vector<std::string> loecher;
  for (const auto& s : Folge({Start, Bohren, aufruf, "M30"}, 3))
    if (s.rfind("G1 ", 0) == 0) loecher.push_back(s.substr(3, s.rfind(' ') - 3));
  return loecher;
}

TEST(Lochbilder, WinkelLoeser) {
  const std::vector<Musterfall> faelle = {
      {"APANAI", "G77 R10 AN0 AP270 AI90", {"10 0", "0 10", "-10 0", "0 -10"}},
      {"APANO", "G77 R10 AN0 AP300 O6", {"10 0", "5 8.66025", "-5 8.66025", "-10 0", "-5 -8.66025",
                                          "5 -8.66025"}},
      {"APAIO", "G77 R10 AP180 AI90 O3", {"10 0", "0 10", "-10 0"}},
      // A negative step is taken as its complement: AI-30 runs as 330 degrees.
      {"ANAIONegativ", "G77 R10 AN30 AI-30 O3", {"8.66025 5", "10 0", "8.66025 -5"}},
      {"AlleVierPassend", "G77 R10 AN0 AP180 AI90 O3", {"10 0", "0 10", "-10 0"}},
      {"EinPunkt", "G77 R10 AN90 AP90 O1", {"0 10"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(Loecher(f.aufruf), f.folge) << f.name;
}

TEST(Lochbilder, RiesigeAnzahlLaeuftBisZumEnde) {
  Lauf l({Start, "G81 V2 ZI-1", "G76 X0 Y0 Z2 D0.01 O100000", "M30"});
  std::size_t loecher = 0;
  const Elementfolge f = Simuliere(l, [&](const TMaschinenElement& e) {
    if (e.Art == 'G' && e.Nummer == 1) ++loecher;
  });
  EXPECT_EQ(f.ergebnis, "ok");
  EXPECT_EQ(loecher, 100000u);
  // The syntax check looks at the first and the last point only.
  Lauf pruefung({Start, "G81 V2 ZI-1", "G76 X0 Y0 Z2 O2000000000", "M30"});
  pruefung.Pruefen();
  EXPECT_EQ(pruefung.Ergebnis(), "ok");
}

TEST(Lochbilder, DefinitionImUnterprogrammZehntausendmal) {
  Lauf l({Start, "G22 L7 H10000", "M30"},
         {{"7", {"G81 V2 ZI-1", "G79 X5 Y5 Z2", "M17"}}});
  std::size_t loecher = 0;
  const Elementfolge f = Simuliere(l, [&](const TMaschinenElement& e) {
    if (e.Art == 'G' && e.Nummer == 1) ++loecher;
  });
  EXPECT_EQ(f.ergebnis, "ok");
  EXPECT_EQ(loecher, 10000u);
  // Without the call the second definition is the fault, at the first one.
  Lauf ohne({Start, "G22 L8 H10000", "M30"}, {{"8", {"G81 V2 ZI-1", "M17"}}});
  EXPECT_EQ(Simuliere(ohne).ergebnis, "error: " + K(71) + K(72) + " @1");
}

}  // namespace
}  // namespace tessaro::test
