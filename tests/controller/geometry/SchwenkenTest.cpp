// Swivel elements executed at the compensation stage: the system each form
// builds, seen in the machine point of the next motion, how the tool follows
// (H0, H1, H3), and the G53 check of the simulation.

#include <gtest/gtest.h>

#include <cmath>

#include "controller/geometry/Drehmatrix.h"
#include "controller/language/FehlerKatalog.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

constexpr double W = 0.70710678118654752;    // sin 45°
constexpr double C30 = 0.86602540378443865;  // cos 30°

// Builds the matrix whose columns are x, y and z, so row i is {x[i], y[i], z[i]} and the three
// vectors are the images of the unit axes.
Drehmatrix3 Spalten(const Vektor3& x, const Vektor3& y, const Vektor3& z) {
  return {{{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}}};
}

// g54 holds strings for table entry 1 in the order X Y Z A B C, given to SetzeNullpunkt. An empty
// list leaves the entry untouched.
struct Fall {
  const char* name;
  std::vector<std::string> g54;  // X, Y, Z, A, B, C
  std::vector<std::string> programm;
  Drehmatrix3 r;     // the rotation the system should have
  Vektor3 ursprung;  // and its origin in machine coordinates
};

// The last motion of each program goes to the workpiece point p.
constexpr Vektor3 P{3, 10, 7};

// Each case expects the machine point r·P + ursprung to within 1e-9. G54 with the table {100, 50}
// puts the origin where G55 does, so g55 serves both. For the points, D(10, 0, 0) to E(20, 0, 0)
// gives X = (1, 0, 0), and F − D = (0, 10, 10) normalized gives Y = (0, W, W); D also shifts the
// origin to (110, 50, 0). A second identical block adds D again, giving 120.
TEST(Schwenken, MaschinenpunktDerFolgendenBewegung) {
  const std::vector<std::string> g54 = {"100", "50"};
  const std::vector<std::string> g54c90 = {"100", "50", "0", "0", "0", "90"};
  const Vektor3 g55{100, 50, 0};
  // The same matrix comes from the vectors XB(1, 0, 0) with normal (0, −1, 1), whose normalized
  // form (0, −W, W) is the Z column.
  const Drehmatrix3 punkte = Spalten({1, 0, 0}, {0, W, W}, {0, -W, W});
  const std::vector<Fall> faelle = {
      {"AMUnterG55", {}, {"G55", "G17 AM90"}, ElementarX(90), g55},
      {"ARWieAM", {}, {"G55", "G17 AR90"}, ElementarX(90), g55},
      {"G17SetztDieTabellendrehungZurueck", g54c90, {"G54", "G17"}, Einheitsmatrix, g55},
      {"G16ImGedrehtenSystem",
       g54c90,
       {"G54", "G16 AR90"},
       Produkt(ElementarZ(90), ElementarX(90)),
       g55},
      {"G16UmDieNeueZAchse",
       {},
       {"G55", "G16 AR10 CR20"},
       Produkt(ElementarX(10), ElementarZ(20)),
       g55},
      {"G16UmDieFesteZAchse",
       {},
       {"G55", "G16 AR20 CM30"},
       Produkt(ElementarZ(30), ElementarX(20)),
       g55},
      {"G16Nacheinander",
       {},
       {"G55", "G16 AR20", "G16 CR30"},
       Produkt(ElementarX(20), ElementarZ(30)),
       g55},
      {"G17FaengtVonVornAn", {}, {"G55", "G16 AR20", "G17 CM30"}, ElementarZ(30), g55},
      {"SchnittwinkelAS30BS0",
       g54,
       {"G54", "G17 AS30 BS0"},
       Spalten({0, C30, 0.5}, {1, 0, 0}, {0, 0.5, -C30}),
       g55},
      {"SchnittwinkelCS0BS90",
       g54,
       {"G54", "G17 CS0 BS90"},
       Spalten({1, 0, 0}, {0, 0, -1}, {0, 1, 0}),
       g55},
      {"DreiPunkte",
       {},
       {"G55", "G17 XD10 YD0 ZD0 XE20 YE0 ZE0 XF10 YF10 ZF10"},
       punkte,
       {110, 50, 0}},
      {"ZweiterDreipunktSatzAddiertD",
       {},
       {"G55", "G17 XD10 YD0 ZD0 XE20 YE0 ZE0 XF10 YF10 ZF10",
        "G17 XD10 YD0 ZD0 XE20 YE0 ZE0 XF10 YF10 ZF10"},
       punkte,
       {120, 50, 0}},
      {"Vektoren", {}, {"G55", "G17 XB1 YB1 ZB0 XN0 YN0 ZN1"}, ElementarZ(45), g55},
      {"VektorenGeneigt", {}, {"G55", "G17 XB1 YB0 ZB0 XN0 YN-1 ZN1"}, punkte, g55},
      {"G15WieG17", {}, {"G55", "G15 XB1 YB1 ZB0 XN0 YN0 ZN1"}, ElementarZ(45), g55},
      {"G50KehrtInsGeschwenkteZurueck",
       g54,
       {"G54", "G17 AM90", "G59 XA10", "G50"},
       ElementarX(90),
       g55},
      {"G17OhneWorteLoeschtDieZeile",
       g54,
       {"G54", "G17 AM90", "G17", "G59 XA10", "G50"},
       Einheitsmatrix,
       g55},
      {"DreipunktUrsprungInDerZeile",
       g54,
       {"G54", "G17 XD10 YD0 ZD0 XE20 YE0 ZE0 XF10 YF10 ZF10", "G59 XA5", "G50"},
       punkte,
       {110, 50, 0}},
      {"G55BeendetDenSchwenk", {}, {"G55", "G17 AM30", "G55"}, Einheitsmatrix, g55},
      {"H3EndetWieH1", {}, {"G55", "G17 AM30 H3"}, ElementarX(30), g55},
      {"H0EndetWieH1", {}, {"G55", "G17 AM30 H0"}, ElementarX(30), g55},
  };
  for (const Fall& f : faelle) {
    // A copy, so the shared case table stays unchanged while the closing motion and M30 are
    // appended.
    std::vector<std::string> programm = f.programm;
    programm.push_back("G1 X3 Y10 Z7");
    programm.push_back("M30");
    Lauf l(programm);
    SetzeNullpunkt(l, 1, f.g54);
    const Elementfolge e = Simuliere(l);
    ASSERT_EQ(e.ergebnis, "ok") << f.name;
    const Vektor3 erwartet = Drehen(f.r, P);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(e.LetzteBewegung().Koord[i + 1], erwartet[i] + f.ursprung[i], 1e-9)
          << f.name << " " << i;
  }
}

