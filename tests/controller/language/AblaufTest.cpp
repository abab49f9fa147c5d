/*
 * Checks the flow-control words of the NC language: label jumps with GOTO, G23 section repeats and
 * G29 conditional jumps, IF and WHILE conditions, loop counts and the endless-loop question. A
 * check runs through Pruefe, which returns "ok" or the message followed by "@" and the 1-based
 * line. A simulation runs through Lauf, and parameter 1 is read afterwards. Any parameter a
 * condition reads is set by an earlier block of the same program, because nothing carries over
 * between cases.
 */
#include <gtest/gtest.h>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

// Runs the program as a simulation would and returns parameter 1 afterwards.
double P1NachSimulation(std::vector<std::string> programm, std::vector<Unterprogramm> ups = {}) {
  Lauf l(std::move(programm), std::move(ups));
  // Elemente(true) runs the program as a simulation, so assignments and loops really execute and
  // the parameter values stay readable afterwards.
  l.Elemente(true);
  // A block error during the run fails the calling test here and prints its text, instead of
  // letting a wrong value pass as the result.
  EXPECT_FALSE(l.st->meldungen.SatzFehlerGesetzt()) << l.st->meldungen.SatzFehler().text;
  return l.st->parameter.Wert(1);
}

// A program given as its lines, paired with the exact text Pruefe must return for it.
struct Fall {
  std::vector<std::string> programm;
  std::string ergebnis;
};

TEST(AblaufTest, JumpsAndConditionsInTheCheck) {
  // FALSCH is a block that is always rejected. The prefix is completed by the 1-based line the
  // error must name, so reaching FALSCH shows that a jump or condition was not taken.
  const std::string falsch = "error: FALSCH" + Katalog(17) + " @";
  const Fall faelle[] = {
      {{"GOTO 10", "FALSCH", "N10 M30"}, "ok"},
      {{"GOTO N10", "N10 M30"}, "error: GOTO" + Katalog(19) + " @1"},
      {{"GOTO 20", "N10 M30"}, "error: GOTO20 <--" + Katalog(14) + " @1"},
      {{"N10 G0 X0", "N10 G0 X1", "GOTO 10", "M30"},
       "error: Sprungziel N10 existiert mehrfach. @3"},
      {{"P1=6", "IF (P1 GT 5) GOTO 10", "FALSCH", "N10 M30"}, "ok"},
      {{"P1=1", "IF (P1 GT 5) GOTO 10", "FALSCH", "N10 M30"}, falsch + "3"},
      {{"P1=6", "P2=1", "IF (P1 GT 1) AND (P2 LT 5) GOTO 10", "FALSCH", "N10 M30"}, "ok"},
      {{"P1=6", "P2=1", "IF ((P1 GT 1) AND (P2 LT 5)) GOTO 10", "FALSCH", "N10 M30"}, "ok"},
      {{"P1=6", "P2=1", "IF (P1 GT 1 AND P2 LT 5) GOTO 10", "N10 M30"},
       "error: " + Katalog(159) + "P1GT1ANDP2LT5 @3"},
      {{"IF (P1 ZZ 1) GOTO 10", "N10 M30"}, "error: " + Katalog(129) + " @1"},
      {{"IF (P1 EQ 1) X10", "M30"}, "error: " + Katalog(60) + "GOTO" + Katalog(62) + " @1"},
      {{"P1=1", "IF (P1 EQ 1) THEN FALSCH", "M30"}, falsch + "2"},
      {{"P1=2", "IF (P1 EQ 1) THEN FALSCH", "M30"}, "ok"},
      {{"P1=0", "WHILE (P1 LT 3) DO2", "P1=P1+1", "END1", "M30"},
       "error: END2" + Katalog(160) + " @2"},
      {{"P1=0", "WHILE (P1 LT 3) D01", "P1=P1+1", "END1", "M30"}, "error: " + K(169) + " @2"},
      {{"N10 G0 X0", "N20 G0 X1", "G23 N20 N10", "M30"}, "error: " + Katalog(75) + " @3"},
      {{"G23 N10", "N10 M30"}, "error: " + Katalog(60) + "N" + Katalog(61) + " @1"},
      {{"P1=5", "P2=3", "G29 N10 (P1 O3 P2)", "FALSCH", "N10 M30"}, "ok"},
      {{"P1=5", "G29 N10 (P1 O3 5)", "N10 M30"}, "error: 5" + Katalog(18) + " @2"},
      {{"P1=5", "G29 N10 (P1 O7 (5))", "N10 M30"},
       "error: O7 ist keine Vergleichsrelation! Bei G29 ist nur O1 bis O4 erlaubt. @2"},
      {{"P1=5", "G29 N10 (P1 O3 (7))", "FALSCH", "N10 M30"}, falsch + "3"},
      {{"G29 N10", "FALSCH", "N10 M30"}, "ok"},
  };
  for (const auto& f : faelle) {
    std::string name;
    // The joined lines serve as the label of a failing case, because the array elements have no
    // names.
    for (const auto& z : f.programm) name += z + " | ";
    EXPECT_EQ(Pruefe(f.programm), f.ergebnis) << name;
  }
}

