// The circular pocket with and without a spigot: the exact moves of a call
// with a 10 mm cutter (R 20: the outermost ring's tool centre at radius 15).

#include <gtest/gtest.h>

#include "Zyklusfolge.h"

namespace tessaro::test {
namespace {

struct Taschenfall {
  const char* name;
  std::string definition;
  std::vector<std::string> folge;  // after "ok" and the call's G0 to the centre
};

TEST(Kreistasche, BewegungenEinesAufrufs) {
  const std::vector<Taschenfall> faelle = {
      // Stepover 8: one ring at 8, then the outermost at 15.
      {"Ringe", "G73 R20 D5 V2 ZI-5",
       {"G0 0 0 2", "G0 0 0 2", "G1 0 0 -5", "G3 8 0 -5 @4 0", "G3 -8 0 -5 @0 0",
        "G3 8 0 -5 @0 0", "G3 15 0 -5 @11.5 0", "G3 -15 0 -5 @0 0", "G3 15 0 -5 @0 0",
        "G0 15 0 -4", "G0 0 0 2"}},
      // A negative D: half turns about centres 2 beside the pocket's, then one eighth step.
      {"Spirale", "G73 R20 D-5 V2 ZI-5",
       {"G0 0 0 2", "G0 0 0 2", "G1 0 0 -5", "G3 -4 0 -5 @-2 0", "G3 8 0 -5 @2 0",
        "G3 -8.5 0 -5 @-0.25 0", "G3 9 0 -5 @0.25 0", "G3 15 0 -5 @12 0", "G3 -15 0 -5 @0 0",
        "G3 15 0 -5 @0 0", "G0 15 0 -4", "G0 0 0 2"}},
      // Clockwise with a spigot of 5: the rings start at -(5 + 5), the spigot circled first.
      {"ZapfenImUhrzeigersinn", "G73 R20 RZ5 D5 V2 ZI-5 Q2",
       {"G0 -10 0 2", "G0 -10 0 2", "G1 -10 0 -5", "G3 10 0 -5 @0 0", "G3 -10 0 -5 @0 0",
        "G2 -15 0 -5 @-12.5 0", "G2 15 0 -5 @0 0", "G2 -15 0 -5 @0 0", "G0 -15 0 -4",
        "G0 0 0 2"}},
      {"Wendel", "G73 R20 D5 V2 ZI-5 O2 DH4",
       {"G0 0 0 2", "G0 0 0 2", "G1 3.75 -3.75 2", "G3 3.75 3.75 -2 @3.75 0",
        "G3 3.75 -3.75 -4 @3.75 0", "G3 0 0 -5 @3.75 0", "G3 8 0 -5 @4 0", "G3 -8 0 -5 @0 0",
        "G3 8 0 -5 @0 0", "G3 15 0 -5 @11.5 0", "G3 -15 0 -5 @0 0", "G3 15 0 -5 @0 0",
        "G0 15 0 -4", "G0 0 0 2"}},
      // The wall at the one level above the allowance, then the floor from the centre.
      {"Schlichten", "G73 R20 D5 V2 ZI-5 H4 AL1",
       {"G0 0 0 2", "G0 10 0 2", "G0 10 0 -4", "G3 15 0 -4 @12.5 0", "G3 -15 0 -4 @0 0",
        "G3 15 0 -4 @0 0", "G3 10 0 -4 @12.5 0", "G0 0 0 -3", "G1 0 0 -5", "G3 8 0 -5 @4 0",
        "G3 -8 0 -5 @0 0", "G3 8 0 -5 @0 0", "G3 15 0 -5 @11.5 0", "G3 -15 0 -5 @0 0",
        "G3 15 0 -5 @0 0", "G0 0 0 2"}},
      // Approach radius 5 - 6 pixels (1.5 per mm) = 1 between wall and spigot.
      {"SchlichtenMitZapfen", "G73 R20 RZ5 D5 V2 ZI-5 H4",
       {"G0 0 0 2",         "G0 14 0 2",          "G0 14 0 -5",        "G3 15 0 -5 @14.5 0",
        "G3 -15 0 -5 @0 0", "G3 15 0 -5 @0 0",    "G3 14 0 -5 @14.5 0", "G0 11 0 -5",
        "G2 10 0 -5 @10.5 0", "G2 -10 0 -5 @0 0", "G2 10 0 -5 @0 0",   "G2 11 0 -5 @10.5 0",
        "G3 10 0 -5 @10.5 0", "G2 -10 0 -5 @0 0", "G2 10 0 -5 @0 0",   "G3 15 0 -5 @12.5 0",
        "G3 -15 0 -5 @0 0", "G3 15 0 -5 @0 0",    "G0 0 0 2"}},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> erwartet = {"ok", "G79", "G0 0 0 2"};
    erwartet.insert(erwartet.end(), f.folge.begin(), f.folge.end());
    erwartet.push_back("G7");
    const auto folge =
        Fraeserfolge({"T1", "G0 X0 Y0 Z2 F100 S1000 M3", f.definition, "G79", "M30"}, 4, "10");
    EXPECT_EQ(folge, erwartet) << f.name;
  }
}

// Rings and spiral cut the same number of levels.
TEST(Kreistasche, SpiraleUndRingeMitGleichenEbenen) {
  for (const std::string d : {"G73 R20 D3 V2 ZI-10", "G73 R20 D-3 V2 ZI-10"}) {
    const auto folge = Fraeserfolge({"T1", "G0 X0 Y0 Z2 F100 S1000 M3", d, "G79", "M30"}, 4, "10");
    std::vector<std::string> ebenen;
    for (const auto& s : folge)
      if (s.rfind("G1 0 0 ", 0) == 0) ebenen.push_back(s);
    EXPECT_EQ(ebenen, (std::vector<std::string>{"G1 0 0 -2.5", "G1 0 0 -5", "G1 0 0 -7.5",
                                                "G1 0 0 -10"}))
        << d;
  }
}

}  // namespace
}  // namespace tessaro::test
