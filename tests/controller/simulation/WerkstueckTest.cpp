// The voxel blank: scale and extents, face colours, tubes, and bad dimensions.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "controller/UIMeldung.h"
#include "controller/language/FehlerKatalog.h"
#include "controller/simulation/Rohteilbau.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

// Colours are kept as ints so EXPECT_EQ prints readable mismatches; the defaulted == compares r, g
// and b in turn.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Reads the first three bytes of a voxel as its colour; these tests treat a red byte of 0 as a
// voxel without material.
Rgb Farbe(const Steuerung& st, int x, int y, int z) {
  const std::uint8_t* v = st.voxelfeld.Voxel(x, y, z);
  return {v[0], v[1], v[2]};
}

// Sets form and the three dimension strings on an M30 run and lays the picture out for the window
// size; BaueWerkstueck is left to each test so it can check the result and the messages.
Lauf Werkstueck(int form, std::string m1, std::string m2, std::string m3,
                Fenstergroesse groesse = Fenstergroesse::Winzig) {
  Lauf l({"M30"});
  auto& r = l.st->einrichtung.rohteil;
  r.RohForm = form;
  r.Mass1 = std::move(m1);
  r.Mass2 = std::move(m2);
  r.Mass3 = std::move(m3);
  l.st->werkstueck.SetzeFenster(LayoutFuer(groesse));
  return l;
}

TEST(Werkstueck, MassstabImStandardbereich) {
  Lauf l({"M30"});  // 120 x 100 x 80 block, 620 x 420 area until a window size is set
  ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck());
  const Voxelfeld& f = l.st->voxelfeld;
  // 6200/1700 · 0.95³ is about 3.127 pixels per mm.
  EXPECT_NEAR(f.PixelProMm, 6200.0 / 1700 * 0.95 * 0.95 * 0.95, 1e-12);
  EXPECT_EQ(f.MaxX, 374);
  EXPECT_EQ(f.MaxY, 312);
  EXPECT_EQ(f.MaxZ, 249);
  EXPECT_EQ(f.BildBreite, 532);
  EXPECT_EQ(f.BildHoehe, 406);
  // Each voxel takes three bytes and z runs fastest: StrideY covers z = 0..249 as 250 · 3 = 750
  // bytes, and StrideX covers the 313 rows y = 0..312.
  EXPECT_EQ(f.StrideY, 3 * 249 + 3);
  EXPECT_EQ(f.StrideX, 313 * f.StrideY);
}

TEST(Werkstueck, QuaderFlaechen) {
  Lauf l = Werkstueck(0, "120", "100", "80");
  ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck());
  const Steuerung& st = *l.st;
  const int mx = st.voxelfeld.MaxX, my = st.voxelfeld.MaxY, mz = st.voxelfeld.MaxZ;
  struct Fall {
    const char* name;
    int x, y, z;
    Rgb farbe;
  };
  // Each face has its own colour and the inside is grey 170; the front-top edge takes the top
  // colour and the right-front edge the front colour, and plane x = 0 reads as interior grey.
  const Fall faelle[] = {
      {"innen", mx / 2, my / 2, mz / 2, {170, 170, 170}},
      {"rechts", mx, my / 2, mz / 2, {75, 205, 70}},
      {"links", 1, my / 2, mz / 2, {175, 155, 40}},
      {"vorn", mx / 2, 1, mz / 2, {238, 183, 180}},
      {"hinten", mx / 2, my, mz / 2, {188, 238, 180}},
      {"oben", mx / 2, my / 2, mz, {168, 204, 245}},
      {"unten", mx / 2, my / 2, 1, {204, 168, 245}},
      {"KanteVornOben", mx / 2, 1, mz, {168, 204, 245}},
      {"KanteRechtsVorn", mx, 1, mz / 2, {238, 183, 180}},
      {"EbeneNull", 0, my / 2, mz / 2, {170, 170, 170}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Farbe(st, f.x, f.y, f.z), f.farbe) << f.name;
}

