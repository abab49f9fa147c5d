/*
 * Draws the rectangular pocket's moves in its own frame through a Taschenbahn. Schleifen splits
 * the half width left after allowance and tool radius into m equal stepovers, Schleife cuts loop j
 * of them, and Schlichtkontur cuts the finished wall. Each loop draws its top, left and bottom
 * sides; its right side comes from the move into the next loop out or, on the outermost loop, the
 * closing lift.
 */
#include "Rechteckbahnen.h"

#include <algorithm>
#include <cmath>

#include "Taschenbahn.h"
#include "Zyklusrahmen.h"

namespace tessaro {

Rechteck::Raeumen Rechteck::Schleifen(double ak) const {
  Raeumen rm;
  rm.ak = ak;
  // w is how far the tool centre travels from the centre line to the outermost loop; m = ⌈w/s0⌉
  // and s = w/m never exceeds s0. For example, w 9 and s0 6 give m 2 and s 4.5; w ≤ 0 gives m 0
  // and s 0.
  const double w = bp / 2 - ak - r;
  rm.m = Anzahl(w / s0);
  rm.s = rm.m > 0 ? w / static_cast<double>(rm.m) : 0.0;
  return rm;
}

double Rechteck::InnereHalbeLaenge(const Raeumen& rm) const {
  return lp / 2 - rm.ak - r - static_cast<double>(rm.m - 1) * rm.s;
}

void Rechteck::Schleife(Taschenbahn& tb, const Raeumen& rm, std::int64_t j, double z,
                        double hub) const {
  const double s = rm.s;
  // c is how far loop j lies inside the outermost one; j = m gives c 0.
  const double c = static_cast<double>(rm.m - j) * s;
  const double a = lp / 2 - rm.ak - c - r, b = bp / 2 - rm.ak - c - r;
  // rc is the corner radius the tool centre follows on this loop; corners are rounded only while
  // it stays positive.
  const double rc = rn - (r + c + rm.ak);
  const bool rund = rc > 0;
  if (rund) {
    tb.Gerade(xc + a, yc + b - rc, z);
    tb.Bogen(3, xc + a - rc, yc + b, z, xc + a - rc, yc + b - rc);
    tb.Gerade(xc - a + rc, yc + b, z);
    tb.Bogen(3, xc - a, yc + b - rc, z, xc - a + rc, yc + b - rc);
    tb.Gerade(xc - a, yc - b + rc, z);
    tb.Bogen(3, xc - a + rc, yc - b, z, xc - a + rc, yc - b + rc);
  } else {
    tb.Gerade(xc + a, yc + b, z);
    tb.Gerade(xc - a, yc + b, z);
    tb.Gerade(xc - a, yc - b, z);
  }
  // Every loop but the outermost has c ≥ s, so this branch is taken exactly when another loop
  // follows.
  if (c > s / 2) {
    // Straight on to the right side of the next loop out.
    if (rund) {
      // The bottom side stops where it meets the circle of radius s + rc about this corner's
      // centre; the arc then ends on the next loop's right side, whose corner shares that centre.
      tb.Gerade(xc + a - rc + std::sqrt((s + rc) * (s + rc) - rc * rc), yc - b, z);
      tb.Bogen(3, xc + a + s, yc - b + rc, z, xc + a - rc, yc - b + rc);
    } else {
      tb.Gerade(xc + a + s, yc - b, z);
    }
    return;
  }
  if (rund) {
    tb.Gerade(xc + a - rc, yc - b, z);
    tb.Bogen(3, xc + a, yc - b + rc, z, xc + a - rc, yc - b + rc);
  } else {
    tb.Gerade(xc + a, yc - b, z);
    // The unrounded outermost loop climbs min(s0, bp - 3r) up its right side before the lift.
    tb.Gerade(xc + a, yc - b + std::min(s0, bp - 3 * r), z);
  }
  tb.Achsen(AchsenHeben);
  tb.Hoehe(1, hub);
  tb.Achsen(AchsenEbene);
}

void Rechteck::Schlichtkontur(Taschenbahn& tb, double z, double rh) const {
  // The approach starts 2·rh inside the wall's tool line and reaches it on a semicircle of radius
  // rh about xm.
  const double xa = xc + lp / 2 - r - 2 * rh, xm = xc + lp / 2 - r - rh;
  const double l = lp / 2, h = bp / 2;
  tb.Eilgang(xa, yc, z);
  tb.Bogen(3, xc + l - r, yc, z, xm, yc);
  // Rounded corners only when rn ≥ r; otherwise the path has square corners, no departure arc, and
  // ends on the right wall.
  if (rn >= r) {
    tb.Gerade(xc + l - r, yc + h - rn, z);
    tb.Bogen(3, xc + l - rn, yc + h - r, z, xc + l - rn, yc + h - rn);
    tb.Gerade(xc - l + rn, yc + h - r, z);
    tb.Bogen(3, xc - l + r, yc + h - rn, z, xc - l + rn, yc + h - rn);
    tb.Gerade(xc - l + r, yc - h + rn, z);
    tb.Bogen(3, xc - l + rn, yc - h + r, z, xc - l + rn, yc - h + rn);
    tb.Gerade(xc + l - rn, yc - h + r, z);
    tb.Bogen(3, xc + l - r, yc - h + rn, z, xc + l - rn, yc - h + rn);
    tb.Gerade(xc + l - r, yc, z);
    tb.Bogen(3, xa, yc, z, xm, yc);
  } else {
    tb.Gerade(xc + l - r, yc + h - r, z);
    tb.Gerade(xc - l + r, yc + h - r, z);
    tb.Gerade(xc - l + r, yc - h + r, z);
    tb.Gerade(xc + l - r, yc - h + r, z);
    tb.Gerade(xc + l - r, yc, z);
  }
}

}  // namespace tessaro
