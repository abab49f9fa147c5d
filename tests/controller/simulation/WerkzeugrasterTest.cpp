// Tool shapes: the profiles, their outline, the rasters in every orientation,
// and the fallbacks for tools that are missing, too small or too large.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controller/language/FehlerKatalog.h"
#include "controller/simulation/Werkzeugprofil.h"
#include "controller/simulation/Werkzeugtabelle.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

constexpr double Pi = 3.14159265358979323846;

// A controller at `ppm` voxels per mm whose tool 5 is the given table row.
struct Werkzeugfall {
  Lauf lauf{{"M30"}};
  Steuerung& st = *lauf.st;

  Werkzeugfall(const std::string& typ, const std::string& d, const std::string& l1 = "2.5",
               const std::string& d2 = "0.9", double ppm = 3) {
    st.voxelfeld.PixelProMm = ppm;
    st.einrichtung.Werkzeugtabelle[5] = {"5", typ, l1, d2, "", d, "", "", "", "4", "", "", ""};
    const Werkzeugdaten w = LiesWerkzeug(st.einrichtung, 5);
    st.technologie.werkzeug = {5, w.WkzTypIndex, w.Durchmesser / 2, w.Zaehne};
  }
  bool Bauen(double a = 0, double b = 0, double c = 0) {
    return st.werkzeugraster.BaueWerkzeug(a, b, 0, 0, c);
  }
  const Tiefenkarte& Schneide(int k) const { return st.werkzeugraster.SchneidenKarten.karten[k]; }
  const Tiefenkarte& Schaft(int k) const { return st.werkzeugraster.SchaftKarten.karten[k]; }
};

int Belegt(const Tiefenkarte& k) {
  int n = 0;
  for (int a = k.AMin(); a <= k.AMax(); ++a)
    for (int b = k.BMin(); b <= k.BMax(); ++b) n += k.Zelle(a, b).belegt;
  return n;
}

TEST(Werkzeugprofil, AlleProfileLesbar) {
  for (int typ = 0; typ < 15; ++typ) {
    const auto elemente = ProfilLesen(WkzProfil(typ), 2.5, 0.9);
    EXPECT_EQ(elemente.empty(), typ >= 13) << typ;
    for (const auto& e : elemente) EXPECT_TRUE(e.lesbar) << typ;
  }
  EXPECT_TRUE(WkzProfil(-1).empty());
  EXPECT_TRUE(WkzProfil(255).empty());
}

TEST(Werkzeugprofil, ZusaetzeUndUntergrenze) {
  struct Fall {
    const char* profil;
    double l1, d2;
    double x, y, i, j;
  };
  const Fall faelle[] = {
      {"G01X0.6YA-0.05", 0, 0, 0.6, 0, 0, 0},       // clamped at 0
      {"G01X0.6YA-0.05", 2, 0, 0.6, 1.95, 0, 0},
      {"G01XB-0.05Y2.8", 0, 0.6, 0.55, 2.8, 0, 0},
      {"G01XB-0.05Y2.8", 0, 0.01, 0, 2.8, 0, 0},
      {"G03X0.754YA0.354I-0.5J0", 1, 0, 0.754, 1.354, -0.5, 0},  // I keeps its sign
  };
  for (const Fall& f : faelle) {
    const auto e = ProfilLesen(f.profil, f.l1, f.d2);
    ASSERT_EQ(e.size(), 1u) << f.profil;
    EXPECT_NEAR(e[0].x, f.x, 1e-12) << f.profil;
    EXPECT_NEAR(e[0].y, f.y, 1e-12) << f.profil;
    EXPECT_NEAR(e[0].i, f.i, 1e-12) << f.profil;
    EXPECT_NEAR(e[0].j, f.j, 1e-12) << f.profil;
  }
}

TEST(Werkzeugprofil, BohrerspitzeElfPunkte) {
  // d = 6 mm at 3 voxels per mm: r = 9; the tip cone runs from (0, 0) to (9, 4.5).
  const Umriss u = UmrissZeichnen(ProfilLesen("G6^G0X0Y0^G1X1Y0.5", 4, 1), 9);
  ASSERT_EQ(u.punkte.size(), 11u);
  const double sx = 9.0 / 11, sy = 4.5 / 11;
  EXPECT_NEAR(u.punkte[0].x, sx, 1e-12);
  EXPECT_NEAR(u.punkte[0].y, sy, 1e-12);
  EXPECT_NEAR(u.punkte[10].x, 9 - sx / 2, 1e-12);
  EXPECT_NEAR(u.punkte[10].y, 4.5 - sy / 2, 1e-12);
  EXPECT_NEAR(u.punkte[0].nr, sy, 1e-12);  // outward: away from the axis, down
  EXPECT_NEAR(u.punkte[0].nz, -sx, 1e-12);
  EXPECT_TRUE(u.punkte[0].schneide);
}