// Checks every voxel of the grid: the faces never use 170 in red or green.
TEST(Werkstueck, FarbeNieInnen) {
  for (int form = 0; form <= 3; ++form) {
    // Dimensions per form: a 60 x 50 x 20 block, then tubes with "40" as the second value and "50"
    // or "20" as the third.
    Lauf l = Werkstueck(form, "60", form == 0 ? "50" : "40", form == 1 ? "50" : "20");
    ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck()) << form;
    const Voxelfeld& f = l.st->voxelfeld;
    int falsch = 0;
    for (int x = 1; x <= f.MaxX; ++x)
      for (int y = 1; y <= f.MaxY; ++y)
        for (int z = 1; z <= f.MaxZ; ++z) {
          const std::uint8_t* v = f.Voxel(x, y, z);
          const bool innen = v[0] == 170 && v[1] == 170 && v[2] == 170;
          // A voxel counts as wrong when it holds material, is not the interior grey and still has
          // 170 in red or green, so no face colour can be taken for the inside.
          if (!innen && v[0] != 0 && (v[0] == 170 || v[1] == 170)) ++falsch;
        }
    EXPECT_EQ(falsch, 0) << form;
  }
}

TEST(Werkstueck, Mantelfarben) {
  struct Fall {
    int toenung;
    double winkel;
    Rgb farbe;
  };
  // b = round(40 phi') + 10; red = round(20 phi') + 30 - a; green = 230 - b + a; blue = 245 - b
  const Fall faelle[] = {
      {0, 0.0, {30, 220, 235}},
      {0, 1.571, {61, 157, 172}},
      {0, 4.712, {61, 157, 172}},   // |4.712 - 6.283| = 1.571
      {-20, 0.0, {50, 200, 235}},
      {25, 0.0, {5, 245, 235}},
      {0, 3.1416, {93, 94, 109}},
      {-140, 0.0, {171, 80, 235}},  // red 170 is raised to 171
  };
  for (const Fall& f : faelle) {
    // Worked case with Tönung 0 and angle 1.571: b = 63 + 10 = 73, red = 31 + 30 = 61, green = 230
    // − 73 = 157, blue = 245 − 73 = 172; the Tönung is the a in the formulas, so −20 gives red 50.
    const auto c = MantelFarbe(f.toenung, f.winkel);
    EXPECT_EQ((Rgb{c.r, c.g, c.b}), f.farbe) << f.toenung << " " << f.winkel;
  }
  const auto b = BohrungsFarbe(0.0);  // b = 50
  EXPECT_EQ((Rgb{b.r, b.g, b.b}), (Rgb{100, 225, 160}));
}

// One tube: form 1 upright, 2 across, 3 along Y, with its three dimensions as strings.
struct RohrFall {
  const char* name;
  int form;
  const char *m1, *m2, *m3;
};

TEST(Werkstueck, RohreMitBohrungUndStirnflaechen) {
  const RohrFall faelle[] = {
      {"hoch", 1, "60", "30", "40"},
      {"quer", 2, "40", "60", "30"},
      {"inY", 3, "60", "40", "30"},
  };
  for (const RohrFall& fall : faelle) {
    Lauf l = Werkstueck(fall.form, fall.m1, fall.m2, fall.m3);
    ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck()) << fall.name;
    const Steuerung& st = *l.st;
    const Voxelfeld& f = st.voxelfeld;
    // Centre of the cross-section and the voxel at its middle layer.
    const int c = fall.form == 1 ? f.MaxX / 2 : f.MaxZ / 2;
    // The middle layer along the tube's axis: Z for form 1, X for form 2, Y for form 3.
    const int mitteL = (fall.form == 1 ? f.MaxZ : fall.form == 2 ? f.MaxX : f.MaxY) / 2;
    // Maps (layer along the axis, p, q) to grid coordinates so one set of checks serves all three
    // orientations.
    auto v = [&](int l, int p, int q) {
      switch (fall.form) {
        case 1: return Farbe(st, p, q, l);
        case 2: return Farbe(st, l, q, p);
        default: return Farbe(st, p, l, q);
      }
    };
    EXPECT_EQ(v(mitteL, c, c).r, 0) << fall.name << ": bore is empty";
    EXPECT_EQ(v(mitteL, 1, 1).r, 0) << fall.name << ": corner outside the tube is empty";
    // Voxel (c, 1) lies on the outer circle, so it holds material.
    EXPECT_NE(v(mitteL, c, 1).r, 0) << fall.name << ": rim";
    // In the wall, between bore and outer surface, material is interior.
    const int wand = c - (c * 3) / 4;
    // wand = c − 3c/4, e.g. 25 for c = 100, a quarter of the radius in from the rim.
    EXPECT_EQ(v(mitteL, c, wand), (Rgb{170, 170, 170})) << fall.name;
    // End faces at the two ends of the axis.
    const int endL = fall.form == 1 ? f.MaxZ : 1;
    // The end face checked is the top layer for the upright tube and layer 1 for the others.
    EXPECT_EQ(v(endL, c, wand), (Rgb{82, 175, 145})) << fall.name;
    // Valid dimensions leave no message.
    EXPECT_TRUE(l.quelle.nachrichten.empty()) << fall.name;
  }
}

