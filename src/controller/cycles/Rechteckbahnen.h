#pragma once
// The paths of the rectangular pocket in its own frame (length along X,
// centred on (xc, yc), counter-clockwise; the caller reflects Y for clockwise).

#include <cstdint>

namespace tessaro {

class Taschenbahn;

struct Rechteck {
  double xc = 0.0, yc = 0.0, lp = 0.0, bp = 0.0;
  double r = 0.0;   // tool radius
  double rn = 0.0;  // corner radius of the pocket
  double s0 = 0.0;  // nominal stepover

  // Loops clearing inside the allowance ak at height z.
  struct Raeumen {
    double ak = 0.0, s = 0.0;
    std::int64_t m = 0;
  };
  Raeumen Schleifen(double ak) const;
  // Half length of the innermost loop: its centre line runs from xc - a0 to xc + a0.
  double InnereHalbeLaenge(const Raeumen& rm) const;
  // Loop j of 1..m from the inside out; the outermost one ends with the lift to `hub`.
  void Schleife(Taschenbahn& tb, const Raeumen& rm, std::int64_t j, double z, double hub) const;
  // The final wall at height z from the point `rh` before the right end's
  // centre, with approach and (rounded only) departure semicircles.
  void Schlichtkontur(Taschenbahn& tb, double z, double rh) const;
};

}  // namespace tessaro
