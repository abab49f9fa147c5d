// Every message of the pockets and slots at its block, in the syntax check
// and in a simulation with a 10 mm cutter, and absurd values that must end.

#include <gtest/gtest.h>

#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

const std::string Start = "G0 X0 Y0 Z2 F100 S1000 M3";
// Suffix that every fault found in a definition carries: message 70 after a "|" separator.
const std::string Aufruf = "|" + K(70);

struct Meldungsfall {
  const char* name;
  std::string definition;
  std::string erwartet;     // in the syntax check
  std::string simulation;  // in a simulation
};

// Runs the five-block programme with T1 as a 10 mm cutter; without simulation only the syntax
// check runs and its result is read back, otherwise the full simulation's result is returned.
std::string Ergebnis(const std::string& definition, bool simulation) {
  Lauf l({"T1", Start, definition, "G79", "M30"});
  SetzeWerkzeug(l, 1, "10", "0", "0");
  if (!simulation) {
    l.Pruefen();
    return l.Ergebnis();
  }
  return Simuliere(l).ergebnis;
}

// Block 3 is the definition line of the programme Ergebnis builds, so every expected fault is
// reported there and not at the G79 in block 4.
std::string An(const std::string& text) { return "error: " + text + Aufruf + " @3"; }

TEST(Taschenmeldungen, JedeMeldungAnIhremSatz) {
  // Several G72 cases share this text: the simulation reports it even where the check reports
  // nothing or a different message.
  const std::string zuGross = An("Fräserdurchmesser ist zu groß für die Rechtecktasche.");
  const std::vector<Meldungsfall> faelle = {
      {"G72Eckradius", "G72 LP40 BP20 D5 V1 ZI-5 RN11",
       An("Unsinn: Radius kann nie größer als halbe Breite sein."),
       An("Unsinn: Radius kann nie größer als halbe Breite sein.")},
      // Only the simulation knows the tool; the check takes BP/8.
      {"G72WerkzeugZuGross", "G72 LP40 BP14 D5 V1 ZI-5", "ok", zuGross},
      {"G72AufmassZuGross", "G72 LP40 BP20 D5 V1 ZI-5 AK8",
       An("Fräserdurchmesser verringern."), zuGross},
      {"G72FalscherStartpunkt", "G72 LP40 BP20 D5 V1 ZI-5 EP5",
       An("Nur EP0, EP1 oder EP3 erlaubt."), An("Nur EP0, EP1 oder EP3 erlaubt.")},
      {"G72KeineTiefe", "G72 LP40 BP20 D5 V1 ZI0", An(K(67)), An(K(67))},
      {"G72AufmassTieferAlsTasche", "G72 LP40 BP20 D5 V1 ZI-2 AL3", An(K(67)), An(K(67))},
      {"G72ZustellungNull", "G72 LP40 BP20 D0 V1 ZI-5", An(K(108)), An(K(108))},
      {"G72UeberdeckungNull", "G72 LP40 BP20 D5 V1 ZI-5 DB0", An(K(174)), An(K(174))},
      {"G72LaengeFehlt", "G72 BP20 D5 V1 ZI-5", An(K(60) + "LP" + K(61)),
       An(K(60) + "LP" + K(61))},
      {"G72UebrigesWort", "G72 LP40 BP20 D5 V1 ZI-5 K5 F200", An("K5" + K(17)),
       An("K5" + K(17))},
      {"G72FlaechenfraesenOhneWerkzeugpruefung", "G72 LP40 BP4 D5 V1 ZI-5 H2", "ok", "ok"},
      {"G73ZustellungNull", "G73 R20 D0 V1 ZI-5", An("Zustellung D darf nicht Null sein."),
       An("Zustellung D darf nicht Null sein.")},
      // R 20 with AK 8 leaves 4 for a cutter of radius 5; the check takes (R - RZ)/2.
      {"G73WerkzeugZuGross", "G73 R20 D5 V1 ZI-5 AK8", "ok",
       An("Fräserdurchmesser ist zu groß für die Kreistasche.")},
      {"G73ZapfenWerkzeugZuGross", "G73 R20 RZ12 D5 V1 ZI-5", "ok",
       An("Fräserdurchmesser ist zu groß für die Kreistasche mit Zapfen.")},
      {"G73Verringern", "G73 R20 D5 V1 ZI-5 AK11", An("Fräserdurchmesser verringern."),
       An("Fräserdurchmesser ist zu groß für die Kreistasche.")},
      {"G73KeineTiefe", "G73 R20 D5 V1 ZI0", An(K(67)), An(K(67))},
      // A 10 mm cutter suits slots 11.1 to 18.2 wide.
      {"G74WerkzeugZuGross", "G74 LP50 BP10 D5 V1 ZI-5", "ok", An(K(65))},
      {"G74WerkzeugZuKlein", "G74 LP50 BP20 D5 V1 ZI-5", "ok", An(K(66))},
      {"G74TiefeNachOben", "G74 LP50 BP12 D5 V1 ZI5", An(K(64)), An(K(64))},
      {"G74Startpunkt", "G74 LP50 BP12 D5 V1 ZI-5 EP2", An("Nur EP0, EP1 oder EP3 erlaubt."),
       An("Nur EP0, EP1 oder EP3 erlaubt.")},
      {"G74Aufmass", "G74 LP50 BP12 D5 V1 ZI-5 AK1.5", "ok",
       An("Aufmaß AK bzw. Fräserradius groß!")},
      {"G74KeineTiefe", "G74 LP50 BP12 D5 V1 ZI-2 AL3", An(K(67)), An(K(67))},
      {"G74ZustellungNull", "G74 LP50 BP12 D0 V1 ZI-5", An(K(108)), An(K(108))},
      {"G75ZuVieleWinkel", "G75 BP12 RP20 AN0 AO30 AP30 D5 V1 ZI-5",
       An(" Zu viel Winkelangaben. Nur 2 der 3 Winkel AO, AN bzw. AP angeben! "),
       An(" Zu viel Winkelangaben. Nur 2 der 3 Winkel AO, AN bzw. AP angeben! ")},
      {"G75ZuWenigWinkel", "G75 BP12 RP20 AN0 D5 V1 ZI-5",
       An(" Zu wenig Winkelangaben. Jeweils 2 der 3 Winkel AO, AN bzw. AP angeben! "),
       An(" Zu wenig Winkelangaben. Jeweils 2 der 3 Winkel AO, AN bzw. AP angeben! ")},
      {"G75WerkzeugZuKlein", "G75 BP20 RP20 AN0 AP90 D5 V1 ZI-5", "ok", An(K(66))},
      {"G75Aufmass", "G75 BP12 RP20 AN0 AP90 D5 V1 ZI-5 AK1.5", "ok",
       An("Aufmaß AK bzw. Fräserradius ist zu groß!")},
      {"G75KeineTiefe", "G75 BP12 RP20 AN0 AP90 D5 V1 ZI0", An(K(67)), An(K(67))},
      {"G73UeberdeckungNull", "G73 R20 D5 V1 ZI-5 DB0", An(K(174)), An(K(174))},
  };
  // Each call to Ergebnis builds its own Lauf, so the check's state cannot leak into the
  // simulation of the same case.
  for (const auto& f : faelle) {
    EXPECT_EQ(Ergebnis(f.definition, false), f.erwartet) << f.name;
    EXPECT_EQ(Ergebnis(f.definition, true), f.simulation) << f.name;
  }
}

