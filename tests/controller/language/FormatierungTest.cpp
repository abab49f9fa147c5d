/*
 * Tests Formatieren, which rewrites program lines. It separates words with blanks and upper-cases
 * them, keeps comments, can align words into columns, and can renumber with a step while rewriting
 * every jump target of GOTO, G23 and G29 to the new numbers. If renumbering would leave a jump
 * pointing at a missing or different line, it refuses: ok is false, zeilen is empty, and meldung
 * and zeile name the cause. Nummern builds the renumbering options, and B writes column padding in
 * a readable way.
 */
#include <gtest/gtest.h>

#include "controller/language/Formatierung.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

using Zeilen = std::vector<std::string>;

// Returns n blanks, so expected column padding can be written as a count.
std::string B(int n) {
  return std::string(n, ' ');
}

// schritt is the gap between line numbers. With nurSprung only jump targets keep a number, still
// the one their position gives (second line, step 10 → N20), and every other line gets blanks in
// its place.
FormatOptionen Nummern(int schritt, bool nurSprung = false, bool tab = false) {
  FormatOptionen o;
  o.nummerieren = true;
  o.schritt = schritt;
  o.nurSprungAdressen = nurSprung;
  o.tabellieren = tab;
  return o;
}

struct Fall {
  const char* name;
  FormatOptionen optionen;
  Zeilen vorher, nachher;
};

// Every test formats against the controller of a one-line program. Formatieren needs no program of
// its own loaded.
class FormatierungTest : public ::testing::Test {
 protected:
  Lauf lauf{{"M30"}};
  Steuerung& st = *lauf.st;
  Formatierung f{st};
};

