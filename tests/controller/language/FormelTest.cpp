/*
 * Tests FormelAuswerten on formulas: precedence and grouping, functions working in degrees, and
 * the exact message each malformed or non-finite formula sets. Each case first clears the
 * messages, so every case starts without a block error.
 */
#include <gtest/gtest.h>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

struct Formelfall {
  std::string formel;
  double wert;
  // When fehler is set, the value is not compared, except for the empty formula.
  std::string fehler;  // empty: no error
};

class FormelTest : public ::testing::Test {
 protected:
  Lauf lauf{{"M30"}};
  Steuerung& st = *lauf.st;
};

TEST_F(FormelTest, EvaluatesLikeThePocketCalculator) {
  std::string p1 = "P1=2", p2 = "P2=4";
  st.parameter.Zuweisung(p1);
  st.parameter.Zuweisung(p2);
  // 10-4-3 = (10-4)-3 = 3 and 12/3/2 = (12/3)/2 = 2 fix grouping from the left. ROUND sends halves
  // to the even neighbour (2.5→2, 3.5→4), INT(-2.7) cuts toward zero, and MOD(-7&3) keeps the sign
  // of the first argument. "&" separates the arguments of a function.
  const Formelfall faelle[] = {
      {"2+3*4", 14, ""},
      {"(2+3)*4", 20, ""},
      {"10-4-3", 3, ""},
      {"2*3^2", 18, ""},
      {"12/3/2", 2, ""},
      {"SIN(30)", 0.5, ""},
      {"ATAN2(1&1)", 45, ""},
      {"ATAN2(-1&-1)", 45, ""},
      {"MOD(7&3)", 1, ""},
      {"MOD(-7&3)", -1, ""},
      {"ROUND(2.5)", 2, ""},
      {"ROUND(3.5)", 4, ""},
      {"INT(-2.7)", -2, ""},
      {"P1*(2+3)", 10, ""},
      {"-P2", -4, ""},
      {"-(2+3)", -5, ""},
      {"SQRT(P2)+1", 3, ""},
      {"SIN(30)*COS(60)", 0.25, ""},
      {"ABS(-3)-1", 2, ""},
      {"1.5E1", 15, ""},
      {"", 0.001, "leere Formel"},
      {"ASIN(1)", KeinFormelwert, "ASIN-Argument darf nur zwischen -1 bis +1 liegen."},
      {"2^(1+1)", KeinFormelwert, "Formel ist math. falsch."},
      {"ATAN2(1,2)", KeinFormelwert,
       "ATAN2 benötigt 2 Argumente, die durch & getrennt sein müssen. (Kein Leerzeichen "
       "verwenden!)"},
      {"1/(2-2)", KeinFormelwert, "Formel liefert Division durch Null!"},
      {"(1+2", KeinFormelwert, "Ungleiche Anzahl der Klammern \"(..)\" im math. Ausdruck."},
      {"1+2)", KeinFormelwert, "Falsche \")\" im math. Ausdruck: 1+2)"},
      {"MOD(5&0)", KeinFormelwert, "2. MOD-Argument darf nicht Null sein."},
      {"SQRT(-1)", KeinFormelwert, "SQRT-Argument darf nicht negativ sein."},
      {"2*Q", KeinFormelwert, "Q <-Zeichen kann nicht ausgewertet werden.?  (..)"},
      {"1E300*1E300", KeinFormelwert, "Formel liefert keinen endlichen Zahlenwert."},
  };
  for (const auto& f : faelle) {
    st.meldungen.FehlerZuruecksetzen();
    const double v = st.formel.FormelAuswerten(f.formel);
    EXPECT_EQ(st.meldungen.SatzFehler().text, f.fehler) << f.formel;
    // The empty formula sets an error but still returns 0.001, so its value is checked too.
    if (f.fehler.empty() || f.formel.empty()) {
      EXPECT_NEAR(v, f.wert, 1e-12) << f.formel;
    }
  }
}

TEST_F(FormelTest, UndefinedParameterIsOnlyAWarningAndReadsZero) {
  // P3 was never assigned, so it reads as 0 and P3+1 gives 1.
  EXPECT_DOUBLE_EQ(st.formel.FormelAuswerten("P3+1"), 1.0);
  EXPECT_FALSE(st.meldungen.SatzFehlerGesetzt());
  EXPECT_EQ(st.meldungen.HinweisText(), "P3" + Katalog(127));
}

TEST_F(FormelTest, HostileNestingEndsWithAMessage) {
  std::string tief(5000, '(');
  tief += "1";
  tief += std::string(5000, ')');
  // Two 5000-deep bracket nests must end with a block error being set.
  st.formel.FormelAuswerten(tief + "+" + tief);
  EXPECT_TRUE(st.meldungen.SatzFehlerGesetzt());
}

}  // namespace
}  // namespace tessaro::test
