/*
 * Tests Meldungen, which records block errors, run errors and warnings together with their
 * location, and shows them through the dialogs of lauf.quelle. The cases fix how reports combine:
 * the first location is kept, a second distinct text is joined with "\r", repeated text is not
 * shown twice, and overlong text is cut to 115 characters by removing its middle. A run error
 * outranks warnings, and showing an error clears it.
 */
#include <gtest/gtest.h>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

class MeldungenTest : public ::testing::Test {
 protected:
  // The fixture program gives a dialog real lines to quote; index 1 is "G1 Y10".
  Lauf lauf{{"G1 X10", "G1 Y10", "M30"}};
  Steuerung& st = *lauf.st;
  Meldungen& m = st.meldungen;
};

TEST_F(MeldungenTest, CatalogueHoldsItsTextsExactly) {
  EXPECT_EQ(Katalog(7), "Simulation abgebrochen!");
  // A fault of the program itself goes to those who can mend it.
  EXPECT_EQ(Katalog(126),
            "Software-Fehler: Melde bitte diesen Fehler samt .NC5-Datei den Entwicklern von "
            "Tessaro5. Danke!");
  EXPECT_EQ(Katalog(163), "Sich widersprechende G-Befehle! \rMehrere Befehlszeilen verwenden!");
  EXPECT_EQ(Katalog(169), "\"While-Do-Befehl benötigt \"D+O\",\r(O wie Otto, NICHT O wie Null)");
  EXPECT_EQ(Katalog(170), "Abruptes Dateiende!  M30 fehlt.");
  // Numbers past the last entry, including KatalogGroesse itself, yield an empty text.
  EXPECT_EQ(Katalog(171), "");
  EXPECT_EQ(Katalog(KatalogGroesse), "");
}

TEST_F(MeldungenTest, KeepsTwoMessagesAtTheFirstLocation) {
  m.MeldeFehlerAn(0, 1, "erste");
  m.MeldeFehlerAn(0, 2, "zweite");
  m.MeldeFehlerAn(0, 0, "dritte");
  EXPECT_EQ(m.SatzFehler().text, "erste\rzweite");
  EXPECT_EQ(m.SatzFehler().zeile, 1);
}

TEST_F(MeldungenTest, SameMessageTwiceIsShownOnce) {
  m.MeldeFehlerAn(0, 1, "gleich");
  m.MeldeFehlerAn(0, 1, "gleich");
  // The repeated "gleich" adds nothing, and "andere" after it is not added either.
  m.MeldeFehlerAn(0, 1, "andere");
  EXPECT_EQ(m.SatzFehler().text, "gleich");
}

TEST_F(MeldungenTest, OverlongMessagesLoseTheirMiddle) {
  std::string lang;
  // 130 letters: the first 65 are kept, plus the last 50 (indexes 80..129), giving 115.
  for (int i = 0; i < 130; ++i) lang += static_cast<char>('a' + i % 26);
  m.MeldeFehlerAn(0, 0, lang);
  const std::string& t = m.SatzFehler().text;
  ASSERT_EQ(t.size(), 115u);
  EXPECT_EQ(t.substr(0, 65), lang.substr(0, 65));
  EXPECT_EQ(t.substr(65), lang.substr(80));
}

TEST_F(MeldungenTest, ShorteningCountsCharactersNotBytes) {
  std::string lang;
  // Each "ä" takes two bytes in UTF-8. Counting characters keeps 115 whole characters and never
  // splits one.
  for (int i = 0; i < 130; ++i) lang += "ä";
  m.MeldeFehlerAn(0, 0, lang);
  std::string erwartet;
  for (int i = 0; i < 115; ++i) erwartet += "ä";
  EXPECT_EQ(m.SatzFehler().text, erwartet);
}

TEST_F(MeldungenTest, OnlyTheFirstWarningAndNoneAfterARunError) {
  m.MeldeHinweis(0, 1, "erster");
  m.MeldeHinweis(0, 2, "zweiter");
  EXPECT_EQ(m.HinweisText(), "erster");
  m.FehlerZuruecksetzen();
  // After a run error, a new warning is not recorded. The run error takes its line from
  // SetzeLaufOrt, not from the warnings.
  m.SetzeLaufOrt(0, 2);
  m.MeldeLaufFehler("Lauf");
  m.MeldeHinweis(0, 1, "danach");
  EXPECT_FALSE(m.HinweisGesetzt());
  EXPECT_EQ(m.LaufFehler().zeile, 2);
}

TEST_F(MeldungenTest, BlockErrorBecomesTheRunError) {
  m.MeldeFehlerAn(0, 1, "Satz");
  // The pending block error is copied as the run error, with both its text and its line.
  m.UebernimmSatzFehler();
  EXPECT_TRUE(m.LaufFehlerGesetzt());
  EXPECT_EQ(m.LaufFehler().text, "Satz");
  EXPECT_EQ(m.LaufFehler().zeile, 1);
}

TEST_F(MeldungenTest, ErrorDialogNamesTheProgramLine) {
  m.MeldeFehlerAn(0, 1, "Fehler A");
  m.ZeigeSatzFehler();
  ASSERT_TRUE(lauf.quelle.fehler);
  EXPECT_EQ(lauf.quelle.fehler->titel, "Fehlermeldung:");
  // The dialog quotes the program line at the error's index 1, and showing it clears the block
  // error.
  EXPECT_EQ(lauf.quelle.fehler->dialogtext,
            "Fehler A\r\n\r\n----------------- in Befehlszeile: -----------------\r\nG1 Y10");
  EXPECT_FALSE(m.SatzFehlerGesetzt());
}

TEST_F(MeldungenTest, UserStopEndsWithoutDialog) {
  // The stop text is shown without any dialog, and the run error is still cleared.
  m.MeldeLaufFehler(Katalog(7));
  m.ZeigeLaufFehler();
  EXPECT_FALSE(lauf.quelle.fehler);
  EXPECT_FALSE(m.LaufFehlerGesetzt());
}

TEST_F(MeldungenTest, WarningFollowedByRunErrorShowsOnlyTheError) {
  // A pending warning is not shown once a run error is shown.
  m.MeldeHinweis(0, 0, "Hinweis");
  m.MeldeLaufFehler("Kollision");
  m.ZeigeLaufFehler();
  EXPECT_TRUE(lauf.quelle.fehler);
  EXPECT_FALSE(lauf.quelle.hinweis);
}

}  // namespace
}  // namespace tessaro::test
