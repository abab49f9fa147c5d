// Drilling, tapping and reaming: the exact moves, feeds and dwells one call
// sends to the simulation.

#include <gtest/gtest.h>

#include "Zyklusfolge.h"

namespace tessaro::test {
namespace {

struct Bohrfall {
  const char* name;
  std::vector<std::string> programm;  // the call is the block before M30
  std::vector<std::string> folge;
};

const std::string Sek = "G4 0.0166667";  // the default dwell of 1 s

TEST(Bohrzyklen, BewegungenEinesAufrufs) {
  const std::vector<Bohrfall> faelle = {
      {"G81EinHub",
       {"G0 X0 Y0 Z2 F100 S1000 M3", "G81 V2 ZI-10", "G79"},
       {"G79", "G0 0 0 2", "G1 0 0 -10", "G0 0 0 2", "G7"}},
      {"G81MitWUndZA",
       {"G0 X0 Y0 Z2 F100 S1000 M3", "G81 V2 ZA-5 W20", "G79 X10 Y5"},
       {"G79", "G0 10 5 2", "G1 10 5 -5", "G0 10 5 20", "G7"}},
      // First stroke at zT itself, then 5, 10, 15 below it, then the bottom.
      {"G83Spanabfuhr",
       {"G0 X0 Y0 Z1 F100 S1000 M3", "G83 V1 ZI-20 D5", "G79"},
       {"G79", "G0 0 0 1",  "F100",     "G1 0 0 0",  "F100",     Sek,          "G0 0 0 0",
        "G0 0 0 1", "G1 0 0 -5", Sek,          "G0 0 0 0",   "G0 0 0 -4", "G1 0 0 -10",
        Sek,        "G0 0 0 0",  "G0 0 0 -9",  "G1 0 0 -15", Sek,         "G0 0 0 0",
        "G0 0 0 -14", "G1 0 0 -20", Sek,       "G0 0 0 0",   "G0 0 0 -19", "G1 0 0 -20",
        "G0 0 0 1", "G7"}},
      // Strokes of 5, 3, 2, 2 mm; E and VB and the dwell in revolutions at S1000.
      {"G83HubVerkuerzung",
       {"G0 X0 Y0 Z1 F100 S1000 M3", "G83 V1 ZI-15 D5 DR2 DM2 E50 VB0.5 O500", "G79"},
       {"G79",      "G0 0 0 1",    "F50",          "G1 0 0 0",    "F100",        "G4 0.5",
        "G0 0 0 0", "G0 0 0 0.5",  "G1 0 0 -5",    "G4 0.5",      "G0 0 0 0",    "G0 0 0 -4.5",
        "G1 0 0 -8", "G4 0.5",     "G0 0 0 0",     "G0 0 0 -7.5", "G1 0 0 -10",  "G4 0.5",
        "G0 0 0 0", "G0 0 0 -9.5", "G1 0 0 -12",   "G4 0.5",      "G0 0 0 0",    "G0 0 0 -11.5",
        "G1 0 0 -14", "G4 0.5",    "G0 0 0 0",     "G0 0 0 -13.5", "G1 0 0 -15", "G4 0.5",
        "G0 0 0 0", "G0 0 0 -14.5", "G1 0 0 -15",  "G0 0 0 1",    "G7"}},
      // Chip breaking backs off by VB at feed; DA below the bottom means no stepping.
      {"G82ErsterHubTieferAlsBohrung",
       {"G0 X0 Y0 Z1 F100 S1000 M3", "G82 V1 ZI-6 D2 DA10 U3", "G79"},
       {"G79", "G0 0 0 1", "G1 0 0 -6", "G4 0.05", "G1 0 0 -5", "G1 0 0 -6", "G0 0 0 1", "G7"}},
      {"G84VorschubAusDrehzahl",
       {"T5", "G0 X0 Y0 Z2 F100 S600 M3", "G84 V2 ZI-10 F1.5 M3", "G79"},
       {"G79", "G0 0 0 2", "F900", "G1 0 0 -10", "G1 0 0 2", "F100", "G0 0 0 2", "G7"}},
      {"G85HineinUndHeraus",
       {"T6", "G0 X0 Y0 Z2 F100 S600 M3", "G85 V2 ZI-10 F50 E200 W10 M3", "G79"},
       {"G79", "G0 0 0 2", "F50", "G1 0 0 -10", "F200", "G1 0 0 2", "F100", "G0 0 0 10", "G7"}},
      // The tool stands below the start height: it comes up while it moves over.
      {"G79AusDerTiefe",
       {"G0 X0 Y0 Z-3 F100 S1000 M3", "G81 V1 ZI-2", "G79 X10 Z2 W30"},
       {"G79", "G0 10 0 2", "G1 10 0 -1", "G0 10 0 2", "G0 10 0 30", "G7"}},
      // G79 words: XI adds, XA sets, whatever G90/G91 say; G78 polar.
      {"G79InkrementalUndAbsolut",
       {"G0 X10 Y10 Z2 F100 S1000 M3", "G91", "G81 V1 ZI-1", "G79 XI5 YA3 Z1"},
       {"G79", "G0 15 3 3", "G1 15 3 1", "G0 15 3 3", "G7"}},
      {"G78Polar",
       {"G0 X0 Y0 Z2 F100 S1000 M3", "G81 V1 ZI-1", "G78 I10 J10 RP20 AP90"},
       {"G78", "G0 10 30 2", "G1 10 30 0", "G0 10 30 2", "G7"}},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> programm = f.programm;
    programm.push_back("M30");
    EXPECT_EQ(Folge(programm, static_cast<int>(f.programm.size())), f.folge) << f.name;
  }
}

TEST(Bohrzyklen, JederAufrufLiestDieDefinitionNeu) {
  const std::vector<std::string> programm = {
      "G0 X0 Y0 Z2 F100 S1000 M3", "P1=-4", "G81 V2 ZI=P1", "G79", "P1=-8", "G79 X10", "M30"};
  Lauf l(programm);
  const Elementfolge f = Simuliere(l);
  EXPECT_EQ(f.ergebnis, "ok");
  EXPECT_EQ(Folge(f, 4), (std::vector<std::string>{"G79", "G0 0 0 2", "G1 0 0 -4", "G0 0 0 2", "G7"}));
  EXPECT_EQ(Folge(f, 6),
            (std::vector<std::string>{"G79", "G0 10 0 2", "G1 10 0 -8", "G0 10 0 2", "G7"}));
}

}  // namespace
}  // namespace tessaro::test