// The gimbal-lock plane: which way the axes go must not hang on the last
// digits of cos 90°, so the motion is only checked to 0.005 mm.
TEST(Schwenken, SenkrechteSchnittwinkel) {
  const std::vector<std::pair<std::string, Vektor3>> faelle = {
      {"G17 AS90 BS0 H1", {100, 60, 0}},  // new Z along the old Y
      {"G17 BS0 AS90", {100, 40, 0}},     // the same plane, the normal reversed
  };
  for (const auto& [satz, maschine] : faelle) {
    // No zero-point table is set here, so only the G55 origin (100, 50, 0) is in play.
    const Elementfolge e = Simuliere({"G55", satz, "G1 X0 Y0 Z10", "M30"});
    ASSERT_EQ(e.ergebnis, "ok") << satz;
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(e.LetzteBewegung().Koord[i + 1], maschine[i], 0.005) << satz << " " << i;
  }
  // And the new X axis goes along the old Z.
  const Elementfolge x = Simuliere({"G55", "G17 AS90 BS0", "G1 X10 Y0 Z0", "M30"});
  // Only Z is checked: X10 along the new X must come out as 10 on the old Z.
  EXPECT_NEAR(x.LetzteBewegung().Koord[3], 10, 0.005);
}

std::vector<TMaschinenElement> ElementeDerZeile(const Elementfolge& f, int zeile) {
  std::vector<TMaschinenElement> z;
  for (const auto& e : f.elemente)
    if (e.Zeile == zeile && e.Art == 'G') z.push_back(e);
  return z;
}

TEST(Schwenken, WieDasWerkzeugFolgt) {
  struct Folge {
    const char* satz;
    std::vector<int> nummern;
  };
  // One H3 pass: five pairs of 18 then 0, followed by 17 then 0. "G17 AM30 H3" emits this twice.
  const std::vector<int> h3 = {18, 0, 18, 0, 18, 0, 18, 0, 18, 0, 17, 0};
  std::vector<int> zweimalH3 = h3;
  zweimalH3.insert(zweimalH3.end(), h3.begin(), h3.end());
  const std::vector<Folge> faelle = {
      {"G17 AM30 H1", {17, 17}}, {"G17 AM30", {17, 17}}, {"G17 AM30 H0", {17, -1, 0, 17, -1, 0}},
      {"G16 AR10 H0", {17}},     {"G16 AR10 H3", {17}},  {"G17 AM30 H3", zweimalH3},
  };
  for (const Folge& f : faelle) {
    const Elementfolge e = Simuliere({"G55", "G0 X10 Y20 Z30", f.satz, "M30"});
    ASSERT_EQ(e.ergebnis, "ok") << f.satz;
    std::vector<int> nummern;
    for (const auto& m : ElementeDerZeile(e, 2)) nummern.push_back(m.Nummer);
    EXPECT_EQ(nummern, f.nummern) << f.satz;
  }
}

