// Corners with at least one line: line-line, line-arc and arc-line.

#include <cmath>

#include "Eckengeometrie.h"

namespace tessaro {

using namespace ecke;

// Start and probe directions are lifted into [0, 2π) when negative; then the arc's length and the
// probe's distance from the start are measured in the travel sense (2 or 12 clockwise, else
// counter-clockwise) and wrapped into [0, 2π). The probe is on the arc only when strictly short of
// the end. For example, counter-clockwise from 0 to π/2, a probe at π/4 gives 0.785 < 1.571 and is
// on the arc; a probe at π is not.
bool AufBogen(int richtung, double s, double t, double e, double endeAb) {
  if (s < 0) s += 2 * Pi;
  if (t < 0) t += 2 * Pi;
  if (e < -endeAb) e += 2 * Pi;
  double bogen, teil;
  if (richtung == 2 || richtung == 12) {
    bogen = s - e;
    teil = s - t;
  } else {
    bogen = e - s;
    teil = t - s;
  }
  if (bogen < 0) bogen += 2 * Pi;
  if (teil < 0) teil += 2 * Pi;
  return bogen > teil;
}

// Returns 0 with T1 and T2 set back the same distance d from P1 along each leg, or returns a
// catalogue number. A chamfer (RN <= 0) uses d = |RN|, so RN 0 leaves both points on P1. A
// rounding uses d = |RN·cot(h)|, the tangent length of a circle of radius RN set in the corner: at
// a right angle h is -π/4 and d equals RN. Z is carried along each leg.
int EckeGeradeGerade(const Ecke& k, Eckenergebnis& e) {
  const double l1 = Abstand(k.P0, k.P1), l2 = Abstand(k.P2, k.P1);
  // A leg of length 0 has no direction: say so before any angle is taken.
  if (l1 == 0 || l2 == 0) return 44;
  const double t1 = Richtung(Minus(k.P0, k.P1)), t2 = Richtung(Minus(k.P2, k.P1));
  const double h = (t1 - t2) / 2;
  if (std::sin(h) == 0) return 43;
  const bool fase = k.RN <= 0;
  const double d = fase ? std::fabs(k.RN) : std::fabs(k.RN * std::cos(h) / std::sin(h));
  if (l1 < d || l2 < d) return 41;
  const double f1 = 1 - d / l1, f2 = 1 - d / l2;
  e.T1 = {k.P0.x + (k.P1.x - k.P0.x) * f1, k.P0.y + (k.P1.y - k.P0.y) * f1,
          k.P0.z + (k.P1.z - k.P0.z) * f1};
  e.T2 = {k.P2.x + (k.P1.x - k.P2.x) * f2, k.P2.y + (k.P1.y - k.P2.y) * f2,
          k.P2.z + (k.P1.z - k.P2.z) * f2};
  if (fase) {
    e.Nummer = 1;
    return 0;
  }
  const double n1 = Norm2Pi(t1), n2 = Norm2Pi(t2);
  const double delta = n2 - n1;
  if (std::fabs(delta) < 1e-5 || std::fabs(std::fabs(delta) - Pi) < 1e-5) return 43;
  // Decides the turn. With P0 east of P1 (t1 = 0) and P2 north (t2 = π/2), delta is π/2 and links
  // is false. The rounding is then element 2, clockwise, with its centre RN north of T1,
  // perpendicular to the first leg.
  const bool links = (delta < 0 && std::fabs(delta) < Pi) || (delta > 0 && std::fabs(delta) > Pi);
  e.Nummer = links ? 3 : 2;
  e.M = AufKreis(e.T1, k.RN, t1 + (links ? -Pi / 2 : Pi / 2), e.T1.z);
  return 0;
}

namespace {

// The rounding circle between a line through P1 and a circle: its centre
// slides along the line until its distance from the circle's centre is right.
struct GeradenRundung {
  Pkt P1, weit;  // the corner and the line's other end
  Pkt C;         // centre of the arc
  double R = 0, RN = 0;
  double gamma = 0;
  int fall = 1;  // 1, 3 inside the arc; 2, 4 outside
  bool verschoben = false;
  bool nurWachsen = false;  // the arc-line variant halves only on growth