TEST(Werkzeugprofil, Boegen) {
  const double r = 20;
  {  // the ball: a half circle from (0, 0) to (0, 2r) about (0, r), counter-clockwise through x = r
    const Umriss u = UmrissZeichnen(ProfilLesen(WkzProfil(4), 0, 0.5), r);
    int bogen = 0;
    for (const auto& p : u.punkte) {
      if (!p.schneide) continue;
      ++bogen;
      EXPECT_GE(p.x, -0.6);  // the last step may overshoot the axis by less than one
      EXPECT_NEAR(std::hypot(p.x, p.y - r), r, 1e-9);
    }
    EXPECT_EQ(bogen, static_cast<int>(std::nearbyint(Pi / (0.6 / r))));
  }
  {  // the face mill's shaft arc: 45 degrees counter-clockwise about a centre half a radius nearer the axis
    const auto e = ProfilLesen("G6^G0X0.9YA0^G03X0.754YA0.354I-0.5J0", 1, 0.5);
    const Umriss u = UmrissZeichnen(e, r);
    ASSERT_FALSE(u.punkte.empty());
    const double mx = 0.4 * r, my = r;
    const double rho = 0.5 * r;
    EXPECT_EQ(static_cast<int>(u.punkte.size()), static_cast<int>(std::nearbyint(Pi / 4 / (0.6 / rho))));
    for (const auto& p : u.punkte) EXPECT_NEAR(std::hypot(p.x - mx, p.y - my), rho, 1e-9);
    EXPECT_GT(u.punkte.back().y, u.punkte.front().y);
  }
  {  // no arc without a point before it, nor about a centre of (0, 0)
    EXPECT_TRUE(UmrissZeichnen(ProfilLesen("G03X0Y2I0J1", 0, 0), r).punkte.empty());
    EXPECT_TRUE(UmrissZeichnen(ProfilLesen("G0X1Y0^G03X1Y0I0J0", 0, 0), r).punkte.empty());
  }
}

TEST(Werkzeugraster, JedesProfilBaut) {
  for (int typ = 1; typ <= 13; ++typ) {
    Werkzeugfall f(std::to_string(typ), "10");
    ASSERT_TRUE(f.Bauen()) << typ << ": " << f.st.meldungen.LaufFehler().text;
    for (int k = 0; k <= 6; ++k) EXPECT_GT(Belegt(f.Schneide(k)), 0) << typ << " map " << k;
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(f.Schneide(k).Randpunkte.empty()) << typ << " map " << k;
    // The shaft of every tool reaches above its cutting part.
    EXPECT_GT(Belegt(f.Schaft(3)), 0) << typ;
    EXPECT_GT(f.Schaft(3).rahmen.maxZ, f.Schneide(6).rahmen.minZ) << typ;
    // Untilted, every tool is symmetric about its axis and stands on its tip.
    const KartenRahmen& r = f.Schneide(1).rahmen;
    EXPECT_EQ(r.minX, -r.maxX) << typ;
    EXPECT_EQ(r.minY, -r.maxY) << typ;
    EXPECT_GE(r.minZ, 0) << typ;
    const auto& ringe = f.st.werkzeugraster.Ringpunkte;
    const bool mitRing = WkzProfil(typ - 1).find("G4") != std::string_view::npos ||
                         WkzProfil(typ - 1).find("G04") != std::string_view::npos;
    EXPECT_EQ(!ringe[0].empty(), mitRing) << typ;
    EXPECT_EQ(ringe[0].size(), ringe[2].size()) << typ;
    EXPECT_EQ(ringe[0].size(), ringe[3].size()) << typ;
  }
}

TEST(Werkzeugraster, SchaftfraeserTiefen) {
  // d = 10 mm at 3 voxels per mm: r = 15, cutting length 2.5 r.
  Werkzeugfall f("3", "10");
  ASSERT_TRUE(f.Bauen());
  EXPECT_EQ(f.Schneide(6).Zelle(0, 0).tiefe, 0);  // the face, seen from below
  EXPECT_EQ(f.Schneide(3).rahmen.maxZ, 38);       // round(2.5 * 15 - half a step)
  EXPECT_EQ(f.Schneide(1).rahmen.maxX, 15);
  EXPECT_EQ(f.Schneide(1).Zelle(0, 10).tiefe, 15);   // side, seen along +X
  EXPECT_EQ(f.Schneide(4).Zelle(0, 10).tiefe, -15);  // and along -X
  // Every cell inside the silhouette is occupied after post-processing.
  for (int x = -14; x <= 14; ++x) EXPECT_TRUE(f.Schneide(6).Zelle(x, 0).belegt) << x;
}