TEST_F(FormatierungTest, RewritesLinesAndKeepsJumpTargets) {
  const FormatOptionen nurFormat;
  FormatOptionen klein;
  klein.gross = false;
  FormatOptionen tab;
  tab.tabellieren = true;
  // Renumbering maps each old label through its line. In the step-5 case old N20, on the second
  // line, becomes N10 and old N10, on the third, becomes N15, so G23 N20 N10 is rewritten as G23
  // N10 N15. Empty lines and lines holding only a label become ";" but still count for numbering,
  // so M30 on line four is N4. A bare label that is a jump target, like N50, is kept.
  const Fall faelle[] = {
      {"Blanks und Grossbuchstaben",
       nurFormat,
       {"n10g1x5", "  g0   x1y2 "},
       {"N10 G1 X5", "G0 X1 Y2 "}},
      {"Kommentar bleibt",
       nurFormat,
       {"g1x5 ;gehe zu x10 y5", "g1 x1 % n10 g", "g1 x1 (p1 / 2)"},
       {"G1 X5;gehe zu x10 y5", "G1 X1% n10 g", "G1 X1( P1/ 2)"}},
      {"klein bleibt klein", klein, {"g1x5"}, {"g1 x5"}},
      // Without numbering a jump to nowhere is left for the check to find.
      {"Mehrbuchstaben-Adressen",
       nurFormat,
       {"IF(P1 GT 5)GOTO 10", "g1 xa5", "G1 X=P1"},
       {"IF( P1 GT5) GOTO10", "G1 XA5", "G1 X= P1"}},
      // Columns 6k for G X Y Z ... M, the next multiple of 6 when a column is passed.
      {"Tabellierung",
       tab,
       {"G1X10Y20Z-5F100", "X1", "N10G0X1M3", "G1XA5 Y1", "G1X123456789Y1"},
       {"G1" + B(9) + "X10" + B(3) + "Y20" + B(3) + "Z-5" + B(15) + "F100", B(11) + "X1",
        "N10" + B(2) + "G0" + B(4) + "X1" + B(46) + "M3", "G1" + B(9) + "XA5" + B(3) + "Y1",
        "G1" + B(9) + "X123456789" + B(2) + "Y1"}},
      {"Schritt 10",
       Nummern(10),
       {"G0 X0", "G1 X1", "N7 G0 X1", "M30"},
       {"N10 G0 X0", "N20 G1 X1", "N30 G0 X1", "N40 M30"}},
      {"leere Zeile wird Semikolon",
       Nummern(1),
       {"G0 X0", "", "N5", "M30"},
       {"N1 G0 X0", ";", ";", "N4 M30"}},
      {"G23 beide Adressen",
       Nummern(10),
       {"N10 G0 X0", "N20 G1 X1", "G23 N10 N20 H3", "M30"},
       {"N10 G0 X0", "N20 G1 X1", "N30 G23 N10 N20 H3", "N40 M30"}},
      {"G23 rueckwaerts verschoben",
       Nummern(5),
       {"G0 X0", "N20 G1 X1", "N10 G1 X2", "G23 N20 N10", "M30"},
       {"N5 G0 X0", "N10 G1 X1", "N15 G1 X2", "N20 G23 N10 N15", "N25 M30"}},
      {"G29 und GOTO",
       Nummern(2),
       {"P1=0", "N100 P1=P1+1", "G29 N100 (P1 O4 (3))", "IF (P1 LT 5) GOTO 100", "GOTO 100", "M30"},
       {"N2 P1=0", "N4 P1= P1+1", "N6 G29 N4( P1 O4(3))", "N8 IF( P1 LT5) GOTO4", "N10 GOTO4",
        "N12 M30"}},
      {"nur Sprungadressen",
       Nummern(10, true),
       {"N1 G0 X0", "N2 G1 X1", "G29 N2", "M30"},
       {"     G0 X0", "N20    G1 X1", "     G29 N20", "     M30"}},
      {"Ziel ist eine leere Marke",
       Nummern(1, true),
       {"G0 X0", "N50", "GOTO 50", "M30"},
       {"     G0 X0", "N2     ;", "     GOTO2", "     M30"}},
      {"Tabellierung mit Nummern",
       Nummern(1, false, true),
       {"G1X10", "M30"},
       {"N1  G1" + B(9) + "X10", "N2  " + B(59) + "M30"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const FormatErgebnis e = f.Formatieren(fall.vorher, fall.optionen);
    // Every case in the table must succeed. The message is printed only to explain a failure.
    EXPECT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(e.zeilen, fall.nachher);
  }
}

// zeile is the 0-based index of the line at fault. The message text itself counts from 1, as in
// "Zeile 1" for index 0.
struct Abbruchfall {
  const char* name;
  Zeilen programm;
  std::string meldung;
  int zeile;
};

TEST_F(FormatierungTest, RefusesRenumberingsThatWouldMoveAJump) {
  const Abbruchfall faelle[] = {
      {"Ziel fehlt", {"G0 X0", "G29 N99", "M30"}, "Abbruch: Sprungziel N99 nicht gefunden.", 1},
      {"GOTO-Ziel fehlt", {"GOTO 7", "M30"}, "Abbruch: Sprungziel N7 nicht gefunden.", 0},
      {"N ohne G23/G29",
       {"N5 G0 X0", "G1 X1 N5", "M30"},
       "Sprungadresse N5 benötigt G-Befehl (G23 bzw G29)",
       1},
      {"Marke doppelt",
       {"N5 G0 X0", "N5 G1 X1", "G29 N5", "M30"},
       "Sprungziel N5 existiert mehrfach.",
       2},
      {"GOTO-Marke doppelt",
       {"N5 G0 X0", "N5 G1 X1", "GOTO 5", "M30"},
       "Sprungziel N5 existiert mehrmals!!",
       2},
      // A local call's label is not rewritten: renumbering would move it.
      {"lokaler Aufruf",
       {"M97 P3", "M30", "N3 G0 X1", "M99"},
       "Abbruch: Der Sprung in Zeile 1 würde nach dem Nummerieren eine andere Zeile treffen. "
       "Das Programm bleibt unverändert.",
       0},
  };
  for (const Abbruchfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Every case renumbers with step 10. A refusal must return no lines at all, so the caller
    // keeps the program unchanged.
    const FormatErgebnis e = f.Formatieren(fall.programm, Nummern(10));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.zeilen.empty());
    EXPECT_EQ(e.meldung, fall.meldung);
    EXPECT_EQ(e.zeile, fall.zeile);
  }
}

// A third address on G23 does not stop formatting. It is only reported, with zeile 3 being the
// index of the G23 line.
TEST_F(FormatierungTest, ThirdJumpAddressIsOnlyANote) {
  const FormatErgebnis e =
      f.Formatieren({"N1 G0 X0", "N2 G1 X1", "N3 G1 X2", "G23 N1 N2 N3", "M30"}, Nummern(1));
  EXPECT_TRUE(e.ok);
  EXPECT_EQ(e.meldung, "3.Sprungadresse N3 ist überflüssig!");
  EXPECT_EQ(e.zeile, 3);
  // With step 1 the labels N1..N3 keep their numbers, so only the G23 line gains N4 and its
  // addresses stay as written.
  EXPECT_EQ(e.zeilen[3], "N4 G23 N1 N2 N3");
}

TEST_F(FormatierungTest, LongLinesAndManyLinesStayWhole) {
  const std::string lang = "G1 X1" + std::string(10000, ' ') + "Y2 ;" + std::string(10000, 'k');
  const FormatErgebnis e = f.Formatieren({lang, "M30"}, Nummern(10));
  ASSERT_TRUE(e.ok);
  // The 10000 blanks collapse into a single separator, while the 10000-character comment survives
  // whole.
  EXPECT_TRUE(e.zeilen[0] == "N10 G1 X1 Y2;" + std::string(10000, 'k'));

  Zeilen viele(100000, "G1 X1");
  viele[99999] = "GOTO 1";
  viele[5] = "N1 G0 X0";
  const FormatErgebnis v = f.Formatieren(viele, Nummern(10));
  ASSERT_TRUE(v.ok) << v.meldung;
  // N1 sits on the sixth line, so with step 10 it becomes N60. The GOTO on the last line becomes
  // N1000000 GOTO60, which needs numbers of seven digits across 100000 lines.
  EXPECT_EQ(v.zeilen[5], "N60 G0 X0");
  EXPECT_EQ(v.zeilen[99999], "N1000000 GOTO60");
}

}  // namespace
}  // namespace tessaro::test
