// The rectangular pocket: the exact moves of a call with a 10 mm cutter.

#include <gtest/gtest.h>

#include "Zyklusfolge.h"

namespace tessaro::test {
namespace {

struct Taschenfall {
  const char* name;
  std::string definition;
  std::string aufruf;
  std::vector<std::string> folge;  // after "ok" and the call's G0 to the start point
};

TEST(Rechtecktasche, BewegungenEinesAufrufs) {
  const std::vector<Taschenfall> faelle = {
      // w = 5, s0 = 8: one loop; the plunge one radius inside its left end.
      {"EineSchleife", "G72 LP40 BP20 D5 V2 ZI-5 E50", "G79",
       {"G0 0 0 2", "G0 -10 0 2", "F50", "G1 -10 0 -5", "F100", "G1 15 0 -5", "G1 15 5 -5",
        "G1 -15 5 -5", "G1 -15 -5 -5", "G1 15 -5 -5", "G1 15 0 -5", "G1 15 0 -4", "G0 0 0 -4",
        "G0 0 0 2"}},
      // The longer side along Y: LP and BP exchanged, turned by -90 degrees.
      {"LaengeUndBreiteGetauscht", "G72 LP20 BP40 D5 V2 ZI-5", "G79",
       {"G0 0 0 2", "G0 0 10 2", "G1 0 10 -5", "G1 0 -15 -5", "G1 5 -15 -5", "G1 5 15 -5",
        "G1 -5 15 -5", "G1 -5 -15 -5", "G1 0 -15 -5", "G1 0 -15 -4", "G0 0 0 -4", "G0 0 0 2"}},
      {"GedrehtUmAR", "G72 LP40 BP20 D5 V2 ZI-5", "G79 AR90",
       {"G0 0 0 2", "G0 0 -10 2", "G1 0 -10 -5", "G1 0 15 -5", "G1 -5 15 -5", "G1 -5 -15 -5",
        "G1 5 -15 -5", "G1 5 15 -5", "G1 0 15 -5", "G1 0 15 -4", "G0 0 0 -4", "G0 0 0 2"}},
      // The start point is the lower left corner.
      {"EckeEP1", "G72 LP40 BP20 D5 V2 ZI-5 EP1", "G79",
       {"G0 0 -10 2", "G0 -30 -10 2", "G1 -30 -10 -5", "G1 -5 -10 -5", "G1 -5 -5 -5",
        "G1 -35 -5 -5", "G1 -35 -15 -5", "G1 -5 -15 -5", "G1 -5 -10 -5", "G1 -5 -10 -4",
        "G0 -20 -10 -4", "G0 0 0 2"}},
      // Depth 10 with D3: four levels of 2.5.
      {"VierEbenen", "G72 LP40 BP20 D3 V2 ZI-10", "G79",
       {"G0 0 0 2",      "G0 -10 0 2",    "G1 -10 0 -2.5", "G1 15 0 -2.5",  "G1 15 5 -2.5",
        "G1 -15 5 -2.5", "G1 -15 -5 -2.5", "G1 15 -5 -2.5", "G1 15 0 -2.5", "G1 15 0 -1.5",
        "G0 -10 0 -1.5", "G1 -10 0 -5",   "G1 15 0 -5",    "G1 15 5 -5",    "G1 -15 5 -5",
        "G1 -15 -5 -5",  "G1 15 -5 -5",   "G1 15 0 -5",    "G1 15 0 -4",    "G0 -10 0 -4",
        "G1 -10 0 -7.5", "G1 15 0 -7.5",  "G1 15 5 -7.5",  "G1 -15 5 -7.5", "G1 -15 -5 -7.5",
        "G1 15 -5 -7.5", "G1 15 0 -7.5",  "G1 15 0 -6.5",  "G0 -10 0 -6.5", "G1 -10 0 -10",
        "G1 15 0 -10",   "G1 15 5 -10",   "G1 -15 5 -10",  "G1 -15 -5 -10", "G1 15 -5 -10",
        "G1 15 0 -10",   "G1 15 0 -9",    "G0 0 0 -9",     "G0 0 0 2"}},
      // RN 12: the inner loop (rc -0.5) sharp and stepping straight out, the outer one rounded.
      {"GerundeteSchleifen", "G72 LP60 BP40 D5 V2 ZI-5 RN12", "G79",
       {"G0 0 0 2",         "G0 -12.5 0 2",     "G1 -12.5 0 -5",    "G1 17.5 0 -5",
        "G1 17.5 7.5 -5",   "G1 -17.5 7.5 -5",  "G1 -17.5 -7.5 -5", "G1 25 -7.5 -5",
        "G1 25 8 -5",       "G3 18 15 -5 @18 8", "G1 -18 15 -5",    "G3 -25 8 -5 @-18 8",
        "G1 -25 -8 -5",     "G3 -18 -15 -5 @-18 -8", "G1 18 -15 -5", "G3 25 -8 -5 @18 -8",
        "G1 25 -8 -4",      "G0 0 0 -4",        "G0 0 0 2"}},
      // Helix of radius 3.75 (0.75 R) and pitch 4: two half turns, then down to the level.
      {"Wendel", "G72 LP40 BP20 D5 V2 ZI-5 O2 DH4", "G79",
       {"G0 0 0 2", "G0 -10 -3.75 2", "G3 -10 3.75 -2 @-10 0", "G3 -10 -3.75 -4 @-10 0",
        "G3 -13.75 0 -5 @-10 0", "G1 15 0 -5", "G1 15 5 -5", "G1 -15 5 -5", "G1 -15 -5 -5",
        "G1 15 -5 -5", "G1 15 0 -5", "G1 15 0 -4", "G0 0 0 -4", "G0 0 0 2"}},
      // Rows 8 apart from the +Y edge plus the radius, one at a time.
      {"PlanfraesenEineRichtung", "G72 LP40 BP20 D2 V2 ZI-2 H2", "G79",
       {"G0 -26 15 2",   "G1 -26 15 -2", "G0 -26 15 -2", "G1 -26 15 -2", "G1 26 15 -2",
        "G1 26 15 1",    "G0 -26 7 1",   "G1 -26 7 -2",  "G1 26 7 -2",   "G1 26 7 1",
        "G0 -26 -1 1",   "G1 -26 -1 -2", "G1 26 -1 -2",  "G1 26 -1 1",   "G0 -26 -9 1",
        "G1 -26 -9 -2",  "G1 26 -9 -2",  "G1 26 -9 1",   "G0 -26 -17 1", "G1 -26 -17 -2",
        "G1 26 -17 -2",  "G1 26 -17 1",  "G0 26 -17 -1", "G0 0 0 -1",    "G0 0 0 2"}},
      {"PlanfraesenZickZack", "G72 LP40 BP20 D2 V2 ZI-2 H2 Q3", "G79",
       {"G0 -26 -15 2", "G1 -26 -15 -2", "G1 -26 -15 -2", "G1 26 -15 -2", "G1 26 -7 -2",
        "G1 -26 -7 -2", "G1 -26 1 -2",   "G1 26 1 -2",    "G1 26 9 -2",   "G1 -26 9 -2",
        "G1 -26 17 -2", "G1 26 17 -2",   "G0 26 17 -1",   "G0 0 0 -1",    "G0 0 0 2"}},
      // Clockwise finishing of a rounded wall, then the floor below the allowance.
      {"SchlichtenImUhrzeigersinn", "G72 LP40 BP30 D5 V2 ZI-5 H4 RN8 AL1 Q2", "G79",
       {"G0 0 0 2",           "G0 0 0 2",          "G0 0 0 -3",          "G1 0 0 -4",
        "G0 7.5 0 -4",        "G2 15 0 -4 @11.25 0", "G1 15 -7 -4",      "G2 12 -10 -4 @12 -7",
        "G1 -12 -10 -4",      "G2 -15 -7 -4 @-12 -7", "G1 -15 7 -4",     "G2 -12 10 -4 @-12 7",
        "G1 12 10 -4",        "G2 15 7 -4 @12 7",  "G1 15 0 -4",         "G2 7.5 0 -4 @11.25 0",
        "G1 -10 0 -5",        "G1 10 0 -5",        "G1 10 -5 -5",        "G1 -10 -5 -5",
        "G1 -10 5 -5",        "G1 15 5 -5",        "G1 15 -7 -5",        "G2 12 -10 -5 @12 -7",
        "G1 -12 -10 -5",      "G2 -15 -7 -5 @-12 -7", "G1 -15 7 -5",     "G2 -12 10 -5 @-12 7",
        "G1 12 10 -5",        "G2 15 7 -5 @12 7",  "G1 15 7 -3",         "G0 0 0 2"}},
      {"H3NurRueckzug", "G72 LP40 BP20 D3 V2 ZI-10 H3 W20", "G79", {"G0 0 0 20"}},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> erwartet = {"ok", "G79", "G0 0 0 2"};
    erwartet.insert(erwartet.end(), f.folge.begin(), f.folge.end());
    erwartet.push_back("G7");
    const auto folge =
        Fraeserfolge({"T1", "G0 X0 Y0 Z2 F100 S1000 M3", f.definition, f.aufruf, "M30"}, 4, "10");
    EXPECT_EQ(folge, erwartet) << f.name;
  }
}

}  // namespace
}  // namespace tessaro::test
