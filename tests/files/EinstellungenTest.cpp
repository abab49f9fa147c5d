/*
 * Tests the settings file in both directions. Writing gives one [Editor_Font] section with every
 * key in a fixed order, default values and CRLF endings. Reading accepts a byte order mark,
 * comment lines, a padded lower-case section header, keys in any case, blanks around '=', quoted
 * values and bare LF endings, and it keeps the default for any value it cannot use. Written paths
 * come back unchanged, and the list of recent files moves its entries as files are added or
 * removed.
 */
#include <gtest/gtest.h>

#include "files/Einstellungen.h"

namespace tessaro {
namespace {

TEST(Einstellungen, SchreibtAlleSchluesselInIhrerReihenfolge) {
  Einstellungen e;
  e.lFile[0] = "/home/lea/Teile/Ä 1.NC5";
  // The expected text shows the defaults, and the non-ASCII path bytes are written as they are.
  EXPECT_EQ(EinstellungenSchreiben(e),
            "[Editor_Font]\r\nName=Arial\r\nCharSet=1\r\nColor=0\r\nSize=12\r\nStyle=0\r\n"
            "TsrTop=50\r\nTsrHeight=500\r\nTsrLeft=20\r\nTsrWidth=820\r\n"
            "TsrSTop=121\r\nTsrSHeight=800\r\nTsrSLeft=200\r\nTsrSWidth=1030\r\n"
            "lFile1=/home/lea/Teile/Ä 1.NC5\r\nlFile2=\r\nlFile3=\r\nlFile4=\r\nlFile5=\r\n"
            "lFile6=\r\n\r\n");
}

TEST(Einstellungen, LiestDateienAndererSchreiber) {
  const std::string fremd =
      "\xEF\xBB\xBF; von Hand bearbeitet\r\n"
      "[Anderes]\r\nSize=30\r\n"
      "  [ editor_font ]  \r\n"
      "lfile2 = \"/tmp/mit Blank.NC6\"\r\n"
      "# Kommentar\r\n"
      "TsrWidth=1000\r\n"
      "Name = DejaVu Sans Mono \r\n"
      "kaputte Zeile ohne Gleichheitszeichen\r\n"
      "Size=14\n"
      "Style=3\r\n";
  Einstellungen e;
  EinstellungenLesen(fremd, e);
  // The trailing blank after the font name is dropped when read.
  EXPECT_EQ(e.Name, "DejaVu Sans Mono");
  // This line ends in a bare LF, and it is still read.
  EXPECT_EQ(e.Size, 14);
  EXPECT_EQ(e.Style, 3);
  EXPECT_EQ(e.haupt.Width, 1000);
  EXPECT_EQ(e.haupt.Height, 500);  // missing key: value held
  // The key lfile2 matches lFile2, and the quotes around the value are removed.
  EXPECT_EQ(e.lFile[1], "/tmp/mit Blank.NC6");
  // lFile1 was never given, so it keeps its empty default.
  EXPECT_EQ(e.lFile[0], "");
}

TEST(Einstellungen, UnsinnigeWerteBehaltenDieVorgabe) {
  // Covers a non-number, an empty value, zero, overflow, a trailing unit, negatives, a height
  // below the limit, a style out of range and an empty name.
  const std::string muell[] = {"Size=zwölf", "Size=",   "Size=0",        "Size=99999999999999",
                               "Size=12pt",  "Size=-3", "TsrWidth=-500", "TsrHeight=5",
                               "Style=255",  "Name="};
  for (const auto& zeile : muell) {
    Einstellungen e;
    // Each file also carries TsrWidth=abc, so every pass checks two bad values against a freshly
    // built default.
    EinstellungenLesen("[Editor_Font]\n" + zeile + "\nTsrWidth=abc\n", e);
    const Einstellungen vorgabe;
    EXPECT_EQ(e.Size, vorgabe.Size) << zeile;
    EXPECT_EQ(e.Name, vorgabe.Name) << zeile;
    EXPECT_EQ(e.Style, vorgabe.Style) << zeile;
    EXPECT_EQ(e.haupt.Width, vorgabe.haupt.Width) << zeile;
    EXPECT_EQ(e.haupt.Height, vorgabe.haupt.Height) << zeile;
  }
}

// File names may begin or end with blanks or quotes; the next start opens the same file.
TEST(Einstellungen, PfadeKommenUnveraendertZurueck) {
  Einstellungen e;
  e.Name = " Schrift ";
  // Reading trims blanks and strips quotes, so these slots only compare equal if the written form
  // sets them apart from that padding.
  e.lFile = {" /tmp/vorn.NC5", "/tmp/hinten.NC5 ", "\"/tmp/Anführung.NC5\"", "'x'", "\"", "a=b"};
  Einstellungen wieder;
  EinstellungenLesen(EinstellungenSchreiben(e), wieder);
  EXPECT_EQ(wieder.Name, e.Name);
  EXPECT_EQ(wieder.lFile, e.lFile);
}

TEST(Einstellungen, LetzteDateienRueckenNach) {
  using Slots = std::array<std::string, 6>;
  struct Fall {
    const char* name;
    Slots vorher;
    const char* neu;  // added; nullptr: slot 3 removed instead
    Slots nachher;
  };
  // Slots count from 1: "Slot 4" holds "d", and removing 3 drops "c" and moves the later entries
  // up, leaving an empty last slot.
  const Fall faelle[] = {
      {"vorhandener Pfad aus Slot 4 nach vorn",
       {"a", "b", "c", "d", "e", "f"},
       "d",
       {"d", "a", "b", "c", "e", "f"}},
      {"siebter Pfad verdrängt den ältesten",
       {"a", "b", "c", "d", "e", "f"},
       "g",
       {"g", "a", "b", "c", "d", "e"}},
      {"in leere Liste", {}, "a", {"a", "", "", "", "", ""}},
      {"schon vorn", {"a", "b"}, "a", {"a", "b", "", "", "", ""}},
      {"Slot 3 entfernt", {"a", "b", "c", "d", "e", "f"}, nullptr, {"a", "b", "d", "e", "f", ""}},
  };
  for (const auto& f : faelle) {
    Einstellungen e;
    e.lFile = f.vorher;
    if (f.neu)
      e.LetzteDateiHinzufuegen(f.neu);
    else
      e.LetzteDateiEntfernen(3);
    EXPECT_EQ(e.lFile, f.nachher) << f.name;
  }
}

}  // namespace
}  // namespace tessaro
