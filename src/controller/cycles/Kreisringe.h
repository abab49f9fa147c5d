#pragma once
// The rings that clear a circular pocket at one height, counter-clockwise in
// the pocket's frame (the caller reflects X for clockwise).

#include "Zyklusablauf.h"

namespace tessaro {

class Taschenbahn;
class Zyklen;

struct Kreisringe {
  double xc = 0.0, yc = 0.0;
  double aussen = 0.0;  // radius of the outermost ring's tool centre
  double s0 = 0.0;      // nominal stepover
  bool spirale = false;
  bool zapfen = false;  // circle the spigot first, the other way round
};

// From (x, yc) outward at height z, ending on the outermost ring at (xc + aussen, yc).
Zyklusablauf RingeFraesen(const Zyklen& zy, Taschenbahn& tb, Kreisringe k, double x, double z);

}  // namespace tessaro