TEST(Werkzeugraster, Orientierung) {
  struct Fall {
    const char* name;
    double a, b, c;
    int achse;   // axis the tool points along: 0 x, 1 y, 2 z
    int zeichen; // +1 or -1
    std::array<int, 3> basis;
  };
  const Fall faelle[] = {
      {"senkrecht", 0, 0, 0, 2, 1, {141, 131, 241}},
      {"B90", 0, 90, 0, 0, 1, {31, 131, 131}},
      {"A90", 90, 0, 0, 1, -1, {141, 241, 131}},
      {"C90", 0, 0, 90, 2, 1, {141, 131, 241}},
  };
  for (const Fall& fall : faelle) {
    Werkzeugfall f("3", "10");
    ASSERT_TRUE(f.Bauen(fall.a, fall.b, fall.c)) << fall.name;
    const KartenRahmen& r = f.Schaft(1).rahmen;
    const int lo[3] = {r.minX, r.minY, r.minZ}, hi[3] = {r.maxX, r.maxY, r.maxZ};
    const int weit = fall.zeichen > 0 ? hi[fall.achse] : -lo[fall.achse];
    EXPECT_GT(weit, 60) << fall.name;  // the shaft lies along the tool axis
    for (int i = 0; i < 3; ++i)
      if (i != fall.achse) EXPECT_LT(hi[i], 20) << fall.name << " axis " << i;
    const auto& basis = f.st.werkzeugraster.BasisSchnittfarbe;
    EXPECT_EQ((std::array<int, 3>{basis[0], basis[1], basis[2]}), fall.basis) << fall.name;
  }
}

TEST(Werkzeugraster, Ersatzwerkzeuge) {
  struct Fall {
    const char* name;
    const char *typ, *d, *l1;
    bool fertig;
    std::string laufFehler;
    std::string nachricht;
    int typNachher;
    double radiusNachher;
  };
  const std::string zuKlein = Katalog(1) + "5" + Katalog(2);
  const Fall faelle[] = {
      {"leereZeile", "", "10", "2.5", false, Katalog(111), "", KeinWerkzeugTyp, 5},
      {"TypUnsinn", "99", "10", "2.5", false, Katalog(111), "", KeinWerkzeugTyp, 5},
      {"DurchmesserNull", "3", "0", "2.5", true, "", zuKlein, 1, 40},
      {"DurchmesserNegativ", "3", "-4", "2.5", true, "", zuKlein, 1, 40},
      {"DurchmesserText", "3", "abc", "2.5", true, "", zuKlein, 1, 40},
      {"DurchmesserNaN", "3", "nan", "2.5", true, "", zuKlein, 1, 40},
      {"DurchmesserUnendlich", "3", "1e999", "2.5", true, "", zuKlein, 1, 40},
      {"ZuGross", "4", "10000", "2.5", false, Katalog(0) + "\r" + Katalog(3), "", 3, 1000},
      {"SchneideZuLang", "3", "10", "1e300", false, Katalog(0), "", 2, 1},
      {"SchneideNaN", "3", "10", "nan", true, "", "", 2, 5},
      {"Winzig", "2", "0.6", "4", true, "", "", 1, 0.3},
  };
  for (const Fall& fall : faelle) {
    Werkzeugfall f(fall.typ, fall.d, fall.l1);
    EXPECT_EQ(f.Bauen(), fall.fertig) << fall.name;
    EXPECT_EQ(f.st.meldungen.LaufFehler().text, fall.laufFehler) << fall.name;
    const auto& n = f.lauf.quelle.nachrichten;
    EXPECT_EQ(n.empty() ? "" : n[0], fall.nachricht) << fall.name;
    EXPECT_EQ(f.st.technologie.werkzeug.WkzTypIndex, fall.typNachher) << fall.name;
    EXPECT_DOUBLE_EQ(f.st.technologie.werkzeug.WkzRadius, fall.radiusNachher) << fall.name;
  }
}

TEST(Werkzeugraster, RinglisteVoll) {
  // A 400 mm disc cutter at 3 voxels per mm: two rings of 600 voxels need more than 8000 points.
  Werkzeugfall f("9", "400", "0", "0.1");
  EXPECT_FALSE(f.Bauen());
  EXPECT_EQ(f.st.meldungen.LaufFehler().text, Katalog(3));
  EXPECT_EQ(f.st.werkzeugraster.Ringpunkte[0].size(), static_cast<std::size_t>(RingpunkteMax));
}

TEST(Werkzeugraster, NeubauLeertAlteKarten) {
  Werkzeugfall f("3", "30");
  ASSERT_TRUE(f.Bauen());
  const int gross = Belegt(f.Schneide(6));
  f.st.technologie.werkzeug.WkzRadius = 2;
  ASSERT_TRUE(f.Bauen(0, 45));
  EXPECT_LT(Belegt(f.Schneide(6)), gross / 10);
  const KartenRahmen& r = f.Schneide(6).rahmen;
  EXPECT_LT(r.maxX - r.minX, 30);
  // Outside the box every cell reads unoccupied.
  EXPECT_FALSE(f.Schneide(6).Zelle(r.minX - 1, 0).belegt);
  EXPECT_FALSE(f.Schneide(6).Zelle(0, r.maxY + 1).belegt);
}

}  // namespace
}  // namespace tessaro::test