// A fault in the words before W: not even the final retract.
TEST(Taschenmeldungen, FehlerVorDemRueckzugOhneElement) {
  // Both definitions fail only in the simulation: G74 with BP10 is too narrow for the 10 mm
  // cutter, G75 with BP20 too wide.
  for (const std::string d : {"G74 LP50 BP10 D5 V1 ZI-5 W30", "G75 BP20 RP20 AN0 AP90 D5 V1 ZI-5 W30"}) {
    Lauf l({"T1", Start, d, "G79", "M30"});
    SetzeWerkzeug(l, 1, "10", "0", "0");
    const Elementfolge f = Simuliere(l);
    // Z of the last motion is still 2 from the Start block, so no retract to the W30 height was
    // sent.
    EXPECT_EQ(f.LetzteBewegung().WkstKoord[3], 2) << d;
  }
}

// Huge depths with tiny infeeds: the check looks at the first and the last
// level only and ends at once.
TEST(Taschenmeldungen, RiesigeTiefenEndenImSyntaxtest) {
  // A depth of 1000000 with D0.001 means a billion levels, so a check that walked every level
  // would not finish within the test.
  for (const std::string d : {"G72 LP40 BP20 D0.001 V1 ZI-1000000 O2 DH0",
                              "G72 LP1000000000 BP1000000000 D0.001 V1 ZI-1000000 DB1",
                              "G73 R1000000000 D-0.001 V1 ZI-1000000 DB1 H14 O2 DH0.001",
                              "G74 LP1000000000 BP12 D0.001 V1 ZI-1000000 O2 H14",
                              "G75 BP12 RP1000000000 AN0 AO1000000 D0.001 V1 ZI-1000000 H14"}) {
    // Only the syntax check runs here; none of these definitions is simulated.
    EXPECT_EQ(Ergebnis(d, false), "ok") << d;
  }
}

}  // namespace
}  // namespace tessaro::test