TEST(AblaufTest, LoopsRunTheirCountsInASimulation) {
  // The body runs while P1 is below 3: 0→1→2→3. At 3 the condition fails, so P1 ends at exactly 3.
  EXPECT_DOUBLE_EQ(P1NachSimulation({"P1=0", "WHILE (P1 LT 3) DO1", "P1=P1+1", "END1", "M30"}), 3);
  EXPECT_DOUBLE_EQ(P1NachSimulation({"P1=0", "N10 P1=P1+1", "IF (P1 LT 400) GOTO 10", "M30"}),
                   400);
  EXPECT_DOUBLE_EQ(
      P1NachSimulation({"P1=0", "N10 P1=P1+1", "G29 N10 (P1 O4 (400))", "M30"}), 400);
  // N10 sets P1 to 7 and N20 adds one. G23 N20 N20 H5 then repeats N20 five more times, so P1 = 7
  // + 1 + 5 = 13.
  EXPECT_DOUBLE_EQ(P1NachSimulation({"N10 P1=7", "N20 P1=P1+1", "G23 N20 N20 H5", "M30"}), 13);
  // The inner counter P3 is reset before each inner loop. The outer loop runs 3 times and the
  // inner loop 2 times per pass, so P1 = 3 × 2 = 6.
  EXPECT_DOUBLE_EQ(
      P1NachSimulation({"P1=0", "P2=0", "WHILE (P2 LT 3) DO1", "P2=P2+1", "P3=0",
                        "WHILE (P3 LT 2) DO2", "P3=P3+1", "P1=P1+1", "END2", "END1", "M30"}),
      6);
}

TEST(AblaufTest, RepeatedSectionEndingInACallKeepsItsPasses) {
  // The section N10..N20 first runs once on its own and then three more times through H3. Each
  // pass ends in a call of subprogram 5, which adds one, so P1 = 1 + 3 = 4.
  EXPECT_DOUBLE_EQ(P1NachSimulation({"P1=0", "N10 G0 X0", "N20 G22 L5", "G23 N10 N20 H3", "M30"},
                                    {{"5", {"P1=P1+1", "M17"}}}),
                   4);
}

TEST(AblaufTest, LongLoopsKeepTheFrameStackSmall) {
  Lauf l({"P1=0", "WHILE (P1 LT 5000) DO1", "P1=P1+1", "END1", "M30"});
  std::size_t tiefste = 0;
  ASSERT_TRUE(l.st->pruefung.StartPruefen());
  l.st->pruefung.PHASESimulation_Ein();
  // The simulation is stepped one element at a time. Emptying Konturschlange after each step keeps
  // the queue from growing, and the stack depth is sampled after every element.
  while (l.st->bahn.NaechstesElement()) {
    l.st->bahn.Konturschlange.Leeren();
    tiefste = std::max(tiefste, l.st->speicher.Tiefe());
  }
  EXPECT_DOUBLE_EQ(l.st->parameter.Wert(1), 5000);
  // The bound holds across all 5000 passes, so the depth does not grow with the pass count.
  EXPECT_LE(tiefste, 4u);
}

TEST(AblaufTest, EndlessLoopGuardAsksAfterAThousandJumps) {
  // The answers in the order they are given, the number of questions expected and the final result
  // of the check.
  struct Antworten {
    std::vector<Antwort> folge;
    std::size_t fragen;
    std::string ergebnis;
  } faelle[] = {
      {{Antwort::Ja}, 1, "error: " + Katalog(53) + " @2"},
      {{Antwort::Nein, Antwort::Abbrechen, Antwort::Ja}, 3, "error: " + Katalog(53) + " @2"},
  };
  for (const auto& f : faelle) {
    // GOTO 10 jumps back to N10 forever, so only an answer to the endless-loop question can end
    // this check.
    Lauf l({"N10 G0 X0", "GOTO 10", "M30"});
    std::size_t i = 0;
    l.quelle.antworten = [&](FrageArt art) {
      EXPECT_EQ(art, FrageArt::Endlosschleife);
      // Answers are handed out in order and the last one repeats once the list runs out; i counts
      // the questions. In the second case Nein and Abbrechen each lead to one more question, and
      // only Ja ends the check, making three questions.
      return f.folge[std::min(i++, f.folge.size() - 1)];
    };
    l.Pruefen();
    EXPECT_EQ(l.quelle.fragen.size(), f.fragen);
    EXPECT_EQ(l.Ergebnis(), f.ergebnis);
  }
}

TEST(AblaufTest, JumpOutOfARangeWarnsButJumps) {
  Lauf l({"M97 P100", "M30", "N100 GOTO 200", "M99", "N200 FALSCH"}, {}, false);
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "warning: " + K(166) + "|" + K(167) + " @3");
}

TEST(AblaufTest, LogicalWordsBindFromTheRight) {
  Lauf l({"M30"});
  Steuerung& st = *l.st;
  std::string p1 = "P1=1", p2 = "P2=2";
  // The parameters are set directly, without running a program, so the conditions below read P1=1
  // and P2=2.
  st.parameter.Zuweisung(p1);
  st.parameter.Zuweisung(p2);
  // Bedingung takes the condition without blanks. NOT applies only to the bracket after it: false
  // OR true gives true.
  EXPECT_TRUE(st.ablauf.Bedingung("NOT(P1EQ1)OR(P2EQ2)"));
  EXPECT_FALSE(st.ablauf.Bedingung("NOT(P1EQ1)OR(P2EQ3)"));
  // Binary words group from the right: true OR (false AND false) is true, where grouping from the
  // left would give false. The next line is the mirror case, false AND (true OR true).
  EXPECT_TRUE(st.ablauf.Bedingung("(P1EQ1)OR(P2EQ3)AND(P1EQ5)"));
  EXPECT_FALSE(st.ablauf.Bedingung("(P1EQ5)AND(P2EQ2)OR(P1EQ1)"));
  EXPECT_TRUE(st.ablauf.Bedingung("(P1EQ1)XOR(P2EQ3)"));
  EXPECT_FALSE(st.meldungen.SatzFehlerGesetzt());
}

}  // namespace
}  // namespace tessaro::test
