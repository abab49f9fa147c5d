#include "Kreisringe.h"

#include <algorithm>

#include "Taschenbahn.h"
#include "Zyklen.h"

namespace tessaro {

namespace {
// A full circle through (x, yc) as two half circles about the centre.
void Vollkreis(Taschenbahn& tb, const Kreisringe& k, int g, double x, double z) {
  tb.Bogen(g, 2 * k.xc - x, k.yc, z, k.xc, k.yc);
  tb.Bogen(g, x, k.yc, z, k.xc, k.yc);
}
}  // namespace

Zyklusablauf RingeFraesen(const Zyklen& zy, Taschenbahn& tb, Kreisringe k, double x, double z) {
  const double rand = k.xc + k.aussen;
  if (k.zapfen) Vollkreis(tb, k, 2, x, z);
  // Whole steps that still fit inside the outermost ring.
  const std::int64_t n = std::max<std::int64_t>(Anzahl((rand - x) / k.s0) - 1, 0);
  const double start = x;
  for (std::int64_t i = 1; i <= n; i = zy.NaechsterSchritt(i, n)) {
    const double xi = start + static_cast<double>(i) * k.s0;
    if (k.spirale) {
      // Each half turn about a centre s0/4 beside the pocket's grows the radius by s0/2.
      const double r = xi - k.s0 - k.xc;
      tb.Bogen(3, k.xc - r - k.s0 / 2, k.yc, z, k.xc - k.s0 / 4, k.yc);
      tb.Bogen(3, xi, k.yc, z, k.xc + k.s0 / 4, k.yc);
    } else {
      tb.Bogen(3, xi, k.yc, z, xi - k.s0 / 2, k.yc);
      Vollkreis(tb, k, 3, xi, z);
    }
    x = xi;
    co_await Pause;
  }
  if (k.spirale && x + k.s0 / 8 < rand) {
    const double s = k.s0 / 8, r = x - k.xc;
    tb.Bogen(3, k.xc - r - s / 2, k.yc, z, k.xc - s / 4, k.yc);
    tb.Bogen(3, x + s, k.yc, z, k.xc + s / 4, k.yc);
    x += s;
  }
  if (x != rand) tb.Bogen(3, rand, k.yc, z, (x + rand) / 2, k.yc);
  Vollkreis(tb, k, 3, rand, z);
}

}  // namespace tessaro
