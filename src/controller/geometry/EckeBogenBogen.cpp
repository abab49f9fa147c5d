// Corners between two arcs: the rounding circle touches both, the chamfer
// cuts both at the same distance from the corner.

#include <algorithm>
#include <cmath>

#include "Eckengeometrie.h"

namespace tessaro {

using namespace ecke;

namespace {

struct Fall {
  bool aPlus, bPlus;      // A = R1 + RN or R1 - RN, B likewise with R2
  double teiler, zusatz;  // start step = RN / A / teiler + zusatz
  int nummer;
};

// Index = case 1..14 of the rounding.
constexpr Fall Faelle[15] = {
    {},
    {true, true, -3.0, 0.0, 2},
    {true, true, 1.0, 0.0, 3},
    {true, false, -5.0, 0.0, 2},
    {false, true, -1.0, 0.0, 3},
    {false, true, -1.0, 0.0, 2},
    {true, false, 12.0, 0.0, 3},
    {false, true, 1.0, 0.0, 2},
    {true, false, 1.0, 0.0, 3},
    {false, true, -1.0, 0.0, 3},
    {true, false, 1.0, 0.0, 2},
    {false, false, -1.0, 0.0, 3},
    {false, false, 1.0, 0.0, 2},
    {true, true, -3.0, -0.6, 2},
    {true, true, 3.0, 0.6, 3},
};

// Picks a case 1..14 from the arc directions (G3 counts as links), the side of C2, and either
// whether d reaches the first radius at the corner or which radius is larger. Cases 1 and 2 split
// further into 11/13 and 12/14 depending on whether P0 lies inside circle 2 or P2 inside circle 1.
int FallWaehlen(const Ecke& k, bool seite, double r1, double r2, double d) {
  const bool links1 = k.G1 == 3, links2 = k.G2 == 3;
  const double r1Ecke = Abstand(k.P1, k.C1);
  int fall;
  if (links1 && links2) {
    fall = 1;
  } else if (!links1 && !links2) {
    fall = 2;
  } else if (links1) {
    if (d >= r1Ecke)
      fall = seite ? 3 : 4;
    else if (r1 > r2)
      fall = seite ? 3 : 9;
    else
      fall = seite ? 10 : 4;
  } else {
    if (d >= r1Ecke)
      fall = seite ? 5 : 6;
    else if (r1 > r2)
      fall = seite ? 7 : 6;
    else
      fall = seite ? 5 : 8;
  }
  const bool naehe = Abstand(k.P0, k.C2) < r2 || Abstand(k.P2, k.C1) < r1;
  if (fall == 1 && seite) fall = naehe ? 11 : 13;
  if (fall == 2 && !seite) fall = naehe ? 12 : 14;
  return fall;
}

// The point of an arc at chord length a from P1, searched from a start angle.
bool SehnenPunkt(const Pkt& c, double r, double w, double schritt, const Pkt& p1, double a,
                 Pkt& t) {
  // The first step of the loop makes the start eight steps past w. With a step of a/r/8, that is
  // an arc length of about a, close to the chord wanted.
  w += 7.0 * schritt;
  double vorher = 1e300;
  for (int i = 0; i < 100; ++i) {
    w += schritt;
    t = AufKreis(c, r, w, p1.z);
    const double f = std::fabs(Abstand(t, p1) - a);
    // When the error grows, the search has overshot, so the step reverses and halves.
    if (f > vorher) schritt = -schritt / 2;
    vorher = f;
    if (f < 0.0001) return true;
  }
  return false;
}

}  // namespace

int EckeBogenBogen(const Ecke& k, Eckenergebnis& e) {
  const double r1 = Abstand(k.P0, k.C1), r2 = Abstand(k.P1, k.C2), d = Abstand(k.C2, k.C1);
  // 50 and 51 mark a degenerate first or second arc, and 49 marks arcs on one circle.
  if (r1 == 0 || Null(Minus(k.P1, k.C1))) return 50;
  if (r2 == 0 || Null(Minus(k.P2, k.C2))) return 51;
  if (d == 0) return 49;  // one circle: the arcs meet tangentially
  const double phi0 = RichtungNorm(Minus(k.P1, k.C1)), phiC = RichtungNorm(Minus(k.C2, k.C1));
  const double delta = phi0 - phiC;
  // seite is the sign of the angle from C1→C2 to C1→P1, flipped when the difference wraps past π.
  const bool seite = std::fabs(delta) < Pi ? delta > 0 : delta <= 0;
  const double s1 = Richtung(Minus(k.P0, k.C1)), e1 = Richtung(Minus(k.P1, k.C1));
  const double s2 = Richtung(Minus(k.P1, k.C2)), e2 = Richtung(Minus(k.P2, k.C2));

  if (k.RN < 0) {
    // A negative RN is a chamfer of length |RN|, cut at chord |RN| from P1 on both arcs. A chamfer
    // longer than a diameter is impossible, giving 57.
    const double a = std::fabs(k.RN);
    if (a > 2 * r1 || a > 2 * r2) return 57;
    // The signs make the search run backward along arc 1 from its end at P1 and forward along arc
    // 2 from its start.
    const double schritt1 = (k.G1 == 2 ? 1 : -1) * a / r1 / 8.0;
    const double schritt2 = (k.G2 == 2 ? -1 : 1) * a / r2 / 8.0;
    if (!SehnenPunkt(k.C1, r1, phi0, schritt1, k.P1, a, e.T1) ||
        !SehnenPunkt(k.C2, r2, s2, schritt2, k.P1, a, e.T2))
      return 41;
    if (!AufBogen(k.G1, s1, Richtung(Minus(e.T1, k.C1)), e1)) return 50;
    if (!AufBogen(k.G2, s2, Richtung(Minus(e.T2, k.C2)), e2)) return 51;
    e.Nummer = 1;
    return 0;
  }

  const int fall = FallWaehlen(k, seite, r1, r2, d);
  const Fall& f = Faelle[fall];
  // The rounding centre M lies at A from C1 and at B from C2. The loop walks psi on the circle of
  // radius A around C1 until |M − C2| = B.
  const double A = f.aPlus ? r1 + k.RN : r1 - k.RN;
  const double B = f.bPlus ? r2 + k.RN : r2 - k.RN;
  // The start step is limited to ±0.2 rad and then halved until it is smaller than |delta|, so the
  // first step does not jump past the corner angle.
  double s = std::clamp(k.RN / A / f.teiler + f.zusatz, -0.2, 0.2);
  // Halving ends long before s could underflow: |delta| below 1e-19 is a tangent.
  for (int i = 0; i < 64 && std::fabs(delta) < std::fabs(s); ++i) s /= 2;
  if (delta == 0 && fall <= 6 && k.G1 != k.G2) return 49;
  double psi = (fall == 13 || fall == 14) ? phiC - delta - s / 2 : phi0 - s / 2;
  double vorher = 200000.0;
  Pkt M;
  bool gefunden = false;
  for (int i = 1; i <= 150 && !gefunden; ++i) {
    psi += s;
    M = AufKreis(k.C1, A, psi, k.P1.z);
    const double fehler = Abstand(M, k.C2) - B;
    // A growing error, or after four steps a change of sign, reverses and halves the step. The
    // search ends at an error below 1e-5 or gives up after 150 steps with 41.
    if (std::fabs(fehler) > std::fabs(vorher) || (i > 4 && fehler * vorher < 0)) s = -s / 2;
    vorher = fehler;
    gefunden = std::fabs(fehler) < 1e-5;
  }
  if (!gefunden) return 41;
  // T1 lies on circle 1 along psi, and T2 on circle 2 in the direction from C2 to M.
  e.T1 = AufKreis(k.C1, r1, psi, k.P1.z);
  if (Null(Minus(M, k.C2))) return 51;
  const double w2 = RichtungNorm(Minus(M, k.C2));
  e.T2 = AufKreis(k.C2, r2, w2, k.P1.z);
  // Both touching points must lie within their arcs; otherwise the code returns 50 or 51.
  if (!AufBogen(k.G1, s1, Richtung(Minus(e.T1, k.C1)), e1)) return 50;
  if (!AufBogen(k.G2, s2, w2, e2)) return 51;
  e.M = M;
  // The table gives the rounding arc 2 or 3 by case; the chamfer above uses 1.
  e.Nummer = f.nummer;
  return 0;
}

}  // namespace tessaro