TEST(Werkstueck, RohrUngeradeAusdehnungLeertLetzteEbene) {
  // The scale follows the height, so search a height that makes MaxX odd.
  for (int hoehe = 20; hoehe < 300; hoehe += 7) {
    Lauf l = Werkstueck(1, "40", "10", std::to_string(hoehe));
    ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck());
    const Voxelfeld& f = l.st->voxelfeld;
    // Only an odd MaxX shows the rule, so even ones are skipped.
    if (f.MaxX % 2 == 0) continue;
    int material = 0;
    // Counts voxels with material anywhere in the last x-plane.
    for (int y = 0; y <= f.MaxY; ++y)
      for (int z = 0; z <= f.MaxZ; ++z) material += f.Voxel(f.MaxX, y, z)[0] != 0;
    EXPECT_EQ(material, 0) << hoehe;
    // The first odd extent is enough.
    return;
  }
  // Reached only when no height from 20 to 293 gives an odd MaxX.
  FAIL() << "no odd extent found";
}

TEST(Werkstueck, BohrungNichtKleinerAlsRohr) {
  Lauf l = Werkstueck(1, "40", "40", "30");
  ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck());
  ASSERT_EQ(l.quelle.nachrichten.size(), 1u);
  // A bore as wide as the tube gets this message, yet the blank still builds.
  EXPECT_EQ(l.quelle.nachrichten[0], Katalog(128));
  // The bore is half the tube: a quarter of the way in from the rim is wall.
  const Voxelfeld& f = l.st->voxelfeld;
  const int c = f.MaxX / 2;
  EXPECT_EQ(f.Voxel(c, c, f.MaxZ / 2)[0], 0);
  EXPECT_NE(f.Voxel(c, c / 2 + 1, f.MaxZ / 2)[0], 0);
  // For c = 100: y = 51 is wall and y = 52 already bore, so the bore radius is about half the
  // outer one.
  EXPECT_EQ(f.Voxel(c, c - c / 2 + 2, f.MaxZ / 2)[0], 0);
}

// The contour table has a header row, then rows of height and diameter from top to bottom.
TEST(Werkstueck, Aussenkontur) {
  Lauf l = Werkstueck(1, "60", "0", "40");
  auto& r = l.st->einrichtung.rohteil;
  r.MitAussenkontur = true;
  r.KonturHoehe = 40;
  // A step: 60 mm up to 20 mm height, 30 mm above.
  r.Aussenkontur = {{"", "Höhe", "Durchmesser"}, {"1", "40", "30"}, {"2", "20", "30"},
                    {"3", "20", "60"}, {"4", "0", "60"}};
  ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck());
  const Voxelfeld& f = l.st->voxelfeld;
  const auto& k = l.st->werkstueck.Konturschicht();
  // The contour height in voxels; the layer table has one entry per layer from 0 up to this value
  // or MaxZ, whichever is smaller.
  const int oben = static_cast<int>(40 * f.PixelProMm);
  ASSERT_EQ(static_cast<int>(k.size()), std::min(oben, f.MaxZ) + 1);
  // Layers five from each end stay clear of the step at 20 mm.
  const int unten = 5, hoch = static_cast<int>(k.size()) - 5;
  // The 60 mm diameter in voxels is capped at MaxX.
  EXPECT_EQ(k[unten].durchmesser, std::min(f.MaxX, static_cast<int>(std::nearbyint(60 * f.PixelProMm))));
  EXPECT_EQ(k[hoch].durchmesser, static_cast<int>(std::nearbyint(30 * f.PixelProMm)));
  const int c = f.MaxX / 2;
  // Upper part is narrower: a voxel at 3/4 of the outer radius is empty up there.
  const int p = c + (3 * c) / 4;
  EXPECT_NE(f.Voxel(p, c, unten)[0], 0);
  // p = c + 3c/4 lies inside the 60 mm part but outside the 30 mm part.
  EXPECT_EQ(f.Voxel(p, c, hoch)[0], 0);
  EXPECT_TRUE(l.quelle.nachrichten.empty());
}

