// The slot (G74): one closed contour per level clears the whole width; the
// walls are finished in one pass at the floor.

#include <utility>

#include "Nutkontur.h"
#include "Taschenbahn.h"
#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"

namespace tessaro {

// Slot G74 builds its outline as one Nutkontur and cuts it level by level.
Zyklusablauf Zyklen::Nut(double ar) {
  Bahn& b = st_.bahn;
  Zyklusleser p(st_, ZyklusText);
  Zyklusrahmen r(st_, 74);
  double lp = 0.0, bp = 0.0;
  p.Betrag("LP", lp);
  p.Betrag("BP", bp);
  double winkel = ar;
  // The long side must lie along the frame's X, so LP < BP swaps the two and turns the frame by 90
  // degrees less.
  if (lp < bp) {
    std::swap(lp, bp);
    winkel = ar - 90.0;
  }
  Nutvorgaben v;
  if (!NutVorbereiten(st_, p, r, bp, "Aufmaß AK bzw. Fräserradius groß!", v)) co_return;
  const Taschenwerte& t = v.t;

  // Distance from the slot's centre to each end round's centre: LP 50, BP 10 gives 20, so the ends
  // lie at xc ± 20.
  const double halb = lp / 2 - bp / 2;
  // EP 1 puts the call point at the right end's centre, EP 3 at the left end's, and any other
  // value at the middle.
  const double xc = t.ep == 1 ? r.X0 - halb : t.ep == 3 ? r.X0 + halb : r.X0, yc = r.Y0;
  const double xl = xc - halb, xr = xc + halb;
  const double seite = t.q == 1 ? 1.0 : -1.0;
  Nutkontur k;
  k.ende[0] = {xl, yc};
  k.ende[1] = {xr, yc};
  // Q 1 cuts the rounds with G3; otherwise G2, and seite flips the u offsets to the other wall.
  k.sinn = t.q == 1 ? 3 : 2;
  auto breite = [&](double hw) {
    k.u[0] = {0.0, seite * hw};
    k.u[1] = {0.0, -seite * hw};
  };
  breite(v.hw);

  Taschenbahn tb(b, r.X0, r.Y0, r.Z0, winkel);
  tb.Achsen(AchsenEbene);
  if (t.h == 1 || t.h == 14) {
    tb.Eilgang(xl, yc, r.Z0);
    for (std::int64_t i = 1; i <= v.eb.n; i = NaechsterSchritt(i, v.eb.n)) {
      // Level i lies i·d below zT, so the last level ends at zT - n·d.
      const double z = r.zT - static_cast<double>(i) * v.eb.d;
      if (t.o == 1) {
        Eintauchen(tb, b, t.e, z);
        k.Fraesen(tb, 0, z);
      } else {
        // Ramps along the centre line, to the other end at every level.
        const int ende = i % 2 == 1 ? 1 : 0;
        tb.Gerade(k.ende[ende].x, yc, z);
        k.Fraesen(tb, ende, z);
      }
      co_await Pause;
    }
  }
  if (t.h == 4 || t.h == 14) {
    const double zf = r.zB + t.al;
    if (t.h == 14) tb.Hoehe(0, zf + 1);
    tb.Eilgang(xl, yc, zf + 1);
    tb.Hoehe(1, zf);
    // The finishing pass drops the wall allowance: its offset is bp/2 - rt.
    breite(bp / 2 - v.rt);
    k.Fraesen(tb, 0, zf);
    // The wall is finished at floor plus AL first and at the floor itself only when AL is
    // positive.
    if (t.al > 0) {
      tb.Hoehe(1, r.zB);
      k.Fraesen(tb, 0, r.zB);
    }
  }
  r.Rueckzug();
  r.Abschliessen();
}

}  // namespace tessaro
