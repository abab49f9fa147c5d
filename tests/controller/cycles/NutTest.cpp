// The slot and the circular slot: the exact moves of a call with a 6 mm
// cutter in slots 10 wide (half width 2 for roughing and finishing alike).

#include <gtest/gtest.h>

#include "Zyklusfolge.h"

namespace tessaro::test {
namespace {

struct Nutfall {
  const char* name;
  std::string definition;
  std::vector<std::string> folge;  // after "ok" and the call's G0 to the start point
};

void Pruefen(const std::vector<Nutfall>& faelle) {
  for (const auto& f : faelle) {
    std::vector<std::string> erwartet = {"ok", "G79", "G0 0 0 2"};
    erwartet.insert(erwartet.end(), f.folge.begin(), f.folge.end());
    erwartet.push_back("G7");
    const auto folge =
        Fraeserfolge({"T1", "G0 X0 Y0 Z2 F100 S1000 M3", f.definition, "G79", "M30"}, 4, "6");
    EXPECT_EQ(folge, erwartet) << f.name;
  }
}

TEST(Nut, BewegungenEinesAufrufs) {
  Pruefen({
      // Without EP the start point is the centre of the -X end: ends at X 0 and X 40.
      {"VomMinusEnde", "G74 LP50 BP10 D5 V2 ZI-5",
       {"G0 0 0 2", "G1 0 0 -5", "G3 0 2 -5 @0 1", "G3 0 -2 -5 @0 0", "G1 40 -2 -5",
        "G3 40 2 -5 @40 0", "G1 0 2 -5", "G3 0 0 -5 @0 1", "G0 0 0 2"}},
      // Three ramps: -X to +X, back, and out again; each contour from where its ramp ended.
      {"Rampen", "G74 LP50 BP10 D2 V2 ZI-6 O2",
       {"G0 0 0 2",          "G1 40 0 -2",       "G3 40 -2 -2 @40 -1", "G3 40 2 -2 @40 0",
        "G1 0 2 -2",         "G3 0 -2 -2 @0 0",  "G1 40 -2 -2",        "G3 40 0 -2 @40 -1",
        "G1 0 0 -4",         "G3 0 2 -4 @0 1",   "G3 0 -2 -4 @0 0",    "G1 40 -2 -4",
        "G3 40 2 -4 @40 0",  "G1 0 2 -4",        "G3 0 0 -4 @0 1",     "G1 40 0 -6",
        "G3 40 -2 -6 @40 -1", "G3 40 2 -6 @40 0", "G1 0 2 -6",         "G3 0 -2 -6 @0 0",
        "G1 40 -2 -6",       "G3 40 0 -6 @40 -1", "G0 0 0 2"}},
      // Finishing only, clockwise: one contour above the floor allowance and one at the floor.
      {"SchlichtenImUhrzeigersinn", "G74 LP50 BP10 D2 V2 ZI-6 H4 AL1 AK0.5 Q2",
       {"G0 0 0 -4", "G1 0 0 -5", "G2 0 -2 -5 @0 -1", "G2 0 2 -5 @0 0", "G1 40 2 -5",
        "G2 40 -2 -5 @40 0", "G1 0 -2 -5", "G2 0 0 -5 @0 -1", "G1 0 0 -6", "G2 0 -2 -6 @0 -1",
        "G2 0 2 -6 @0 0", "G1 40 2 -6", "G2 40 -2 -6 @40 0", "G1 0 -2 -6", "G2 0 0 -6 @0 -1",
        "G0 0 0 2"}},
      {"MitteUndBeides", "G74 LP50 BP10 D5 V2 ZI-5 EP0 H14",
       {"G0 -20 0 2",         "G1 -20 0 -5",        "G3 -20 2 -5 @-20 1", "G3 -20 -2 -5 @-20 0",
        "G1 20 -2 -5",        "G3 20 2 -5 @20 0",   "G1 -20 2 -5",        "G3 -20 0 -5 @-20 1",
        "G0 -20 0 -4",        "G0 -20 0 -4",        "G1 -20 0 -5",        "G3 -20 2 -5 @-20 1",
        "G3 -20 -2 -5 @-20 0", "G1 20 -2 -5",       "G3 20 2 -5 @20 0",   "G1 -20 2 -5",
        "G3 -20 0 -5 @-20 1", "G0 0 0 2"}},
  });
}

TEST(Kreisnut, BewegungenEinesAufrufs) {
  Pruefen({
      // AN 30 and AO 60 end at AP 90; the start point is the AP end.
      {"VomEndwinkel", "G75 BP10 RP20 AN30 AO60 D5 V2 ZI-5",
       {"G1 0 0 -5", "G3 0 2 -5 @0 1", "G3 0 -2 -5 @0 0", "G2 15.5885 -11 -5 @0 -20",
        "G3 19.0526 -9 -5 @17.3205 -10", "G3 0 2 -5 @0 -20", "G3 0 0 -5 @0 1", "G0 0 0 2"}},
      // EP0: from the circle's centre to the AP end first, in X and Y only.
      {"VomMittelpunktImUhrzeigersinn", "G75 BP10 RP20 AN0 AP90 D5 V2 ZI-5 EP0 Q2",
       {"G0 0 20 2", "G1 0 20 -5", "G2 0 18 -5 @0 19", "G2 0 22 -5 @0 20", "G2 22 0 -5 @0 0",
        "G2 18 0 -5 @20 0", "G3 0 18 -5 @0 0", "G2 0 20 -5 @0 19", "G0 0 0 2"}},
      // Ramps along the centre line from the AN end; the third ends at the AP end,
      // so an arc leads home before finishing.
      {"RampenVomAnfangswinkel", "G75 BP10 RP20 AN0 AP90 D2 V2 ZI-6 O2 EP1 H14",
       {"G3 -20 20 -2 @-20 0", "G3 -20 22 -2 @-20 21", "G3 -20 18 -2 @-20 20",
        "G2 -2 0 -2 @-20 0",   "G3 2 0 -2 @0 0",       "G3 -20 22 -2 @-20 0",
        "G3 -20 20 -2 @-20 21", "G2 0 0 -4 @-20 0",    "G3 -2 0 -4 @-1 0",
        "G3 2 0 -4 @0 0",      "G3 -20 22 -4 @-20 0",  "G3 -20 18 -4 @-20 20",
        "G2 -2 0 -4 @-20 0",   "G3 0 0 -4 @-1 0",      "G3 -20 20 -6 @-20 0",
        "G3 -20 22 -6 @-20 21", "G3 -20 18 -6 @-20 20", "G2 -2 0 -6 @-20 0",
        "G3 2 0 -6 @0 0",      "G3 -20 22 -6 @-20 0",  "G3 -20 20 -6 @-20 21",
        "G2 0 0 -6 @-20 0",    "G1 0 0 -6",            "G3 -2 0 -6 @-1 0",
        "G3 2 0 -6 @0 0",      "G3 -20 22 -6 @-20 0",  "G3 -20 18 -6 @-20 20",
        "G2 -2 0 -6 @-20 0",   "G3 0 0 -6 @-1 0",      "G0 0 0 2"}},
  });
}

}  // namespace
}  // namespace tessaro::test