TEST(Werkstueck, KonturtabelleZuNiedrig) {
  Lauf l = Werkstueck(1, "60", "0", "40");
  auto& r = l.st->einrichtung.rohteil;
  r.MitAussenkontur = true;
  r.KonturHoehe = 40;
  // The heights reach only 20 of the 40 mm contour height, which draws the table message while the
  // build still succeeds.
  r.Aussenkontur = {{"", "Höhe", "Durchmesser"}, {"1", "20", "30"}, {"2", "0", "60"}};
  ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck());
  ASSERT_EQ(l.quelle.nachrichten.size(), 1u);
  EXPECT_EQ(l.quelle.nachrichten[0], "Fehler in der Tabelle der Außenkontur:\rZylinderhöhen fehlerhaft!");
}

TEST(Werkstueck, FalscheMasse) {
  struct Fall {
    const char* name;
    int form;
    const char *m1, *m2, *m3;
    const char* meldung;  // "" when the blank builds
  };
  // Huge but proportionate blanks build; one very long side or a number too big to read gives the
  // too-narrow message, and a block width of 0 gets that message too instead of the greater-than-0
  // one.
  const Fall faelle[] = {
      {"Null", 0, "0", "100", "80", "Rohteil-Maße müssen größer als 0 sein."},
      {"Negativ", 0, "120", "100", "-80", "Rohteil-Maße müssen größer als 0 sein."},
      {"RohrNull", 1, "0", "0", "50", "Rohteil-Maße müssen größer als 0 sein."},
      {"Riesig", 0, "100000", "100000", "100000", ""},
      {"RiesigFlach", 0, "100000", "100", "80",
       "Rohteil ist zu schmal für die Darstellung: Seitenverhältnis ändern."},
      {"RohrRiesig", 2, "100000", "100000", "3", ""},
      {"Ueberlauf", 0, "99999999999", "100", "80",
       "Rohteil ist zu schmal für die Darstellung: Seitenverhältnis ändern."},
      {"Dezimal", 0, "12.5", "100", "80", "12.5-Wert ist keine ganze Zahl."},
      {"Leer", 0, "", "100", "80", " <--Wert ist keine Zahl."},
      {"Buchstabe", 0, "120", "1O0", "80", "1O0 <--Wert ist keine Zahl."},  // not read as 1 or 10
      {"Komma", 0, "120", "100", "80,0", ""},
      {"BreiteNullWirdAngehoben", 0, "120", "0", "80",
       "Rohteil ist zu schmal für die Darstellung: Seitenverhältnis ändern."},
  };
  for (const Fall& f : faelle) {
    Lauf l = Werkstueck(f.form, f.m1, f.m2, f.m3);
    const bool ok = l.st->werkstueck.BaueWerkstueck();
    const auto& lauf = l.st->meldungen.LaufFehler();
    if (std::string(f.meldung).empty()) {
      EXPECT_TRUE(ok) << f.name << ": " << lauf.text;
      EXPECT_TRUE(l.st->voxelfeld.Angelegt()) << f.name;
    } else {
      EXPECT_FALSE(ok) << f.name;
      // Only the start of the run error is compared, as long as the expected text.
      EXPECT_EQ(lauf.text.substr(0, std::string(f.meldung).size()), f.meldung) << f.name;
    }
  }
}

TEST(Werkstueck, FenstergroessenBestimmenMassstab) {
  double vorher = 0;
  for (auto g : {Fenstergroesse::Winzig, Fenstergroesse::Mittel, Fenstergroesse::Gross, Fenstergroesse::XXL}) {
    Lauf l = Werkstueck(0, "120", "100", "80", g);
    ASSERT_TRUE(l.st->werkstueck.BaueWerkstueck());
    const Voxelfeld& f = l.st->voxelfeld;
    // Each larger window size gives more pixels per mm.
    EXPECT_GT(f.PixelProMm, vorher) << GroessenText(g);
    EXPECT_LE(f.BildHoehe, f.FlaecheHoehe);
    // The picture stays within the area's height and at most 900 pixels wide at every size.
    EXPECT_LE(f.BildBreite, 900);
    vorher = f.PixelProMm;
  }
  // The message shown when the simulation screen should be made smaller.
  EXPECT_EQ(UIMeldung(37), "Simulationsbildschirm verkleinern");
}

}  // namespace
}  // namespace tessaro::test
