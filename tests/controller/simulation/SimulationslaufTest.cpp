/*
 * Drives the simulation run through Simulationsprobe, either with whole programs via Simulieren,
 * which returns "ok" or "error: message @line" built from catalogue texts K(n), or by feeding
 * single machine elements between Beginnen and Beenden. Interactive cases hook beiEreignissen,
 * which the run calls while it processes events, to press Esc, Enter or the M0 button at chosen
 * moments. The cases cover feed and spindle checks, blank and change-point values, collisions by
 * tool type, the end status, M0 and single-block waits, dispatch rows, G15 rotation and
 * compensation left on at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "cli/Laufergebnis.h"
#include "support/Simulationsprobe.h"

namespace tessaro::test {
namespace {

const std::vector<std::string> Einrichten = {"T5", "S2000 M3", "F300", "G0 X20 Y15 Z30"};

// Returns a copy of Einrichten with rest appended; Einrichten itself stays unchanged.
std::vector<std::string> Mit(std::vector<std::string> rest) {
  std::vector<std::string> p = Einrichten;
  p.insert(p.end(), rest.begin(), rest.end());
  return p;
}

TEST(SimulationslaufTest, FeedChecksReportAtTheirBlock) {
  struct Fall {
    std::vector<std::string> programm;
    std::string ergebnis;
  };
  // A missing S and F yield both messages joined by "|" at the first feed move; a feed without M3,
  // without a positive S, or under G96 each yields one message at the move.
  const Fall faelle[] = {
      {{"T5", "G0 X20 Y15 Z30", "G1 X25", "M30"}, "error: " + K(103) + "|" + K(105) + " @3"},
      {{"T5", "S1000 M3", "G0 X20 Y15 Z30", "G1 X25", "M30"}, "error: " + K(103) + " @4"},
      {{"T5", "F100 S1000", "G0 X20 Y15 Z30", "G1 X25", "M30"}, "error: " + K(104) + " @4"},
      {{"T5", "F100 M3", "S0", "G0 X20 Y15 Z30", "G1 X25", "M30"}, "error: " + K(105) + " @5"},
      {{"T5", "F100 M3", "G0 X20 Y15 Z30", "G2 X30 Y15 I5 J0", "M30"}, "error: " + K(105) + " @4"},
      {{"T5", "G96 F100 M3", "G0 X20 Y15 Z30", "G1 X25", "M30"}, "error: " + K(105) + " @4"},
      {{"T5", "F100 M3", "S-1000", "G0 X20 Y15 Z30", "G1 X25", "M30"}, "error: " + K(105) + " @5"},
      {{"T5", "F100 S1000 M3", "G0 X20 Y15 Z30", "G2 X30 Y15 I5 J0", "M30"}, "ok"},
      {{"T5", "F100 S1000 M3 M5", "G0 X20 Y15 Z30", "G3 X30 Y15 I5 J0", "M30"},
       "error: " + K(104) + " @4"},
      {Mit({"G1 X25", "M30"}), "ok"},
  };
  for (const Fall& f : faelle) {
    Simulationsprobe p(f.programm);
    KleinesTeil(p.lauf);
    // The label is the line before the final M30, so each program needs at least two lines.
    EXPECT_EQ(p.Simulieren(), f.ergebnis) << f.programm[f.programm.size() - 2];
  }
}

// A setup value that is no (whole) number stops the run with the value named,
// as the window shows it; the blank is not built from a guess. No program line
// holds the value, so none is named (@0).
TEST(SimulationslaufTest, BadSetupValuesAreNamedAtTheStart) {
  // Shared tail for values that are not numbers at all; the offending text precedes " <--", and an
  // empty value contributes nothing.
  const std::string keineZahl = " <--Wert ist keine Zahl.|Anzahl angeben. @0";
  struct Fall {
    std::array<std::string, 3> mass;
    std::array<std::string, 3> wechselpunkt;
    std::string ergebnis;
  };
  // A fraction in a blank dimension fails with either separator, while the change point accepts
  // "-100,5", " 100" and "100.25", as the last case shows.
  const Fall faelle[] = {
      {{"40.5", "30", "20"}, {"-100", "100", "100"}, "error: 40.5-Wert ist keine ganze Zahl. @0"},
      {{"40", "30,5", "20"}, {"-100", "100", "100"}, "error: 30,5-Wert ist keine ganze Zahl. @0"},
      {{"40", "30", ""}, {"-100", "100", "100"}, "error: " + keineZahl},
      {{"4O", "30", "20"}, {"-100", "100", "100"}, "error: 4O" + keineZahl},
      {{"40", "30", "20"}, {"-100", "1OO", "100"}, "error: 1OO" + keineZahl},
      {{"40", "30", "20"}, {"-100", "100", ""}, "error: " + keineZahl},
      {{"40", "30", "20"}, {"-100,5", " 100", "100.25"}, "ok"},
  };
  for (const Fall& f : faelle) {
    Simulationsprobe p(Mit({"G1 X25", "M30"}));
    KleinesTeil(p.lauf);
    Einrichtung& e = p.st().einrichtung;
    e.rohteil.Mass1 = f.mass[0];
    e.rohteil.Mass2 = f.mass[1];
    e.rohteil.Mass3 = f.mass[2];
    e.Wechselpunkt = f.wechselpunkt;
    EXPECT_EQ(p.Simulieren(), f.ergebnis) << f.mass[0] << " " << f.wechselpunkt[1];
    // SimPhase is cleared even when the run stops at the start.
    EXPECT_FALSE(p.st().pruefung.SimPhase);
  }
}

TEST(SimulationslaufTest, CollisionsReportAtTheirBlock) {
  struct Fall {
    int typ;
    std::vector<std::string> programm;
    std::string ergebnis;
  };
  // The tool type decides the outcome: type 3 collides on a rapid into the block, type 9 collides
  // on its shaft when feeding down, type 2 plunges without a shaft test.
  const Fall faelle[] = {
      {3, Mit({"G0 Z10", "M30"}), "error: " + K(8) + " @5"},
      {9, Mit({"G1 Z15", "M30"}),
       "error: " + K(6) + " @5"},         // disc cutter: the shaft meets the top
      {2, Mit({"G1 Z15", "M30"}), "ok"},  // drill plunging: no shaft test
      {3, Mit({"G1 Z15", "G0 Z30", "M30"}), "ok"},
  };
  for (const Fall& f : faelle) {
    Simulationsprobe p(f.programm);
    KleinesTeil(p.lauf);
    SetzeWerkzeug(p.lauf, 5, f.typ, "6");
    EXPECT_EQ(p.Simulieren(), f.ergebnis) << f.typ << " " << f.programm[4];
    // The collision flag is expected to agree with the outcome string in every case.
    EXPECT_EQ(p.st().kollision.Kollidiert, f.ergebnis != "ok");
  }
}

TEST(SimulationslaufTest, EndShowsFinishedWithTimeOrAbortWithMessage) {
  Simulationsprobe ok(Mit({"G1 X25", "M30"}));
  KleinesTeil(ok.lauf);
  EXPECT_EQ(ok.Simulieren(), "ok");
  EXPECT_EQ(ok.lauf.quelle.status.Ende, Simulationsende::Fertig);
  // The status line keeps the last block run, here M30.
  EXPECT_EQ(ok.lauf.quelle.status.Zeile, "M30");
  EXPECT_FALSE(ok.st().pruefung.SimPhase);

  Simulationsprobe ab(Mit({"G0 Z10", "M30"}));
  KleinesTeil(ab.lauf);
  ab.Simulieren();
  EXPECT_EQ(ab.lauf.quelle.status.Ende, Simulationsende::Abbruch);
  EXPECT_TRUE(ab.lauf.quelle.status.Kollidiert);
}

TEST(SimulationslaufTest, EscDuringM0EndsTheRun) {
  Simulationsprobe p(Mit({"M0", "G1 X25", "M30"}));
  KleinesTeil(p.lauf);
  p.lauf.quelle.sichtbar = true;
  Simulationslauf& s = p.st().simulation;
  int gedrueckt = 0;
  p.lauf.quelle.beiEreignissen = [&] {
    if (s.M0Stop && s.Pausiert) {
      ++gedrueckt;
      s.EscTaste();
    }
  };
  EXPECT_EQ(p.Simulieren(), "error: " + K(145) + " @5");
  EXPECT_EQ(gedrueckt, 1);
  EXPECT_FALSE(s.M0Stop);
}

// The button "aufheben" and the Enter key (the button holds the focus) release the stop.
TEST(SimulationslaufTest, M0WaitsUntilReleased) {
  const std::function<void(Simulationslauf&)> freigaben[] = {
      [](Simulationslauf& s) { s.BitBtnM0Click(); }, [](Simulationslauf& s) { s.EnterTaste(); }};
  for (const auto& freigeben : freigaben) {
    Simulationsprobe p(Mit({"M0", "G1 X25", "M30"}));
    KleinesTeil(p.lauf);
    p.lauf.quelle.sichtbar = true;
    Simulationslauf& s = p.st().simulation;
    int wartend = 0;
    p.lauf.quelle.beiEreignissen = [&] {
      // The release is held back until the third event call during the stop, so "ok" with wartend
      // at 3 shows that the run waited and did not pass M0 by itself; once released, M0Stop is
      // cleared and the count stops.
      if (s.M0Stop && ++wartend == 3) freigeben(s);
    };
    EXPECT_EQ(p.Simulieren(), "ok");
    EXPECT_EQ(wartend, 3);
    EXPECT_FALSE(s.M0Stop);
  }
}

TEST(SimulationslaufTest, SingleBlockWaitsForEachLine) {
  Simulationsprobe p(Mit({"G1 X25", "M30"}));
  KleinesTeil(p.lauf);
  p.lauf.quelle.sichtbar = true;
  Simulationslauf& s = p.st().simulation;
  s.EinzelsatzWaehlen(true);
  std::vector<int> freigegeben;
  p.lauf.quelle.beiEreignissen = [&] {
    // Each time the run waits for a release, the shown line is recorded and Enter pressed; with
    // six program lines at least six waits are expected.
    if (s.Aktiv && !s.EinzelFreigabe) {
      freigegeben.push_back(s.AngezeigteZeile);
      s.EnterTaste();
    }
  };
  EXPECT_EQ(p.Simulieren(), "ok");
  EXPECT_GE(freigegeben.size(), 6u);
}

TEST(SimulationslaufTest, EscWhileRunningAbortsWithoutDialog) {
  Simulationsprobe p(Mit({"G1 X25", "G1 X30", "M30"}));
  KleinesTeil(p.lauf);
  p.lauf.quelle.beiEreignissen = [&] {
    if (p.st().simulation.AngezeigteZeile == 5) p.st().simulation.EscTaste();
  };
  EXPECT_EQ(p.Simulieren(), "ok");  // message 7 shows nothing
  EXPECT_EQ(p.lauf.quelle.status.Ende, Simulationsende::Abbruch);
  // ... but the outcome the command line and the page report is no success.
  const auto e = ErgebnisLesen(p.lauf.quelle, Laufart::Simulation, true);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->art, "error");
  EXPECT_EQ(e->meldung, K(7));
}

// Rows of the dispatch, with elements built as later stages will produce them.
TEST(SimulationslaufTest, EveryDispatchRowActsOnItsState) {
  struct Fall {
    const char* name;
    std::vector<TMaschinenElement> elemente;
    std::function<void(Simulationsprobe&)> pruefen;
  };
  // G elements carry an optional value, M elements none; drehung puts the angle a into
  // WkstKoord[1].
  auto g = [](int n, double wert = 0) { return Element('G', n, wert); };
  auto m = [](int n) { return Element('M', n); };
  auto drehung = [](int n, double a) {
    TMaschinenElement e = Element('G', n);
    e.WkstKoord[1] = a;
    return e;
  };
  const std::vector<Fall> faelle = {
      {"G4",
       {g(4, 0.5)},
       [](Simulationsprobe& p) { EXPECT_DOUBLE_EQ(p.st().abtrag.Bearbeitungszeit, 0.5); }},
      {"G41", {g(41)}, [](Simulationsprobe& p) { EXPECT_EQ(p.lauf.quelle.status.Korrektur, 41); }},
      {"G40",
       {g(42), g(40)},
       [](Simulationsprobe& p) { EXPECT_EQ(p.lauf.quelle.status.Korrektur, 40); }},
      {"G91", {g(91)}, [](Simulationsprobe& p) { EXPECT_TRUE(p.lauf.quelle.status.Inkremental); }},
      {"G90",
       {g(91), g(90)},
       [](Simulationsprobe& p) { EXPECT_FALSE(p.lauf.quelle.status.Inkremental); }},
      {"G95", {g(95)}, [](Simulationsprobe& p) { EXPECT_FALSE(p.st().technologie.G94Aktiv); }},
      {"G96", {g(96)}, [](Simulationsprobe& p) { EXPECT_FALSE(p.st().technologie.G97Aktiv); }},
      {"G97",
       {g(96), g(97)},
       [](Simulationsprobe& p) { EXPECT_TRUE(p.st().technologie.G97Aktiv); }},
      {"M4", {m(4)}, [](Simulationsprobe& p) { EXPECT_EQ(p.st().technologie.Spindel, 4); }},
      {"M5", {m(3), m(5)}, [](Simulationsprobe& p) { EXPECT_EQ(p.st().technologie.Spindel, 0); }},
      {"M8", {m(8)}, [](Simulationsprobe& p) { EXPECT_TRUE(p.st().technologie.Kuehlung); }},
      {"M9", {m(8), m(9)}, [](Simulationsprobe& p) { EXPECT_FALSE(p.st().technologie.Kuehlung); }},
      {"M13",
       {m(13)},
       [](Simulationsprobe& p) {
         EXPECT_EQ(p.st().technologie.Spindel, 3);
         EXPECT_TRUE(p.st().technologie.Kuehlung);
       }},
      {"M14", {m(14)}, [](Simulationsprobe& p) { EXPECT_EQ(p.st().technologie.Spindel, 4); }},
      {"M15",
       {m(14), m(15)},
       [](Simulationsprobe& p) {
         EXPECT_EQ(p.st().technologie.Spindel, 0);
         EXPECT_FALSE(p.st().technologie.Kuehlung);
       }},
      {"M1 K R W",
       {m(1), Element('K', 0), Element('R', 0, 2), Element('W', 0, 30)},
       [](Simulationsprobe& p) {
         EXPECT_EQ(p.st().technologie.Spindel, 0);
         EXPECT_FALSE(p.st().meldungen.LaufFehlerGesetzt());
       }},
      {"M30", {m(30)}, [](Simulationsprobe& p) { EXPECT_TRUE(p.st().simulation.ProgEnde); }},
      {"M2", {m(2)}, [](Simulationsprobe& p) { EXPECT_TRUE(p.st().simulation.ProgEnde); }},
      // The call's marker names the defining block: line 1 of the probe's program.
      {"G79",
       {g(79)},
       [](Simulationsprobe& p) { EXPECT_EQ(p.lauf.quelle.status.Zyklus, "Zyklus:   M30"); }},
      {"G7",
       {g(79), g(7)},
       [](Simulationsprobe& p) { EXPECT_EQ(p.lauf.quelle.status.Zyklus, ""); }},
      {"G17 under G53",
       {drehung(17, 30)},
       [](Simulationsprobe& p) { EXPECT_EQ(p.st().meldungen.LaufFehler().text, K(119)); }},
      {"G19",
       {g(19)},
       [](Simulationsprobe& p) {
         EXPECT_TRUE(p.st().abtrag.Eilgang);
         EXPECT_TRUE(p.st().abtrag.SchwenkFolgt);
       }},
      {"G18", {g(19), g(18)}, [](Simulationsprobe& p) { EXPECT_FALSE(p.st().abtrag.Eilgang); }},
      {"G-1",
       {Bewegung(-1, {10, 12, 30})},
       [](Simulationsprobe& p) {
         const Voxelpunkt ziel{p.V(10), p.V(12), p.V(30)};
         EXPECT_EQ(p.st().abtrag.WkzPos, ziel);
         EXPECT_TRUE(p.st().abtrag.SchwenkFolgt);
       }},
      {"G-2",
       {Bewegung(-2, {20, 15, 30}), Bewegung(-2, {20, 15, 10})},
       [](Simulationsprobe& p) { EXPECT_EQ(p.st().meldungen.LaufFehler().text, K(8)); }},
      {"G-3",
       {Bewegung(-3, {20, 15, 30})},
       [](Simulationsprobe& p) {
         // Inside the run the two messages are joined with "\r", while the outcome strings above
         // use "|".
         EXPECT_EQ(p.st().meldungen.LaufFehler().text, K(103) + "\r" + K(105));
       }},
  };
  for (const Fall& f : faelle) {
    // Each row starts a fresh probe whose only line is M30, which is why the G79 row expects "M30"
    // in its cycle marker.
    Simulationsprobe p({"M30"});
    KleinesTeil(p.lauf);
    p.Beginnen();
    for (const auto& e : f.elemente) p.Ausfuehren(e);
    // Melden copies the run state into quelle.status, which several rows read.
    p.st().status.Melden();
    f.pruefen(p);
    // The Beenden result is ignored because some rows deliberately leave a run error set.
    p.Beenden();
  }
}

TEST(SimulationslaufTest, G15UnderAZeroPointTurnsTheSystem) {
  Simulationsprobe p({"M30"});
  KleinesTeil(p.lauf);
  p.Beginnen();
  // With zero point 54 selected, G15's three angles land in Verschiebung[4] to [6] without a run
  // error.
  p.st().nullpunkte.Nullpunkt = 54;
  TMaschinenElement e = Element('G', 15);
  e.WkstKoord[1] = 10;
  e.WkstKoord[2] = 20;
  e.WkstKoord[3] = 30;
  p.Ausfuehren(e);
  const auto& v = p.st().nullpunkte.Verschiebung;
  EXPECT_EQ(v[4], 10);
  EXPECT_EQ(v[5], 20);
  EXPECT_EQ(v[6], 30);
  EXPECT_FALSE(p.st().meldungen.LaufFehlerGesetzt());
  p.Beenden();
}

TEST(SimulationslaufTest, CompensationLeftOnIsAnErrorAtTheEnd) {
  Simulationsprobe p({"M30"});
  KleinesTeil(p.lauf);
  p.Beginnen();
  p.st().bahn.Simulationsschlange.Anhaengen(Element('G', 41));
  p.st().bahn.Simulationsschlange.Anhaengen(Element('M', 30));
  p.st().simulation.StarteSimulation();
  EXPECT_EQ(p.lauf.Ergebnis(), "error: G41" + K(76) + " @1");
}

}  // namespace
}  // namespace tessaro::test