TEST(Schwenken, H0SetztDasWerkzeugNebenDasZiel) {
  const Elementfolge e = Simuliere({"G55", "G0 X10 Y20 Z30", "G17 AM30 H0", "M30"});
  const std::vector<TMaschinenElement> z = ElementeDerZeile(e, 2);
  ASSERT_EQ(z.size(), 6u);
  // The target is the G0 point plus the 0.0003 each plane block adds to X and Y.
  const Vektor3 ziel{10.0003, 20.0003, 30};
  for (int i = 0; i < 3; ++i) {
    // z[4] is the −1 element of the second triple and z[5] its 0 element. Every coordinate of the
    // −1 element sits 5/1.5 above the target.
    EXPECT_NEAR(z[4].WkstKoord[i + 1], ziel[i] + 5 / 1.5, 1e-9);  // -1: set down, no motion
    EXPECT_NEAR(z[5].WkstKoord[i + 1], ziel[i], 1e-9);            // then the rapid move
  }
  EXPECT_EQ(z[3].WkstKoord[1], 30);  // the G17 copy keeps its angles
  const Vektor3 maschine = Drehen(ElementarX(30), ziel);
  // The rapid's machine Y is the target turned 30° about X, plus the G55 offset of 50.
  EXPECT_NEAR(z[5].Koord[2], maschine[1] + 50, 1e-9);
}

TEST(Schwenken, H3InterpoliertInFuenfSchritten) {
  const Elementfolge e = Simuliere({"G55", "G0 X10 Y20 Z30", "G17 AM30 H3", "M30"});
  const std::vector<TMaschinenElement> z = ElementeDerZeile(e, 2);
  // Two passes of 12 elements. The checks read the second pass, which starts at z[12].
  ASSERT_EQ(z.size(), 24u);
  for (int i = 0; i < 5; ++i) {
    const TMaschinenElement& winkel = z[12 + 2 * i];
    // The angle steps by 30/5 = 6°: 6, 12, 18, 24, 30 at z[12], z[14] … z[20], and each is
    // followed at z[13 + 2i] by a 0 element at X 10.0003.
    EXPECT_NEAR(winkel.WkstKoord[1], 6.0 * (i + 1), 1e-5) << i;
    EXPECT_NEAR(winkel.WkstKoord[2], 0, 1e-9) << i;
    EXPECT_NEAR(z[13 + 2 * i].WkstKoord[1], 10.0003, 1e-9) << i;
  }
  EXPECT_NEAR(z[22].WkstKoord[1], 10.0003, 1e-9);  // the G17 copy at the target
}

TEST(Schwenken, UnbekannterCodeAendertNichts) {
  // The G17 element is built by hand with an unknown value and pushed straight onto the
  // compensation queue, skipping block parsing. LaufStart and SchlangenLeeren come first so that
  // the queues are empty.
  for (double wert : {77.0, std::nan(""), 1e300}) {
    Lauf l({"M30"});
    Steuerung& st = *l.st;
    st.LaufStart();
    st.bahn.SchlangenLeeren();
    TBahnElement e;
    e.Programm = 0;
    e.Art = 'G';
    e.Nummer = 17;
    e.Wert = wert;
    e.Koord[1] = 5;
    st.bahn.Korrekturschlange.Anhaengen(e);
    st.korrektur.KorrekturSchritt();
    EXPECT_EQ(st.meldungen.SatzFehler().text, Katalog(126)) << wert;
    EXPECT_EQ(st.nullpunkte.Drehmatrix, Einheitsmatrix) << wert;
    // Passed on with its own values; a code that is no number never reaches the simulation.
    const auto& sim = st.bahn.Simulationsschlange;
    // The element goes on to the simulation queue for 77 and 1e300 but not for NaN, and it keeps
    // its own WkstKoord of 5.
    EXPECT_EQ(sim.Groesse(), std::isfinite(wert) ? 1u : 0u) << wert;
    if (std::isfinite(wert)) {
      EXPECT_EQ(sim.Kopf().WkstKoord[1], 5) << wert;
    }
  }
}

TEST(Schwenken, G53DrehungPruefen) {
  struct Fall {
    int nullpunkt;
    double c;  // rotation of the active system
    int nummer;
    double wkstA;
    bool fehler;
  };
  // With 53 active, numbers 15, 16, 17 and 19 fail when WkstKoord[1] is nonzero. Number 16 also
  // fails at angle 0 when the active C is 5. Zero point 54, and numbers 1 and 20, never fail.
  const std::vector<Fall> faelle = {
      {53, 0, 17, 0, false}, {53, 0, 17, 30, true},  {53, 5, 16, 0, true},  {53, 0, 15, 30, true},
      {53, 0, 19, 30, true}, {54, 0, 17, 30, false}, {53, 0, 1, 30, false}, {53, 0, 20, 30, false},
  };
  for (const Fall& f : faelle) {
    Lauf l({"M30"});
    Steuerung& st = *l.st;
    st.nullpunkte.Nullpunkt = f.nullpunkt;
    st.nullpunkte.Verschiebung[6] = f.c;
    TMaschinenElement e;
    e.Art = 'G';
    e.Nummer = f.nummer;
    e.WkstKoord[1] = f.wkstA;
    EXPECT_EQ(st.schwenken.G53DrehungPruefen(e), f.fehler) << f.nummer << " " << f.wkstA;
    // The run error text is set to catalog 119 exactly when the check returns true, and stays
    // empty otherwise.
    EXPECT_EQ(st.meldungen.LaufFehler().text, f.fehler ? Katalog(119) : "");
  }
}

}  // namespace
}  // namespace tessaro::test
