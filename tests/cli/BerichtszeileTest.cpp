/*
 * Checks that ZeileVerpacken and ZeileAuspacken return a Berichtszeile field by field, both with
 * and without the optional window size and comparison. It also checks that no cut-off or padded
 * byte string parses. Beispiel fills awkward values: a carriage return and an umlaut in the
 * message, 0.1 + 0.2, and a tool with an empty type and diameter 0.
 */
#include <gtest/gtest.h>

#include "cli/Berichtszeile.h"

namespace {

using tessaro::Berichtszeile;
using tessaro::ZeileAuspacken;
using tessaro::ZeileVerpacken;

// A row with all fields set except bildOben, vergleich and bildVergleich, which must come back
// empty.
Berichtszeile Beispiel() {
  Berichtszeile z;
  z.programm = "anna/GUT.NC5";
  // 0.1 + 0.2 is 0.30000000000000004 in double, so the exact EXPECT_EQ on zeit fails if the number
  // crosses as a rounded decimal.
  z.ergebnis = {"collision",          "Werkzeug kollidiert\ram Werkstück.",
                "anna/UP12.NC6",      3,
                "N30 G0 Z70 ; 12:34", 0.1 + 0.2,
                "0  min 3   s",       {}};
  // The second tool has an empty type and a zero diameter, so empty and zero values must survive
  // too.
  z.werkzeuge = {{2, "Bohrer", 6.8}, {7, "", 0}};
  z.unterprogramme = {"anna/UP12.NC6"};
  z.bildSchraeg = "bilder/001_GUT_schraeg.png";
  z.groesse = tessaro::Fenstergroesse::Winzig;
  return z;
}

// A row crosses from the worker to the report unchanged, numbers to the last bit.
TEST(BerichtszeileTest, ARowComesBackAsItWent) {
  const Berichtszeile z = Beispiel();
  Berichtszeile zurueck;
  // ASSERT: after a failed parse, none of the field checks below would mean anything.
  ASSERT_TRUE(ZeileAuspacken(ZeileVerpacken(z), zurueck));
  EXPECT_EQ(zurueck.programm, z.programm);
  EXPECT_EQ(zurueck.ergebnis.meldung, z.ergebnis.meldung);
  EXPECT_EQ(zurueck.ergebnis.datei, z.ergebnis.datei);
  EXPECT_EQ(zurueck.ergebnis.zeile, z.ergebnis.zeile);
  EXPECT_EQ(zurueck.ergebnis.quelltext, z.ergebnis.quelltext);
  EXPECT_EQ(zurueck.ergebnis.zeit, z.ergebnis.zeit);
  EXPECT_EQ(zurueck.ergebnis.zeittext, z.ergebnis.zeittext);
  ASSERT_EQ(zurueck.werkzeuge.size(), 2u);
  EXPECT_EQ(zurueck.werkzeuge[0].durchmesser, 6.8);
  EXPECT_EQ(zurueck.werkzeuge[1].typ, "");
  EXPECT_EQ(zurueck.unterprogramme, z.unterprogramme);
  EXPECT_EQ(zurueck.bildSchraeg, z.bildSchraeg);
  // Never set in Beispiel; the unpacked row must not keep a value from anywhere else.
  EXPECT_EQ(zurueck.bildOben, "");
  EXPECT_FALSE(zurueck.vergleich);
  EXPECT_EQ(zurueck.groesse, z.groesse);
  Berichtszeile ohne = z;
  // With the window size cleared, the packed row must come back with no size, not with a default
  // one.
  ohne.groesse.reset();
  ASSERT_TRUE(ZeileAuspacken(ZeileVerpacken(ohne), zurueck));
  EXPECT_FALSE(zurueck.groesse);
}

// The comparison of a row, with a verdict or without one, crosses as well.
TEST(BerichtszeileTest, TheComparisonComesBackAsItWent) {
  // Both shapes of Vergleichsausgang: with a Teilevergleich, and without one while rohteilWeichtAb
  // is true.
  for (const bool mitUrteil : {true, false}) {
    Berichtszeile z = Beispiel();
    // 0.1 / 3 and 1.0 / 7 have no exact binary form, so equality below only holds if all bits
    // cross.
    tessaro::Vergleichsausgang v{{}, !mitUrteil, 0.1 / 3, 1.0 / 7, "0  min 8   s"};
    if (mitUrteil)
      v.vergleich = tessaro::Teilevergleich{tessaro::Urteil::Nacharbeit, 0, 1234567, 0, 2.0 / 3};
    z.vergleich = v;
    z.bildVergleich = "bilder/001_GUT_vergleich.png";
    Berichtszeile zurueck;
    ASSERT_TRUE(ZeileAuspacken(ZeileVerpacken(z), zurueck));
    ASSERT_TRUE(zurueck.vergleich);
    const tessaro::Vergleichsausgang& w = *zurueck.vergleich;
    EXPECT_EQ(w.rohteilWeichtAb, !mitUrteil);
    EXPECT_EQ(w.toleranzMm, v.toleranzMm);
    EXPECT_EQ(w.musterZeit, v.musterZeit);
    EXPECT_EQ(w.musterZeittext, v.musterZeittext);
    ASSERT_EQ(w.vergleich.has_value(), mitUrteil);
    if (mitUrteil) {
      EXPECT_EQ(w.vergleich->urteil, tessaro::Urteil::Nacharbeit);
      EXPECT_EQ(w.vergleich->restVoxel, 1234567);
      EXPECT_EQ(w.vergleich->restMm3, 2.0 / 3);
    }
    EXPECT_EQ(zurueck.bildVergleich, z.bildVergleich);
  }
}

// A worker that died half-way through its answer leaves no row.
TEST(BerichtszeileTest, CutOrPaddedBytesAreNoRow) {
  const std::string b = ZeileVerpacken(Beispiel());
  Berichtszeile z;
  // Every prefix, from the empty string to all bytes but the last, must fail to parse.
  for (std::size_t n = 0; n < b.size(); ++n) EXPECT_FALSE(ZeileAuspacken(b.substr(0, n), z)) << n;
  // A complete row followed by extra bytes must fail as well.
  EXPECT_FALSE(ZeileAuspacken(b + "0:", z));
  // A short made-up input must fail as well.
  EXPECT_FALSE(ZeileAuspacken("1:x99999999999:", z));
}

}  // namespace
