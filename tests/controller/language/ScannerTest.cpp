/*
 * Tests the scanner's block handling. SatzNormieren removes blanks and comments, upper-cases,
 * turns decimal commas into points and reorders some words, setting an error for malformed words.
 * WertNehmen removes one address with its value from a block and returns the value. Further
 * helpers read whole numbers and number texts, and find addresses. Each case resets the messages
 * first, so an error from one case cannot show up in the next.
 */
#include <gtest/gtest.h>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

class ScannerTest : public ::testing::Test {
 protected:
  Lauf lauf{{"M30"}};
  Steuerung& st = *lauf.st;
  // Turns "\r" into "|", so two-part messages compare as a single line.
  std::string Fehler() const {
    std::string t = st.meldungen.SatzFehler().text;
    for (char& c : t)
      if (c == '\r') c = '|';
    return t;
  }
};

struct Normierung {
  // Input line, expected normalised text and expected error text, where empty means none.
  std::string zeile, text, fehler;
};

TEST_F(ScannerTest, NormalisesLinesAndReportsMalformedWords) {
  // A line of only blanks keeps one blank, but a comment-only line becomes empty. A blank survives
  // only after THEN. A lone X is an error, yet G66 X Y is accepted. A number standing after a
  // word, as in X10 5, is reported.
  const Normierung faelle[] = {
      {"n10 g1 x10,5 ;Kontur", "N10G1X10.5", ""},
      {"x10", "X10", ""},
      {"   ", " ", ""},
      {";nur Kommentar", "", ""},
      {"%", "", ""},
      {"X", "X", Katalog(35)},
      {"N10 ;abc", "N10", ""},
      {"X;abc", "X", ""},
      {"X10 5", "X10", "5" + Katalog(18)},
      {"X10" + std::string(40, ' ') + "5", "X10", "5" + Katalog(18)},
      {"G1 X" + std::string(40, ' ') + "Y5", "G1X", "X" + Katalog(19)},
      {"G1" + std::string(40, '\x1b') + "X" + std::string(40, ' ') + "Y", "G1X", "X" + Katalog(19)},
      {"G1 X Y", "G1X", "X" + Katalog(19)},
      {"G66 X Y", "G66XY", ""},
      {"G1 X10 // Rest", "G1X10", ""},
      {"X = ( P1 + 2 )", "X=(P1+2)", ""},
      {"10 X5", "10X5", Katalog(73)},
      {"IF (P1 EQ 1) THEN G1 X10", "IF(P1EQ1)THENG1 X10", ""},
      {"GOTO N10", "GOTO", "GOTO" + Katalog(19)},
      {"G90 G1 G54 X5", "G90G1G54X5", ""},
      {"X5 G1 N10 G90", "G90G1X5N10", ""},
      {"G1 G0 X5", "G1G0X5", "Sich widersprechende G-Befehle! |Mehrere Befehlszeilen verwenden!"},
      {"G46 G41 X5", "G41G46X5", "G46 ist nicht bei G41 erlaubt."},
      {"G47 X5", "G47X5", "G47" + Katalog(164)},
      {"G41 G47 R5 X5", "G41G47R5X5", ""},
  };
  for (const auto& f : faelle) {
    st.meldungen.FehlerZuruecksetzen();
    std::string z = f.zeile;
    st.scanner.SatzNormieren(z);
    EXPECT_EQ(z, f.text) << f.zeile;
    EXPECT_EQ(Fehler(), f.fehler) << f.zeile;
  }
}

struct Wertnahme {
  // Address, block, returned value, block left afterwards, and expected error.
  std::string adresse, satz, wert, rest, fehler;
};

