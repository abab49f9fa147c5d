/*
 * Builds the frame F of an inclined plane from one of three inputs: two intersection angles, three
 * points, or a base vector with a normal. Each builder picks a unit X axis in the plane and a unit
 * normal as Z, and gets Y as Z × X. These three become the columns of F. F is written only at the
 * end, so when a builder returns a message F keeps its old value.
 */
#include "Ebenengeometrie.h"

#include <cmath>

#include "Bahn.h"
#include "Winkel.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

constexpr double Grad = Pi / 180.0;
// Closer than this (mm) the points of a plane count as one point or one line.
constexpr double PunktToleranz = 0.01;

Vektor3 Kreuz(const Vektor3& a, const Vektor3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Skalar(const Vektor3& a, const Vektor3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// hypot does not overflow on large but finite components.
double Laenge(const Vektor3& v) {
  // Because hypot does not overflow, infinity here means a component was already infinite, which
  // the builders report as NichtBerechenbar.
  return std::hypot(v[0], v[1], v[2]);
}

Vektor3 Geteilt(const Vektor3& v, double l) {
  return {v[0] / l, v[1] / l, v[2] / l};
}

Vektor3 Differenz(const Vektor3& a, const Vektor3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vektor3 Ab(const std::array<double, 10>& p, int i) {
  // Three consecutive entries from i, so Ab(p, 4) is p[4..6].
  return {p[i], p[i + 1], p[i + 2]};
}

Drehmatrix3 Spalten(const Vektor3& x, const Vektor3& y, const Vektor3& z) {
  return {{{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}}};
}

// Bit 1 AS, 2 BS, 4 CS.
Vektor3 Richtung(int bit, double as, double bs, double cs) {
  // The AS line lies in the YZ plane, measured from Y toward Z. BS lies in the XZ plane, from X
  // toward −Z. CS lies in the XY plane.
  if (bit == 1) return {0, std::cos(as * Grad), std::sin(as * Grad)};
  if (bit == 2) return {std::cos(bs * Grad), 0, -std::sin(bs * Grad)};
  return {std::cos(cs * Grad), std::sin(cs * Grad), 0};
}

int ErstesBit(int code) {
  // The tens digit picks the first bit, and the second is the units digit minus it. Example: 25
  // gives AS (1), then 5 − 1 = 4 for CS; 13 gives BS (2), then 3 − 2 = 1 for AS.
  const int zehner = code / 10;
  return zehner == 1 ? 2 : zehner == 2 ? 1 : 4;
}

}  // namespace

bool IstSchnittwinkelCode(int code) {
  switch (code) {
    case 13:
    case 16:
    case 23:
    case 25:
    case 35:
    case 36:
      return true;
    default:
      return false;
  }
}

std::string EbeneAusSchnittwinkeln(int code, double as, double bs, double cs, Drehmatrix3& f) {
  const int erstes = ErstesBit(code);
  const Vektor3 u = Richtung(erstes, as, bs, cs);
  const Vektor3 v = Richtung(code % 10 - erstes, as, bs, cs);
  const Vektor3 n = Kreuz(u, v);
  const double l = Laenge(n);
  // Parallel lines, or a NaN length, give message 172.
  if (!(l >= 1e-6)) return Katalog(172);
  const Vektor3 nz = Geteilt(n, l);
  // X runs along the first line, and Z is the normal of both lines.
  f = Spalten(u, Kreuz(nz, u), nz);
  return {};
}

std::string EbeneAusPunkten(const std::array<double, 10>& p, Drehmatrix3& f) {
  const Vektor3 d = Ab(p, 1), e = Ab(p, 4), q = Ab(p, 7);
  const Vektor3 de = Differenz(e, d);
  const Vektor3 g = Differenz(q, e);
  const double lx = Laenge(de), lg = Laenge(g);
  if (!std::isfinite(lx) || !std::isfinite(lg)) return std::string(NichtBerechenbar);
  // D and E closer than PunktToleranz give no X direction.
  if (lx < PunktToleranz) return Katalog(173);
  const Vektor3 x = Geteilt(de, lx);
  // F counts as lying on line DE when g is only a little longer than its projection on X. Example:
  // g (3, 0.1, 0) with X (1,0,0) gives 3.0017 − 3 < 0.01, so message 118.
  if (lg - std::fabs(Skalar(g, x)) < PunktToleranz) return Katalog(118);
  const Vektor3 n = Kreuz(x, g);
  const Vektor3 nz = Geteilt(n, Laenge(n));
  const Vektor3 y = Kreuz(nz, x);
  f = Spalten(x, Geteilt(y, Laenge(y)), nz);
  return {};
}

std::string EbeneAusVektoren(const std::array<double, 10>& p, Drehmatrix3& f) {
  const Vektor3 b = Ab(p, 1), n = Ab(p, 4);
  const double lb = Laenge(b), ln = Laenge(n);
  // Zero lengths are checked before finiteness, so a zero vector gets its own message.
  if (ln == 0) return "Ebenen" + Katalog(121);
  if (lb == 0) return "X" + Katalog(121);
  if (!std::isfinite(lb) || !std::isfinite(ln)) return std::string(NichtBerechenbar);
  const Vektor3 bz = Geteilt(b, lb), nz = Geteilt(n, ln);
  const double k = Skalar(nz, bz);
  // A base vector within about 2.6° of the normal (|cos| > 0.999) gives message 122.
  if (std::fabs(k) > 0.999) return Katalog(122);
  // X is the base vector minus its normal part, so it lies in the plane.
  const Vektor3 x = Differenz(bz, {k * nz[0], k * nz[1], k * nz[2]});
  const Vektor3 xz = Geteilt(x, Laenge(x));
  f = Spalten(xz, Kreuz(nz, xz), nz);
  return {};
}

}  // namespace tessaro
