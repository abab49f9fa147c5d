/*
 * Tests the parameter view. ParameterListe lists defined parameters by ascending number, rounded
 * to four decimals with a decimal comma. ListenZeile finds the list line of a number, and
 * ParameterWaehlen sorts a marked editor text into kinds and reads its number.
 */
#include <gtest/gtest.h>

#include "controller/Zahlentexte.h"
#include "controller/language/Parameteranzeige.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

TEST(Parameteranzeige, ListsDefinedParametersRoundedToFourDecimals) {
  Lauf lauf{
      {"P7=2/3", "P0=0", "P5=1/3", "P50=-12,5", "P9999=1E6", "P8=1E20", "P9=-0.00001", "M30"}};
  lauf.Elemente(true);
  const std::vector<std::string> liste = ParameterListe(lauf.st->parameter, 'P');
  // Two header lines come first. Numbers are padded to four places, P9=-0.00001 rounds to 0, and
  // 1E20 is written out in full.
  const std::vector<std::string> erwartet = {
      "   Parameterliste: ", "",
      "P 0    = 0",          "P 5    = 0,3333",
      "P 7    = 0,6667",     "P 8    = 100000000000000000000",
      "P 9    = 0",          "P 50   = -12,5",
      "P 9999 = 1000000"};
  EXPECT_EQ(liste, erwartet);
  // Indexes count over the whole list, header included, and match the exact number, so P5 is at 3
  // and is not confused with P50.
  EXPECT_EQ(ListenZeile(liste, 'P', 5), 3);  // not the line of P50
  EXPECT_EQ(ListenZeile(liste, 'P', 50), 7);
  EXPECT_EQ(ListenZeile(liste, 'P', 6), -1);
  // Dezimaltext is not rounded to four places; it gives 15 decimals.
  EXPECT_EQ(Dezimaltext(lauf.st->parameter.Wert(5)), "0,333333333333333");
}

TEST(Parameteranzeige, ReadsTheParameterMarkedInTheEditor) {
  struct Fall {
    std::string auswahl;
    ParameterWahl::Art art;
    std::string rest;
    int nummer;
  };
  // P12=5 is Fehlerhaft because the text after P is not digits only. Leading zeros stay in rest
  // but read as 12. A 21-digit text is still a Nummer, but nummer is -1.
  const Fall faelle[] = {
      {"", ParameterWahl::Leer, "", -1},
      {"X=P12", ParameterWahl::Nummer, "12", 12},
      {"G1 X=P3 Y5", ParameterWahl::Nummer, "3", 3},
      {"P", ParameterWahl::ZuKurz, "", -1},
      {"X10", ParameterWahl::KeinParameter, "", -1},
      {"P12=5", ParameterWahl::Fehlerhaft, "12=5", -1},
      {"P00012", ParameterWahl::Nummer, "00012", 12},
      {"P123456789012345678901", ParameterWahl::Nummer, "123456789012345678901", -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.auswahl);
    const ParameterWahl w = ParameterWaehlen(f.auswahl, 'P');
    EXPECT_EQ(w.art, f.art);
    EXPECT_EQ(w.rest, f.rest);
    EXPECT_EQ(w.nummer, f.nummer);
  }
}

}  // namespace
}  // namespace tessaro::test
