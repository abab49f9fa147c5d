// The circular pocket (G73), with a spigot standing in its middle when RZ is
// given: rings or a spiral level by level, then wall, spigot and floor.

#include <algorithm>
#include <cmath>

#include "Kreisringe.h"
#include "Taschenbahn.h"
#include "Taschenwerte.h"
#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

// Reads the pocket words and checks them, then yields one Pause per cut level so the caller can
// step the motion. ar is passed on unchanged to Taschenbahn.
Zyklusablauf Zyklen::Kreistasche(double ar) {
  Bahn& b = st_.bahn;
  const bool sim = st_.pruefung.SimPhase;
  Zyklusleser p(st_, ZyklusText);
  Zyklusrahmen r(st_, 73);
  double radius = 0.0, rz = 0.0, d = 0.0, db = 80.0, rh = 0.0, dh = 0.0;
  p.Betrag("R", radius);
  p.Reell("RZ", rz);
  p.Pflicht("D", d);
  r.Lesen(p, false);
  Taschenwerte t;
  TaschenwerteLesen(p, b.Vorschub, false, t);
  p.Reell("DB", db);
  const bool mitRH = p.Reell("RH", rh);
  const bool mitDH = p.Reell("DH", dh);

  const bool zapfen = rz > 0.0001;
  // Outside the simulation the radius is half the ring width: R 20 with RZ 4 gives 8.
  const double rt = sim ? st_.technologie.werkzeug.WkzRadius : (radius - rz) / 2;
  if (!mitRH) rh = 0.75 * rt;
  // DH is used as its magnitude; without DH, half the tool radius is used.
  dh = mitDH ? std::fabs(dh) : 0.5 * rt;
  const double xc = r.X0, yc = r.Y0;

  if (std::fabs(d) < 0.001) AnDefinitionMelden("Zustellung D darf nicht Null sein.");
  if (sim && zapfen && 2 * rt > (radius - rz) - 2 * t.ak)
    AnDefinitionMelden("Fräserdurchmesser ist zu groß für die Kreistasche mit Zapfen.");
  if (sim && !zapfen && rt > radius - 2 * t.ak)
    AnDefinitionMelden("Fräserdurchmesser ist zu groß für die Kreistasche.");
  StepoverPruefen(db);
  if (r.Fehler()) co_return;
  Ebenen eb;
  if (!EbenenBerechnen(st_, d, r.zT - r.zB - t.al, eb)) co_return;
  // With RZ, the tool radius must fit between spigot and wall less twice AK. R 20, RZ 4 and AK 1
  // allow at most 14.
  if (zapfen ? rt > radius - std::fabs(rz) - 2 * t.ak : rt > radius - t.ak) {
    AnDefinitionMelden("Fräserdurchmesser verringern.");
    co_return;
  }

  Taschenbahn tb(b, r.X0, r.Y0, r.Z0, ar);
  tb.Achsen(AchsenEbene);
  // Clockwise is the counter-clockwise pocket reflected in X; Q below 1 cuts no rings.
  const int spiegel = t.q != 1 ? 1 : 0;
  const double seite = spiegel ? -1.0 : 1.0;
  // The stepover is DB percent of the tool diameter, so rt 5 with DB 80 gives 8. A negative D
  // selects the spiral.
  Kreisringe k{xc, yc, radius - t.ak - rt, 2 * rt * db / 100, d < 0, zapfen};
  // k is captured by reference, so the change to k.aussen before the floor pass reaches the last
  // call. The reflection is on only while the rings run.
  auto ringe = [&](double x, double z) -> Zyklusablauf {
    if (t.q < 1) co_return;
    tb.Spiegeln(spiegel, xc);
    Zyklusablauf rr = RingeFraesen(*this, tb, k, x, z);
    while (rr.Weiter()) co_await Pause;
    tb.Spiegeln(0, xc);
  };

  if (t.h == 1 || t.h == 14) {
    const double x0 = zapfen ? xc + rz + t.ak + rt : xc;
    // The rings reflect x0 themselves, but the plunge runs unreflected, so its start is reflected
    // here.
    const double x0s = xc + seite * (x0 - xc);  // where the reflected rings begin
    tb.Eilgang(x0s, yc, r.Z0);
    for (std::int64_t i = 1; i <= eb.n; i = NaechsterSchritt(i, eb.n)) {
      const double zVorher = r.zT - static_cast<double>(i - 1) * eb.d;
      const double z = r.zT - static_cast<double>(i) * eb.d;
      tb.Eilgang(x0s, yc, tb.z);
      if (t.o == 2) {
        // The helix radius is the smallest of RH, half the gap left between spigot and wall, and
        // the tool diameter. For rt 5, R 30 and RZ 10 this is min(3.75, 5, 10) = 3.75.
        const double rho = std::min({rh, (radius - std::fabs(rz) - 2 * t.ak - 2 * rt) / 2, 2 * rt});
        Zyklusablauf w = Wendel(tb, 1, t.q == 1 ? 3 : 2, x0s + seite * rho, yc, rho, dh, zVorher,
                                z, eb.d);
        while (w.Weiter()) co_await Pause;
      } else {
        Eintauchen(tb, b, t.e, z);
      }
      Zyklusablauf rr = ringe(x0, z);
      while (rr.Weiter()) co_await Pause;
      // Lifts to 1 above the level before the rapid move back to the start of the next level.
      tb.Hoehe(0, z + 1);
      co_await Pause;
    }
  }
  if (t.h == 4 || t.h == 14) {
    if (t.h == 4) tb.Eilgang(xc, yc, r.Z0);
    // These are the tool centre radii on the wall and on the spigot.
    const double rw = radius - rt, rs = rz + rt;
    double rho = rt;
    if (zapfen)
      rho = std::min(rho, (radius - rz - rt - 2 * t.ak) / 2 - 6 / st_.voxelfeld.PixelProMm);
    else
      rho = std::min(rho, 1.5 * (radius - rt));
    tb.Spiegeln(spiegel, xc);
    tb.Eilgang(xc + rw - rho, yc, tb.z);
    for (std::int64_t i = 1; i <= eb.n; i = NaechsterSchritt(i, eb.n)) {
      const double z = r.zT - static_cast<double>(i) * eb.d;
      tb.Hoehe(0, z);
      // The tool goes in along a half circle of diameter rho, once round the wall in two halves,
      // then out along the same small half circle. This way it meets and leaves the wall
      // tangentially.
      tb.Bogen(3, xc + rw, yc, z, xc + rw - rho / 2, yc);
      tb.Bogen(3, xc - rw, yc, z, xc, yc);
      tb.Bogen(3, xc + rw, yc, z, xc, yc);
      tb.Bogen(3, xc + rw - rho, yc, z, xc + rw - rho / 2, yc);
      co_await Pause;
    }
    double x0 = xc;
    if (zapfen) {
      for (std::int64_t i = 1; i <= eb.n; i = NaechsterSchritt(i, eb.n)) {
        const double z = r.zT - static_cast<double>(i) * eb.d;
        tb.Eilgang(xc + rs + rho, yc, z);
        tb.Bogen(2, xc + rs, yc, z, xc + rs + rho / 2, yc);
        tb.Bogen(2, xc - rs, yc, z, xc, yc);
        tb.Bogen(2, xc + rs, yc, z, xc, yc);
        tb.Bogen(2, xc + rs + rho, yc, z, xc + rs + rho / 2, yc);
        co_await Pause;
      }
      // Descends to the floor along a half circle onto the spigot, where the floor rings then
      // start.
      tb.Bogen(3, xc + rs, yc, r.zB, xc + rs + rho / 2, yc);
      x0 = xc + rs;
    } else {
      tb.Eilgang(xc, yc, r.zB + t.al + 1);
      tb.Hoehe(1, r.zB);
    }
    tb.Spiegeln(0, xc);
    // The floor without allowance.
    k.aussen = radius - rt;
    Zyklusablauf rr = ringe(x0, r.zB);
    while (rr.Weiter()) co_await Pause;
  }
  r.Rueckzug();
  r.Abschliessen();
}

}  // namespace tessaro
