/*
 * Tests the setup block: EinrichtblockSchreiben turns an Einrichtung into lines at fixed
 * positions, and EinrichtblockLesen reads them back, also from shorter older layouts and from an
 * old tool table, which it converts. A broken block is rejected and leaves the setup unchanged;
 * EinrichtblockUebernehmen then fails too and replaces the block with the one written from the
 * setup. Geaendert sets every field away from its default so a round trip shows each one, and
 * ErwarteGleich compares them field by field.
 */
#include <gtest/gtest.h>

#include "files/Einrichtblock.h"

namespace tessaro {
namespace {

// A setup with every field away from its default.
Einrichtung Geaendert() {
  Einrichtung e;
  e.rohteil.RohForm = 2;
  e.rohteil.Mass1 = "90";
  e.rohteil.Mass2 = "60";
  e.rohteil.Mass3 = "20";
  e.rohteil.Aussenkontur = {{"", "Höhe", "Durchmesser"}, {"1", "90", "60"}, {"2", "0", "40"}};
  e.rohteil.MitAussenkontur = true;
  e.Wechselpunkt = {"-50", "0", "200"};
  e.NullpunktZellen[3 * 8 + 1] = "12,5";
  e.dialekt = {";", "R", "[", "]", false};
  e.kinematik = {7, true, false, true};
  e.KollisionAn = false;
  e.Kollisionsfeinheit = 12;
  e.SimFenster = Fenstergroesse::Winzig;
  e.WkzDlgVorSimulation = true;
  // 22 rows instead of the default 20, so a reader that assumed a fixed row count would go wrong.
  e.Werkzeugtabelle.resize(22);
  e.Werkzeugtabelle[21][4] = "Planfräser";
  return e;
}

void ErwarteGleich(const Einrichtung& a, const Einrichtung& b, const char* fall) {
  EXPECT_EQ(a.rohteil.RohForm, b.rohteil.RohForm) << fall;
  EXPECT_EQ(a.rohteil.Mass1 + a.rohteil.Mass2 + a.rohteil.Mass3,
            b.rohteil.Mass1 + b.rohteil.Mass2 + b.rohteil.Mass3)
      << fall;
  EXPECT_EQ(a.rohteil.Aussenkontur, b.rohteil.Aussenkontur) << fall;
  EXPECT_EQ(a.rohteil.MitAussenkontur, b.rohteil.MitAussenkontur) << fall;
  EXPECT_EQ(a.Wechselpunkt, b.Wechselpunkt) << fall;
  EXPECT_EQ(a.NullpunktZellen, b.NullpunktZellen) << fall;
  EXPECT_EQ(a.dialekt.KommentarZeichen + a.dialekt.ParameterZeichen + a.dialekt.KlammerAuf +
                a.dialekt.KlammerZu,
            b.dialekt.KommentarZeichen + b.dialekt.ParameterZeichen + b.dialekt.KlammerAuf +
                b.dialekt.KlammerZu)
      << fall;
  EXPECT_EQ(a.dialekt.StrengPAL, b.dialekt.StrengPAL) << fall;
  EXPECT_EQ(a.kinematik.KinematikIndex, b.kinematik.KinematikIndex) << fall;
  EXPECT_EQ(a.kinematik.AInvers, b.kinematik.AInvers) << fall;
  EXPECT_EQ(a.kinematik.BInvers, b.kinematik.BInvers) << fall;
  EXPECT_EQ(a.kinematik.BCVertauscht, b.kinematik.BCVertauscht) << fall;
  EXPECT_EQ(a.KollisionAn, b.KollisionAn) << fall;
  EXPECT_EQ(a.Kollisionsfeinheit, b.Kollisionsfeinheit) << fall;
  EXPECT_EQ(a.SimFenster, b.SimFenster) << fall;
  EXPECT_EQ(a.WkzDlgVorSimulation, b.WkzDlgVorSimulation) << fall;
  EXPECT_EQ(a.Werkzeugtabelle, b.Werkzeugtabelle) << fall;
}

TEST(Einrichtblock, SchreibtDieZeilenDesAktuellenAufbaus) {
  const Einrichtung e = Geaendert();
  const auto b = EinrichtblockSchreiben(e);
  // Pairs of line index and expected text, one spot check per kind of field; the contour block
  // starts after "*#~" at 57 and its row count at 58, so "Höhe" at 60 is the second cell of the
  // first contour row.
  const std::pair<std::size_t, const char*> zeilen[] = {
      {0, "90"},        {5, "200"},       {31, "12,5"},     {46, "Hohlzylinder quer"},
      {47, ";"},        {48, "R"},        {51, "7"},        {52, "A_links"},
      {53, "B_rechts"}, {54, "BC_links"}, {55, "kein PAL"}, {56, "L_aus"},
      {57, "*#~"},      {58, "3"},        {60, "Höhe"},     {68, "Aussen_ja"},
      {69, "Nr."},
  };
  for (const auto& [i, text] : zeilen) EXPECT_EQ(b.at(i), text) << "Zeile " << i;
  // The tool table follows the contour part, the extra lines follow the table.
  const std::size_t ende = 69u + 22u * 13u;
  ASSERT_EQ(b.size(), ende + 4u);
  // "12" is the Kollisionsfeinheit and "WkzDlg_ein" the tool dialog switch set in Geaendert,
  // behind the marker line.
  EXPECT_EQ((std::vector<std::string>(b.begin() + ende, b.end())),
            (std::vector<std::string>{"*#+~", "12", "0", "WkzDlg_ein"}));
}

TEST(Einrichtblock, OhneZusatzwerteBleibtDerBlockWieFrueher) {
  // 20 tool rows of 13 cells after the contour part, nothing behind them.
  const auto b = EinrichtblockSchreiben(Einrichtung());
  // 59 fixed lines, a default contour of 4 rows of 3 cells, one line after it, and 20 rows of 13
  // cells: 332 lines, with no extra lines at the end.
  EXPECT_EQ(b.size(), 59u + 4u * 3u + 1u + 260u);
  EXPECT_EQ(b.back(), "");
}

TEST(Einrichtblock, ZusatzwerteStoerenDieWerkzeugtabelleNicht) {
  // A block of the layout before the extra lines reads with their defaults;
  // one with them keeps its tool table whole.
  Einrichtung alt = Geaendert();
  auto b = EinrichtblockSchreiben(alt);
  // Dropping the last four lines gives the layout without extra lines.
  b.resize(b.size() - 4);
  Einrichtung e = Geaendert();
  ASSERT_TRUE(EinrichtblockLesen(b, e));
  // Missing extra lines leave the value of the setup being read into, 12 from Geaendert, rather
  // than a default.
  EXPECT_EQ(e.Kollisionsfeinheit, 12);  // the setup in force keeps them
  EXPECT_EQ(e.Werkzeugtabelle.size(), 22u);
  Einrichtung frisch;
  ASSERT_TRUE(EinrichtblockLesen(EinrichtblockSchreiben(Geaendert()), frisch));
  EXPECT_EQ(frisch.Werkzeugtabelle.size(), 22u);
  EXPECT_EQ(frisch.SimFenster, Fenstergroesse::Winzig);
}

TEST(Einrichtblock, KonturhoeheFolgtDerLaengeDesRohres) {
  // Not stored: the contour spans the tube's length along its axis.
  const std::pair<int, double> faelle[] = {{1, 20}, {2, 90}, {3, 60}};
  for (const auto& [form, hoehe] : faelle) {
    Einrichtung v = Geaendert();
    v.rohteil.RohForm = form;
    Einrichtung e;
    ASSERT_TRUE(EinrichtblockLesen(EinrichtblockSchreiben(v), e));
    EXPECT_EQ(e.rohteil.KonturHoehe, hoehe) << form;
  }
}

TEST(Einrichtblock, LiestZurueckWasGeschriebenWurde) {
  const Einrichtung vorlage = Geaendert();
  Einrichtung gelesen;
  ASSERT_TRUE(EinrichtblockLesen(EinrichtblockSchreiben(vorlage), gelesen));
  ErwarteGleich(gelesen, vorlage, "Rundreise");
}

// The block of a setup, cut before line `bis`, with `rest` appended.
std::vector<std::string> AelterBlock(std::size_t bis, std::vector<std::string> rest) {
  auto b = EinrichtblockSchreiben(Geaendert());
  b.resize(bis);
  b.insert(b.end(), rest.begin(), rest.end());
  return b;
}

TEST(Einrichtblock, LiestAeltereAufbauten) {
  // The default table's header row; appending its 13 cells to a block gives a table of that row
  // alone.
  const Werkzeugzeile kopf = Einrichtung().Werkzeugtabelle[0];
  std::vector<std::string> werkzeuge(kopf.begin(), kopf.end());
  struct Fall {
    const char* name;
    std::vector<std::string> block;
    int kinematik;   // expected; the setup in force had 3
    bool strengPAL;  // in force: true
    bool aInvers;    // in force: false
  };
  auto mit = [&](std::vector<std::string> v) {
    v.insert(v.end(), werkzeuge.begin(), werkzeuge.end());
    return v;
  };
  const Fall faelle[] = {
      {"ohne Form- und Optionszeilen", AelterBlock(46, mit({})), 3, true, false},
      {"ohne Achsoptionen", AelterBlock(52, mit({})), 7, true, false},
      {"ohne PAL- und Kollisionszeile", AelterBlock(55, mit({})), 7, true, true},
  };
  for (const auto& f : faelle) {
    Einrichtung e;
    e.kinematik.KinematikIndex = 3;
    ASSERT_TRUE(EinrichtblockLesen(f.block, e)) << f.name;
    EXPECT_EQ(e.kinematik.KinematikIndex, f.kinematik) << f.name;
    EXPECT_EQ(e.dialekt.StrengPAL, f.strengPAL) << f.name;
    EXPECT_EQ(e.kinematik.AInvers, f.aInvers) << f.name;
    EXPECT_EQ(e.rohteil.Mass1, "90") << f.name;
    ASSERT_EQ(e.Werkzeugtabelle.size(), 1u) << f.name;
    EXPECT_EQ(e.Werkzeugtabelle[0], kopf) << f.name;
  }
}

TEST(Einrichtblock, WandeltDieAlteWerkzeugtabelleUm) {
  // 8 header lines, then tool 1 (type 3, d 10) and an unused tool 2.
  auto b = AelterBlock(57, {"Nr.",
                            "Typ",
                            "     Bezeichnung",
                            "d",
                            "Lng",
                            "VR",
                            "VL",
                            "Z",
                            "1",
                            "3",
                            "Schaftfräser",
                            "10",
                            "50",
                            "1",
                            "2",
                            "4",
                            "2",
                            "",
                            "x",
                            "x",
                            "x",
                            "x",
                            "x",
                            "x"});
  Einrichtung e;
  ASSERT_TRUE(EinrichtblockLesen(b, e));
  ASSERT_EQ(e.Werkzeugtabelle.size(), 3u);
  // The converted header gains empty type and profile columns and the L1 and d2 columns.
  const Werkzeugzeile kopf{"Nr.",       "",    "",    "",    "     Bezeichnung",
                           " >  d   <", "Lng", " VR", " VL", "Zähne",
                           "",          " L1", " d2"};
  EXPECT_EQ(e.Werkzeugtabelle[0], kopf);
  // The old 8 cells land in their new columns; L1 and d2 take "2,5" and "0,9", and the last two
  // cells hold 12,5 and 9, which equal 2.5 times the radius 5 and 0.9 times the diameter 10.
  const Werkzeugzeile eins{"1", "3", "2,5", "0,9", "Schaftfräser", "10", "50",
                           "1", "2", "4",   "",    "12,5",         "9"};
  EXPECT_EQ(e.Werkzeugtabelle[1], eins);
  // A tool without a type comes out with every other cell empty.
  const Werkzeugzeile zwei{"2", "", "", "", "", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(e.Werkzeugtabelle[2], zwei);
}

TEST(Einrichtblock, GebrochenerBlockBleibtOhneWirkungUndWirdNeuGeschrieben) {
  auto falscheKinematik = AelterBlock(57, {});
  falscheKinematik[51] = "sieben";
  auto zuGrosseKontur = AelterBlock(58, {"999999999999"});
  // Cut at 62, the block ends inside the contour rows.
  auto abgeschnitteneKontur = AelterBlock(62, {});
  auto zusatz = EinrichtblockSchreiben(Geaendert());
  auto feinheitNull = zusatz, fensterFalsch = zusatz;
  // The third line from the end is the Kollisionsfeinheit and the second the window size.
  feinheitNull[zusatz.size() - 3] = "0";
  fensterFalsch[zusatz.size() - 2] = "groß";
  const std::pair<const char*, std::vector<std::string>> faelle[] = {
      {"leer", {}},
      {"nach den Nullpunkten abgeschnitten", AelterBlock(46, {})},
      {"mitten in den Optionen abgeschnitten", AelterBlock(50, {})},
      {"Unterprogrammnummer", {"12"}},
      {"Kinematik keine Zahl", falscheKinematik},
      {"Konturzeilen zu viele", zuGrosseKontur},
      {"Kontur abgeschnitten", abgeschnitteneKontur},
      {"Kollisionsfeinheit 0", feinheitNull},
      {"Fenstergröße keine Zahl", fensterFalsch},
  };
  // Every rejected block must leave the default setup as it was, and Uebernehmen must then replace
  // the block with the default setup's own block.
  const Einrichtung vorher;
  for (const auto& [name, block] : faelle) {
    Einrichtung e;
    EXPECT_FALSE(EinrichtblockLesen(block, e)) << name;
    ErwarteGleich(e, vorher, name);
    auto kopie = block;
    EXPECT_FALSE(EinrichtblockUebernehmen(kopie, e)) << name;
    EXPECT_EQ(kopie, EinrichtblockSchreiben(vorher)) << name;
  }
}

}  // namespace
}  // namespace tessaro
