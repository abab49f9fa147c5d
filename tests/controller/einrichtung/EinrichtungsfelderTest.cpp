// The pure logic behind the setup dialogs: number fields, tool rows, the blank
// forms and their contour, the extras presets.

#include <gtest/gtest.h>

#include "controller/einrichtung/Eingabefelder.h"
#include "controller/einrichtung/Extrasvorgaben.h"
#include "controller/einrichtung/Rohteilformen.h"
#include "controller/einrichtung/Werkzeugkatalog.h"

namespace tessaro {
namespace {

// FeldZahl takes comma or point, trims spaces and accepts a trailing comma ("10," gives 10) and an
// exponent ("1e3" gives 1000), but returns nothing for empty text, several commas, inf, nan, hex,
// an overflowing exponent, trailing letters, a doubled sign or non-ASCII bytes.
TEST(Eingabefelder, KommaUndPunktGeltenMuellNicht) {
  const std::pair<const char*, std::optional<double>> faelle[] = {
      {"10,5", 10.5}, {" -3.25 ", -3.25}, {"7", 7.0},       {"10,", 10.0},
      {"", {}},       {"   ", {}},        {"abc", {}},      {"1,2,3", {}},
      {"inf", {}},    {"nan", {}},        {"0x10", {}},     {"1e999", {}},
      {"12a", {}},    {"--1", {}},        {"\xC3\xA4", {}}, {"1e3", 1000.0},
  };
  for (const auto& [text, wert] : faelle) EXPECT_EQ(FeldZahl(text), wert) << text;
  // Zahltext writes a comma and no trailing zeros; -0.0 is written as "0" without a sign.
  EXPECT_EQ(Zahltext(10.62), "10,62");
  EXPECT_EQ(Zahltext(-0.0), "0");
  EXPECT_EQ(Zahltext(120), "120");
}

// FeldPruefen returns an empty text on success; on failure the output value must keep the sentinel
// -7, so a rejected field never half-writes. Per the cases, RohteilMass takes only whole numbers
// between the rejected -1 and 20000, and Koordinate rejects 1e9.
TEST(Eingabefelder, RegelnMeldenUndLassenDenWert) {
  struct Fall {
    const char* text;
    Feldregel regel;
    bool gut;
  };
  const Fall faelle[] = {
      {"80", RohteilMass, true},     {"80,5", RohteilMass, false}, {"-1", RohteilMass, false},
      {"20000", RohteilMass, false}, {"x", RohteilMass, false},    {"-100,5", Koordinate, true},
      {"1e9", Koordinate, false},    {"12", Zaehnezahl, true},     {"1000", Zaehnezahl, false},
  };
  for (const auto& f : faelle) {
    double wert = -7;
    const std::string meldung = FeldPruefen(f.text, f.regel, wert);
    EXPECT_EQ(meldung.empty(), f.gut) << f.text;
    if (!f.gut) {
      EXPECT_EQ(wert, -7) << f.text;
    }
  }
}

TEST(Werkzeugkatalog, TypEintragenRundetHalbeZurGeradenZahl) {
  Werkzeugzeile z{};
  WerkzeugtypEintragen(z, 4, 3);
  // The derived cells follow from diameter 8,5: L1 is 2,5 times the radius 4,25, which is 10,625
  // and rounds half to even to 10,62; D2 is 0,9 times 8,5, which is 7,65.
  const Werkzeugzeile erwartet{"4", "3", "2,5", "0,9", "Schaftfräser", "8,5", "",
                               "",  "",  "8",   "",    "10,62",        "7,65"};
  EXPECT_EQ(z, erwartet);
  WerkzeugtypEintragen(z, 5, 14);  // no such type: only the number stays
  EXPECT_EQ(z, (Werkzeugzeile{"5"}));
}

TEST(Werkzeugkatalog, ZellenAendernLeitetAbOderMeldet) {
  struct Fall {
    int spalte;
    const char* text;
    bool gut;
    int pruefspalte;
    const char* erwartet;
  };
  // Traced on the row below: diameter "10," keeps its text and gives L1 2,5 × 5 = 12,5; "-10"
  // still gives D2 9; L1 20 sets its factor to 20/5 = 4; D2 5 sets its factor to 5/10 = 0,5. An
  // empty tooth count is accepted, and the type column cannot be edited here.
  const Fall faelle[] = {
      {SpDurchmesser, "10,", true, SpDurchmesser, "10,"},
      {SpDurchmesser, "10,", true, SpL1, "12,5"},
      {SpDurchmesser, "-10", true, SpD2, "9"},
      {SpL1, "20", true, SpL1Faktor, "4"},
      {SpD2, "5", true, SpD2Faktor, "0,5"},
      {SpDurchmesser, "zehn", false, SpDurchmesser, "10"},
      {SpZaehne, "3,5", false, SpZaehne, "8"},
      {SpZaehne, "", true, SpZaehne, ""},
      {SpLaenge, "x", false, SpLaenge, ""},
      {SpBezeichnung, "Mein Fräser", true, SpBezeichnung, "Mein Fräser"},
      {SpTyp, "4", false, SpTyp, "3"},
  };
  for (const auto& f : faelle) {
    Werkzeugzeile z{"3", "3", "2,5", "0,9", "Schaftfräser", "10", "", "", "", "8", "", "12,5", "9"};
    const Werkzeugzeile vorher = z;
    const std::string meldung = WerkzeugzelleAendern(z, f.spalte, f.text);
    EXPECT_EQ(meldung.empty(), f.gut) << f.text;
    EXPECT_EQ(z[f.pruefspalte], f.erwartet) << f.text;
    if (!f.gut) {
      // Any rejected edit must leave the whole row as it was, not only the edited cell.
      EXPECT_EQ(z, vorher) << f.text;
    }
  }
  Werkzeugzeile leer{"9"};
  EXPECT_FALSE(WerkzeugzelleAendern(leer, SpL1, "5").empty());  // no diameter to divide by
}

TEST(Rohteilformen, BeschriftungenUndNullpunktDerRohre) {
  EXPECT_EQ(MassBeschriftungen(0), (std::array<std::string, 3>{"Länge X", "Breite Y", "Höhe Z"}));
  EXPECT_EQ(MassBeschriftungen(3), (std::array<std::string, 3>{"außen", "Länge Y", "innen"}));
  struct Fall {
    int form;
    std::array<bool, 3> geaendert;
    std::array<std::string, 3> g54;
  };
  // Form 1 writes 40, 40 and 60 only when the first measure changed; form 2 gives 80, 10, 10 and
  // form 3 gives 40, 20, 40 from the measures 80, 20, 60; form 0 never touches the G54 cells.
  const Fall faelle[] = {
      {1, {true, false, false}, {"40", "40", "60"}}, {1, {false, true, true}, {"", "", ""}},
      {2, {false, true, false}, {"80", "10", "10"}}, {3, {true, false, false}, {"40", "20", "40"}},
      {0, {true, true, true}, {"", "", ""}},
  };
  for (const auto& f : faelle) {
    Einrichtung e;
    e.rohteil.RohForm = f.form;
    e.rohteil.Mass1 = "80";
    e.rohteil.Mass2 = "20";
    e.rohteil.Mass3 = "60";
    RohrNullpunktSetzen(e, f.geaendert);
    EXPECT_EQ((std::array<std::string, 3>{e.NullpunktZellen[9], e.NullpunktZellen[10],
                                          e.NullpunktZellen[11]}),
              f.g54)
        << f.form;
  }
}

TEST(Rohteilformen, KonturpunkteWerdenVonUntenGeprueft) {
  using Tabelle = std::vector<std::array<std::string, 3>>;
  // Row 0 is the header and row n holds point n, so reported point numbers are table rows.
  auto tabelle = [](std::vector<std::pair<const char*, const char*>> punkte) {
    Tabelle t{{"", "Höhe", "Durchmesser"}};
    int n = 1;
    for (const auto& [h, d] : punkte) t.push_back({std::to_string(n++), h, d});
    return t;
  };
  // The cases use the bounds in this order: an upper height of 100, a maximum diameter of 80, and
  // 30, below which a diameter sets bohrungZuGross.
  const Konturgrenzen g{100, 80, 30};
  struct Fall {
    const char* name;
    Tabelle t;
    std::string meldung;
    int zeile;
    bool bohrung;
  };
  const Fall faelle[] = {
      {"gut", tabelle({{"", "60"}, {"-50", "80"}, {"x", "80"}}), "", 0, false},
      {"Höhen fallen nicht", tabelle({{"", "60"}, {"20", "80"}, {"40", "80"}, {"", "70"}}),
       "Höhe in Punkt 2 darf nicht größer als 40 sein!", 2, false},
      {"zu dick", tabelle({{"", "60"}, {"", "90"}}),
       "Durchmesser in Punkt 2 darf nicht größer als 80 sein!", 2, false},
      {"keine Zahl", tabelle({{"", "60"}, {"zehn", "60"}, {"", "60"}}),
       "Höhe in Punkt 2 ist keine Zahl!", 2, false},
      {"Bohrung zu groß", tabelle({{"", "20"}, {"", "80"}}), "", 0, true},
  };
  // A copy is taken because AussenkonturPruefen writes into the table, as the lines after the loop
  // show, and the array elements are const.
  for (auto f : faelle) {
    const Konturbefund b = AussenkonturPruefen(f.t, g);
    EXPECT_EQ(b.meldung, f.meldung) << f.name;
    EXPECT_EQ(b.zeile, f.zeile) << f.name;
    EXPECT_EQ(b.bohrungZuGross, f.bohrung) << f.name;
  }
  Tabelle t = tabelle({{"", "60"}, {"-50", "80"}, {"x", "80"}});
  // Heights are rewritten in place: the empty first point becomes 100, "-50" becomes "50" and the
  // unreadable "x" on the last point becomes "0".
  AussenkonturPruefen(t, g);
  EXPECT_EQ(t[1][1], "100");
  EXPECT_EQ(t[2][1], "50");
  EXPECT_EQ(t[3][1], "0");
}

TEST(Extrasvorgaben, VorgabenNamenUndKommentarpruefung) {
  DialektEinstellungen d;
  d.StrengPAL = false;
  VorgabeSetzen(Dialektvorgabe::HaasFanuc, d);
  EXPECT_EQ(d.KommentarZeichen + d.ParameterZeichen + d.KlammerAuf + d.KlammerZu, ";(%#[]");
  EXPECT_FALSE(d.StrengPAL);
  // SymbolIstKommentar is true once the parameter symbol equals the comment symbol, as after
  // setting it to ";".
  EXPECT_FALSE(SymbolIstKommentar(d));
  d.ParameterZeichen = ";";
  EXPECT_TRUE(SymbolIstKommentar(d));
  VorgabeSetzen(Dialektvorgabe::Werkseinstellung, d);
  EXPECT_EQ(d.KommentarZeichen + d.ParameterZeichen, ";%{[P");
  // SymbolePruefen returns an empty text for the factory preset, names a missing bracket, and
  // rejects a non-ASCII symbol and a symbol with a trailing space.
  EXPECT_EQ(SymbolePruefen(d), "");
  d.KlammerAuf = "";
  EXPECT_EQ(SymbolePruefen(d), "Symbol für KlammerAUF fehlt!");
  d.KlammerAuf = "(";
  d.ParameterZeichen = "\xC3\xA4";
  EXPECT_NE(SymbolePruefen(d), "");
  d.ParameterZeichen = "P";
  d.KommentarZeichen = "; ";
  EXPECT_NE(SymbolePruefen(d), "");
  // Kinematic names exist for indices 0 to 20; index 21 gives an empty name.
  EXPECT_EQ(KinematikName(0), "TAC");
  EXPECT_EQ(KinematikName(20), "*WABTC");
  EXPECT_EQ(KinematikName(21), "");
}

}  // namespace
}  // namespace tessaro
