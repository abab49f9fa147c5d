/*
 * Runs main programs with their subprograms through the Lauf harness, either as a check (Pruefen
 * or Elemente(false)) or as a simulation (Elemente(true)), and compares the outcome string, "ok",
 * "nichts" or "error: text @line". The cases cover G22 repeat counts, the question asked when a
 * called subprogram is absent, subprograms supplied by a search callback, local M97 and G65
 * subprograms, program ends reached inside a subprogram, recursion and its depth bound, and a
 * check started from a subprogram tab.
 */
#include <gtest/gtest.h>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

// Counts path elements of kind 'G' numbered below 4 whose Koord[1] equals x exactly; the exact
// compare works because the callers pass the literal written in the program, e.g. 7 for "G0 X7".
int Bewegungen(const std::vector<TBahnElement>& e, double x) {
  int n = 0;
  for (const auto& el : e)
    if (el.Art == 'G' && el.Nummer < 4 && el.Koord[1] == x) ++n;
  return n;
}

// H3 is expected to repeat the subprogram in the simulation (3 moves) but not in the check (1
// move); "FALSCH" after M17 is never read, so no block error is set.
TEST(UnterprogrammTest, G22RunsTheSubprogramItsCount) {
  const std::vector<std::string> haupt = {"G22 L5 H3", "M30"};
  const Unterprogramm up{"5", {"G0 X7", "M17", "FALSCH"}};
  Lauf pruefung(haupt, {up});
  EXPECT_EQ(Bewegungen(pruefung.Elemente(false), 7), 1);
  Lauf simulation(haupt, {up});
  EXPECT_EQ(Bewegungen(simulation.Elemente(true), 7), 3);
  EXPECT_FALSE(simulation.st->meldungen.SatzFehlerGesetzt());
}

TEST(UnterprogrammTest, MissingSubprogramAsksWhatToDo) {
  struct Fall {
    std::string aufruf;
    Antwort antwort;
    std::string ergebnis;
  } faelle[] = {
      {"G22 L05", Antwort::Nein, "ok"},
      {"G22 L7", Antwort::Abbrechen, "ok"},
      {"G22 L7", Antwort::Ja, "error: " + Katalog(13) + " @1"},
      {"G22", Antwort::Ja, "error: " + Katalog(12) + " @1"},
  };
  for (const auto& f : faelle) {
    Lauf l({f.aufruf, "M30"}, {{"5", {"G0 X7", "M17"}}});
    // The lambda captures f by reference; this holds because l, which keeps the lambda, is
    // destroyed at the end of the same iteration.
    l.quelle.antworten = [&](FrageArt) { return f.antwort; };
    l.Pruefen();
    EXPECT_EQ(l.Ergebnis(), f.ergebnis) << f.aufruf;
  }
}

TEST(UnterprogrammTest, SearchedSubprogramIsTakenFromTheNewTab) {
  Lauf l({"G22 L9", "M30"});
  // The found program is marked as a subprogram carrying the requested number; its bad first line
  // yields the error, located in program 1 rather than in the main program.
  l.quelle.unterprogrammSuche = [](const std::string& nummer) {
    OffenesProgramm p;
    p.hauptprogramm = false;
    p.upNummer = nummer;
    p.zeilen = {"FALSCH", "M17"};
    return std::optional<OffenesProgramm>(p);
  };
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "error: FALSCH" + Katalog(17) + " @1");
  EXPECT_EQ(l.quelle.fehler->programm, 1);
}

TEST(UnterprogrammTest, LocalSubprogramsAndProgramEnd) {
  struct Fall {
    std::vector<std::string> programm;
    bool streng;
    std::string ergebnis;
  } faelle[] = {
      {{"M97 P100", "M30", "N100 G0 X1", "M99"}, false, "ok"},
      {{"M97 P100", "M30", "N100 G0 X1", "N120 M99"}, false, "error: " + Katalog(150) + " @1"},
      {{"M97 P100", "M30"}, false, "error: Unterprogramm 100 <--" + Katalog(14) + " @1"},
      {{"M97 P100", "M30", "N100 G0 X1", "M99"}, true, "error: M97" + Katalog(143) + " @1"},
      {{"G65 P100 L2", "M30", "N100 G0 X1", "M17"}, false, "ok"},
      {{"G0 X0", "M17", "M30"}, true, "error: " + Katalog(170) + " @2"},
  };
  for (const auto& f : faelle) {
    std::string name;
    // The joined lines serve only as the failure label.
    for (const auto& z : f.programm) name += z + " | ";
    EXPECT_EQ(Pruefe(f.programm, f.streng), f.ergebnis) << name;
  }
}