  // Slides a candidate centre M along the line, always RN off it by normale, until |M - C| equals
  // R - RN (fall 1, 3) or R + RN (fall 2, 4). The step, in multiples of RN, starts at 0.01 near a
  // right gamma, 0.09 otherwise inside and 0.6 outside. It is reversed and halved when the error
  // changes sign or grows. Returns true once the error is below 0.0001 and false after 100 steps;
  // the tangent point on the line is M - normale.
  bool Suchen(Pkt& M, Pkt& normale) const {
    const double l = Abstand(weit, P1);
    const Pkt u{(weit.x - P1.x) / l * RN, (weit.y - P1.y) / l * RN, 0};
    normale = (fall == 1 || fall == 4) ? Pkt{-u.y, u.x, 0} : Pkt{u.y, -u.x, 0};
    const double ziel = (fall == 1 || fall == 3) ? R - RN : R + RN;
    double s = (fall == 1 || fall == 3) ? (std::fabs(gamma - Pi / 2) < 0.3 ? -0.1 : 0.3) : 0.6;
    if (s < 0.4) s *= s;
    const double schub = verschoben ? 2 * R * std::cos(2 * Pi - gamma) / RN : 0.0;
    M = {P1.x + normale.x + u.x * schub, P1.y + normale.y + u.y * schub, P1.z};
    // The large start keeps the first step from counting as growth, but a negative first error
    // already reverses the step unless nurWachsen is set.
    double vorher = 200000.0;
    for (int i = 0; i < 100; ++i) {
      M.x += s * u.x;
      M.y += s * u.y;
      double f = Abstand(M, C) - ziel;
      if (nurWachsen) f = std::fabs(f);
      if ((!nurWachsen && f * vorher < 0) || std::fabs(f) > std::fabs(vorher)) s = -s / 2;
      vorher = f;
      if (std::fabs(f) < 0.0001) return true;
    }
    return false;
  }
};

}  // namespace

// For a chamfer, the line end moves back |RN| and the arc start moves along the arc by the angle
// of a chord of that length, 2·asin(|RN|/2R); with R = 10 and |RN| = 2 that is 0.2003 rad. For a
// rounding, gamma sorts the corner into fall 1..4, GeradenRundung finds M, and T2 is the circle
// point on the ray from C2 through M.
int EckeGeradeBogen(const Ecke& k, Eckenergebnis& e) {
  if (std::fabs(k.P0.x - k.P1.x) < 0.001 && std::fabs(k.P0.y - k.P1.y) < 0.001) return 39;
  const double R = Abstand(k.C2, k.P1);
  if (R == 0) return 51;
  const bool uhr = k.G2 == 2;
  const double start = Richtung(Minus(k.P1, k.C2)), ende = Richtung(Minus(k.P2, k.C2));
  if (k.RN <= 0) {
    const double a = std::fabs(k.RN), l1 = Abstand(k.P0, k.P1);
    if (l1 == 0) return 44;
    if (l1 < a) return 42;
    const double f = 1 - a / l1;
    e.T1 = {k.P0.x + (k.P1.x - k.P0.x) * f, k.P0.y + (k.P1.y - k.P0.y) * f,
            k.P0.z + (k.P1.z - k.P0.z) * f};
    if (R <= a) return 51;
    const double beta = std::asin(a * 0.5 / R);
    const double w = start + (uhr ? -2 * beta : 2 * beta);
    if (!AufBogen(k.G2, start, w, ende)) return 51;
    e.T2 = AufKreis(k.C2, R, w, k.P1.z);
    e.Nummer = 1;
    return 0;
  }
  GeradenRundung g{k.P1, k.P0, k.C2, R, k.RN};
  double gamma = RichtungNorm(Minus(k.C2, k.P1)) - RichtungNorm(Minus(k.P0, k.P1));
  if (uhr && gamma < 0) gamma += 2 * Pi;
  if (!uhr && gamma > 0) gamma -= 2 * Pi;
  gamma = std::fabs(gamma);
  g.gamma = gamma;
  const bool innen = gamma < Pi / 2 || gamma > 3 * Pi / 2;
  g.fall = uhr ? (innen ? 1 : 2) : (innen ? 3 : 4);
  if (std::fabs(gamma - Pi / 2) < 1e-6) return 40;
  if (gamma > 3 * Pi / 2 && Abstand(k.P0, k.C2) > R) {
    const double diff = NormPi(RichtungNorm(Minus(k.P0, k.P1)) - Richtung(Minus(k.P2, k.P1)));
    if (uhr && diff > 0) {
      g.fall = 2;
      g.verschoben = true;
    } else if (!uhr && diff <= 0) {
      g.fall = 4;
      g.verschoben = true;
    }
  }
  Pkt M, n;
  if (!g.Suchen(M, n)) return 41;
  e.T1 = {M.x - n.x, M.y - n.y, 0};
  if (Abstand(k.P1, e.T1) > Abstand(k.P0, k.P1)) return 42;
  e.T1.z = ZAufGerade(k.P0, k.P1, e.T1);
  if (Null(Minus(M, k.C2))) return 42;
  const double w = RichtungNorm(Minus(M, k.C2));
  if (!AufBogen(k.G2, start, w, ende)) return 42;
  e.T2 = AufKreis(k.C2, R, w, k.P1.z);
  e.M = M;
  e.Nummer = (g.fall == 1 || g.fall == 3) ? k.G2 : 5 - k.G2;
  return 0;
}

// Works like the line-arc case with the arc first. A chamfer moves the arc end back by the chord
// angle against the travel sense and puts T2 |RN| along the line. A rounding searches toward P2
// with nurWachsen set, so only a growing error halves the step.
int EckeBogenGerade(const Ecke& k, Eckenergebnis& e) {
  if (std::fabs(k.RN) < 1e-5) return 46;
  if (std::fabs(k.P2.x - k.P1.x) < 0.001 && std::fabs(k.P2.y - k.P1.y) < 0.001) return 47;
  const double R = Abstand(k.C1, k.P1);
  if (R == 0 || Null(Minus(k.P0, k.C1))) return 50;
  const bool uhr = k.G1 == 2;
  const double start = Richtung(Minus(k.P0, k.C1)), ende = Richtung(Minus(k.P1, k.C1));
  if (k.RN < 0) {
    const double a = std::fabs(k.RN);
    if (R <= a) return 50;
    const double beta = std::asin(a * 0.5 / R);
    const double w = ende + (uhr ? 2 * beta : -2 * beta);
    if (!AufBogen(k.G1, start, w, ende)) return 50;
    e.T1 = AufKreis(k.C1, R, w, k.P1.z);
    const double l2 = Abstand(k.P2, k.P1);
    if (l2 == 0) return 44;
    if (l2 < a) return 42;
    const double f = a / l2;
    e.T2 = {k.P1.x + (k.P2.x - k.P1.x) * f, k.P1.y + (k.P2.y - k.P1.y) * f,
            k.P1.z + (k.P2.z - k.P1.z) * f};
    e.Nummer = 1;
    return 0;
  }
  double gamma = Norm2Pi(RichtungNorm(Minus(k.C1, k.P1)) - RichtungNorm(Minus(k.P2, k.P1)));
  if (gamma > 2 * Pi - 1e-6) gamma = 0;
  // Quadrants 2 and 3 choose the outside case: fall is 1 or 2 counter-clockwise and 3 or 4
  // clockwise.
  const int quadrant = gamma <= 1.5707963 ? 1 : gamma <= Pi ? 2 : gamma <= 4.712389 ? 3 : 4;
  GeradenRundung g{k.P1, k.P2, k.C1, R, k.RN};
  g.gamma = gamma;
  g.nurWachsen = true;
  g.fall = (quadrant == 2 || quadrant == 3 ? 2 : 1) + (uhr ? 2 : 0);
  // A clockwise arc meets a line tangentially from the other side.
  if (std::fabs(gamma - (uhr ? 3 * Pi / 2 : Pi / 2)) < 1e-6) return 48;
  if (gamma > 3 * Pi / 2 && Abstand(k.P2, k.C1) > R) {
    const double diff = NormPi(RichtungNorm(Minus(k.P2, k.P1)) - RichtungNorm(Minus(k.P0, k.P1)));
    if (!uhr && diff > 0) {
      g.fall = 2;
      g.verschoben = true;
    } else if (uhr && diff <= 0) {
      g.fall = 4;
      g.verschoben = true;
    }
  }
  Pkt M, n;
  if (!g.Suchen(M, n)) return 41;
  e.T2 = {M.x - n.x, M.y - n.y, 0};
  const double l2 = Abstand(k.P2, k.P1), t2 = Abstand(k.P1, e.T2);
  if (l2 * l2 < t2 * t2) return 42;
  e.T2.z = ZAufGerade(k.P1, k.P2, e.T2);
  if (Null(Minus(M, k.C1))) return 45;
  const double w = RichtungNorm(Minus(M, k.C1));
  if (!AufBogen(k.G1, start, w, ende, 1e-6)) return 45;
  e.T1 = AufKreis(k.C1, R, w, k.P1.z);
  e.M = M;
  e.Nummer = (g.fall == 1 || g.fall == 3) ? k.G1 : 5 - k.G1;
  return 0;
}

}  // namespace tessaro
