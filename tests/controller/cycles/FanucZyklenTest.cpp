// The HAAS/Fanuc drilling cycles outside strict PAL: drilling at once, again
// after every motion block, L repeats, and G80.

#include <gtest/gtest.h>

#include "Zyklusfolge.h"

namespace tessaro::test {
namespace {

struct Fanucfall {
  const char* name;
  std::vector<std::string> programm;
  std::vector<std::string> folge;  // the whole run
};

TEST(FanucZyklen, BohrenWiederholenBeenden) {
  const std::string Start = "G0 X0 Y0 Z10 F100 S1000 M3";
  const std::vector<Fanucfall> faelle = {
      {"JedeBewegungBohrtBisG80",
       {Start, "G81 Z-5 R2 F50", "G0 X10", "G0 X20 Y5", "G80", "G0 X30", "M30"},
       {"F100",       "G0 0 0 10",  "G0 0 0 2",   "F50",        "G1 0 0 -5",  "F100",
        "G0 0 0 10",  "G0 10 0 10", "G0 10 0 2",  "F50",        "G1 10 0 -5", "F100",
        "G0 10 0 10", "G0 20 5 10", "G0 20 5 2",  "F50",        "G1 20 5 -5", "F100",
        "G0 20 5 10", "G0 30 5 10"}},
      // Without R the plane is 1 mm above the start; in G91 R and Z count from the start.
      {"InkrementalOhneR",
       {Start, "G91", "G83 Z-8 Q2", "G80", "M30"},
       {"F100", "G0 0 0 10", "G0 0 0 11", "G1 0 0 2", "F100", "G0 0 0 10"}},
      // L repeats step on from the position the block reached, by its own values.
      {"LWiederholungen",
       {Start, "G81 Z-5 R2", "G0 X10 L2", "G80", "M30"},
       {"F100",       "G0 0 0 10",  "G0 0 0 2",   "G1 0 0 -5",  "F100",      "G0 0 0 10",
        "G0 10 0 10", "G0 20 0 10", "G0 20 0 2",  "G1 20 0 -5", "G0 20 0 10", "G0 30 0 10",
        "G0 30 0 2",  "G1 30 0 -5", "G0 30 0 10"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(Folge(f.programm, 0, false), f.folge) << f.name;
}

}  // namespace
}  // namespace tessaro::test