TEST(UnterprogrammTest, EndInsideASubprogramEndsTheRun) {
  // M30 inside subprogram 1 ends the run, so "FALSCH" in the main program is never reached and the
  // result is "ok".
  Lauf l({"G22 L1", "FALSCH", "M30"}, {{"1", {"G0 X1", "M30"}}});
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "ok");
}

TEST(UnterprogrammTest, CallFromTheLastLineWithoutEndReportsTheMissingEnd) {
  Lauf l({"G0 X0", "G22 L1"}, {{"1", {"G0 X1", "M17"}}});
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "error: " + Katalog(170) + " @2");
}

TEST(UnterprogrammTest, RecursiveSubprogramMeetsTheGuard) {
  Lauf l({"G22 L1", "M30"}, {{"1", {"G22 L1", "M17"}}});
  l.Pruefen();
  EXPECT_EQ(l.quelle.fragen.size(), 1u);
  EXPECT_EQ(l.Ergebnis(), "error: " + Katalog(53) + " @1");
}

// Calls without return stop at once at the call that goes one level too deep,
// in a simulation and in a check whose endless-loop question is answered "Nein".
TEST(UnterprogrammTest, EndlessRecursionStopsAtTheDepthBound) {
  struct Fall {
    std::string name;
    std::vector<std::string> haupt;
    std::vector<Unterprogramm> ups;
    bool streng;
    // Programm and zeile are the expected location fields of the block-error channel for message
    // 175.
    int programm, zeile;  // where message 175 is located
  } faelle[] = {
      {"G22 ruft sich selbst", {"G22 L1", "M30"}, {{"1", {"G0 X1", "G22 L1", "M17"}}}, true, 1, 1},
      {"G22 im Wechsel", {"G22 L1", "M30"}, {{"1", {"G22 L2", "M17"}}, {"2", {"G22 L1", "M17"}}},
       true, 2, 0},
      {"M97 ruft sich selbst", {"M97 P10", "M30", "N10 M97 P10", "M99"}, {}, false, 0, 2},
  };
  for (const auto& f : faelle) {
    // Each case runs once as a simulation and once as a check, with a fresh Lauf each time.
    for (const bool simulation : {true, false}) {
      Lauf l(f.haupt, f.ups, f.streng);
      l.quelle.antworten = [](FrageArt) { return Antwort::Nein; };
      l.Elemente(simulation);
      const Meldekanal& k = l.st->meldungen.SatzFehler();
      EXPECT_EQ(k.text, Katalog(175)) << f.name << " " << simulation;
      EXPECT_EQ(k.programm, f.programm) << f.name;
      EXPECT_EQ(k.zeile, f.zeile) << f.name;
      // A check leaves the stack as it stopped: the main frame and the bound's worth.
      if (!simulation) EXPECT_EQ(l.st->speicher.Tiefe(), MaxAufruftiefe + 1) << f.name;
    }
  }
}

TEST(UnterprogrammTest, CheckOfASubprogramTabIsRefused) {
  Lauf l({"M30"}, {{"1", {"M17"}}});
  // Making entry 1, a subprogram, the active tab makes Pruefen refuse with one message and produce
  // "nichts".
  l.quelle.aktiv = 1;
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "nichts");
  ASSERT_EQ(l.quelle.nachrichten.size(), 1u);
  EXPECT_EQ(l.quelle.nachrichten[0],
            "Simulation kann nur von einem Hauptprogramm aus gestartet werden!");
}

}  // namespace
}  // namespace tessaro::test