TEST_F(ScannerTest, TakesWordValuesOutOfTheBlock) {
  // AS30 holds address AS, not S. For X10X20 the later X is taken and X10 stays. Brackets are
  // evaluated: X=(2*3) gives 6 and X-(2+3) gives -5. N010 keeps its zero as text. A missing
  // address returns KeinWert and leaves the block untouched.
  const Wertnahme faelle[] = {
      {"A", "AS30A45", "45", "AS30", ""},
      {"X", "G1X10.5Y3", "10.5", "G1Y3", ""},
      {"X", "X10X20", "20", "X10", ""},
      {"Y", "X10", KeinWert, "X10", ""},
      {"X", "X=(2*3)Y1", "6", "Y1", ""},
      {"X", "X-(2+3)", "-5", "", ""},
      {"X", "X=5", KeinWert, "5", "X= ...   benötigt math. Klammer: ("},
      {"X", "Y1X=", KeinWert, "Y1X=", "X= ... Wert fehlt."},
      {"X", "Y1X", KeinWert, "Y1", "X" + Katalog(16)},
      {"X", "X1.2.3", KeinWert, "1.2.3", "1.2.3 <--fehlerhafter Zahlenwert der Koordinate: X"},
      {"X", "X=(1+2", KeinWert, "", Katalog(131)},
      {"N", "N010G1", "010", "G1", ""},
      {"S", "AS30", KeinWert, "AS30", ""},
  };
  for (const auto& f : faelle) {
    st.meldungen.FehlerZuruecksetzen();
    std::string satz = f.satz;
    EXPECT_EQ(st.scanner.WertNehmen(f.adresse, satz), f.wert) << f.adresse << " in " << f.satz;
    EXPECT_EQ(satz, f.rest) << f.adresse << " in " << f.satz;
    EXPECT_EQ(Fehler(), f.fehler) << f.adresse << " in " << f.satz;
  }
}

TEST_F(ScannerTest, ParameterReferencesInAddresses) {
  std::string zuweisung = "P12=7";
  st.parameter.Zuweisung(zuweisung);
  struct Fall {
    std::string satz, wert, fehler;
  } faelle[] = {
      {"Y=P12", "7", ""},
      {"Y-P12", "-7", ""},
      {"Y=P3", "0", "P3" + Katalog(127)},
      {"Y=P0", KeinWert, ""},
      {"Y=P10000", KeinWert, ""},
  };
  for (const auto& f : faelle) {
    st.meldungen.FehlerZuruecksetzen();
    std::string satz = f.satz;
    EXPECT_EQ(st.scanner.WertNehmen("Y", satz), f.wert) << f.satz;
    EXPECT_EQ(Fehler(), f.fehler) << f.satz;
  }
}

TEST_F(ScannerTest, WholeNumbersAndNumberTexts) {
  EXPECT_EQ(st.scanner.GanzZahl("2"), 2);
  EXPECT_EQ(Fehler(), "");
  // A fraction gives 0 and an error that stays until it is reset, which is why the reset comes
  // before the next call.
  EXPECT_EQ(st.scanner.GanzZahl("2.5"), 0);
  EXPECT_EQ(Fehler(), "2.5-Wert ist keine ganze Zahl.");
  st.meldungen.FehlerZuruecksetzen();
  EXPECT_EQ(st.scanner.GanzZahl(KeinWert), 0);
  // The leading control character of a stored message is dropped.
  EXPECT_EQ(Fehler(), " <--Wert ist keine Zahl.|Anzahl angeben.");
  st.meldungen.FehlerZuruecksetzen();
  EXPECT_DOUBLE_EQ(st.scanner.ZahlWert("10,5"), 10.5);
  EXPECT_DOUBLE_EQ(st.scanner.ZahlWert("1E-5"), 1e-5);
  EXPECT_DOUBLE_EQ(st.scanner.ZahlWert(KeinWert), 0.0);
  // The misplaced minus is dropped, so 1-2 reads as 12 and an error is set.
  EXPECT_DOUBLE_EQ(st.scanner.ZahlWert("1-2"), 12.0);
  EXPECT_EQ(Fehler(), "Minus-Zeichen falsch!");
}

TEST_F(ScannerTest, AddressesCountOnlyAsWholeWordsOutsideBrackets) {
  // An address counts only as a whole word outside brackets. S inside AS does not match, and the X
  // in Y=(X+1) is part of a formula.
  EXPECT_TRUE(st.scanner.HatAdresse("AS", "G1AS30"));
  EXPECT_FALSE(st.scanner.HatAdresse("S", "G1AS30"));
  EXPECT_FALSE(st.scanner.HatAdresse("X", "Y=(X+1)"));
  EXPECT_TRUE(st.scanner.HatAdresse("X", "(P1)X5"));
  EXPECT_EQ(st.scanner.ErstesWort("GOTO10"), "GOTO");
  // An assignment such as P1=5 has no leading word.
  EXPECT_EQ(st.scanner.ErstesWort("P1=5"), "");
  EXPECT_TRUE(st.scanner.KoordinateVorn("Y20"));
  // Two-letter addresses such as RN also count as a coordinate at the front of a block.
  EXPECT_TRUE(st.scanner.KoordinateVorn("RN5AS30"));
  EXPECT_FALSE(st.scanner.KoordinateVorn("M3"));
}

}  // namespace
}  // namespace tessaro::test
