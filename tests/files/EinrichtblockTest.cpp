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
  EXPECT_EQ(a.Werkzeugtabelle, b.Werkzeugtabelle) << fall;
}

TEST(Einrichtblock, SchreibtDieZeilenDesAktuellenAufbaus) {
  const Einrichtung e = Geaendert();
  const auto b = EinrichtblockSchreiben(e);
  const std::pair<std::size_t, const char*> zeilen[] = {
      {0, "90"},        {5, "200"},       {31, "12,5"},     {46, "Hohlzylinder quer"},
      {47, ";"},        {48, "R"},        {51, "7"},        {52, "A_links"},
      {53, "B_rechts"}, {54, "BC_links"}, {55, "kein PAL"}, {56, "L_aus"},
      {57, "*#~"},      {58, "3"},        {60, "Höhe"},     {68, "Aussen_ja"},
      {69, "Nr."},
  };
  for (const auto& [i, text] : zeilen) EXPECT_EQ(b.at(i), text) << "Zeile " << i;
  EXPECT_EQ(b.size(), 69u + 22u * 13u);  // the tool table follows the contour part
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
  const Werkzeugzeile kopf{"Nr.",       "",    "",    "",    "     Bezeichnung",
                           " >  d   <", "Lng", " VR", " VL", "Zähne",
                           "",          " L1", " d2"};
  EXPECT_EQ(e.Werkzeugtabelle[0], kopf);
  const Werkzeugzeile eins{"1", "3", "2,5", "0,9", "Schaftfräser", "10", "50",
                           "1", "2", "4",   "",    "12,5",         "9"};
  EXPECT_EQ(e.Werkzeugtabelle[1], eins);
  const Werkzeugzeile zwei{"2", "", "", "", "", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(e.Werkzeugtabelle[2], zwei);
}

TEST(Einrichtblock, GebrochenerBlockBleibtOhneWirkungUndWirdNeuGeschrieben) {
  auto falscheKinematik = AelterBlock(57, {});
  falscheKinematik[51] = "sieben";
  auto zuGrosseKontur = AelterBlock(58, {"999999999999"});
  auto abgeschnitteneKontur = AelterBlock(62, {});
  const std::pair<const char*, std::vector<std::string>> faelle[] = {
      {"leer", {}},
      {"nach den Nullpunkten abgeschnitten", AelterBlock(46, {})},
      {"mitten in den Optionen abgeschnitten", AelterBlock(50, {})},
      {"Unterprogrammnummer", {"12"}},
      {"Kinematik keine Zahl", falscheKinematik},
      {"Konturzeilen zu viele", zuGrosseKontur},
      {"Kontur abgeschnitten", abgeschnitteneKontur},
  };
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
