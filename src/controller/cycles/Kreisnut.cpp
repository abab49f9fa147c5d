// The circular slot (G75): a slot along an arc about C, counter-clockwise
// from the angle AN to the angle AP, cut from its home end.

#include <cmath>
#include <utility>

#include "Nutkontur.h"
#include "Taschenbahn.h"
#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"

namespace tessaro {

Zyklusablauf Zyklen::Kreisnut(double ar) {
  Bahn& b = st_.bahn;
  Zyklusleser p(st_, ZyklusText);
  Zyklusrahmen r(st_, 75);
  double bp = 0.0, rp = 0.0, ao = 0.0, an = 0.0, ap = 0.0;
  p.Betrag("BP", bp);
  p.Betrag("RP", rp);
  const int winkel = (p.Reell("AO", ao) ? 1 : 0) | (p.Reell("AN", an) ? 2 : 0) |
                     (p.Reell("AP", ap) ? 4 : 0);
  switch (winkel) {
    case 3: ap = an + ao; break;
    case 5: an = ap - ao; break;
    case 6: break;
    case 7:
      AnDefinitionMelden(" Zu viel Winkelangaben. Nur 2 der 3 Winkel AO, AN bzw. AP angeben! ");
      break;
    default:
      AnDefinitionMelden(
          " Zu wenig Winkelangaben. Jeweils 2 der 3 Winkel AO, AN bzw. AP angeben! ");
  }
  Nutvorgaben v;
  if (!NutVorbereiten(st_, p, r, bp, "Aufmaß AK bzw. Fräserradius ist zu groß!", v)) co_return;
  const Taschenwerte& t = v.t;

  const double wn = zyklus::Bogenmass(an), wp = zyklus::Bogenmass(ap);
  const Punkt rn{std::cos(wn), std::sin(wn)}, rpp{std::cos(wp), std::sin(wp)};
  Punkt c{r.X0, r.Y0};
  if (t.ep == 1) c = {r.X0 - rp * rn.x, r.Y0 - rp * rn.y};
  if (t.ep == 3) c = {r.X0 - rp * rpp.x, r.Y0 - rp * rpp.y};
  const Punkt en{c.x + rp * rn.x, c.y + rp * rn.y}, ept{c.x + rp * rpp.x, c.y + rp * rpp.y};
  const double seite = t.q == 1 ? 1.0 : -1.0;
  Nutkontur k;
  k.ende[0] = en;
  k.ende[1] = ept;
  k.seite[0] = 3;  // the slot runs counter-clockwise from AN to AP
  k.seite[1] = 2;
  k.mitte = c;
  k.sinn = t.q == 1 ? 3 : 2;
  auto breite = [&](double hw) {
    k.u[0] = {-seite * hw * rn.x, -seite * hw * rn.y};
    k.u[1] = {seite * hw * rpp.x, seite * hw * rpp.y};
  };
  breite(v.hw);
  // EP1 starts at the AN end, the others at the AP end.
  const int heim = t.ep == 1 ? 0 : 1;

  Taschenbahn tb(b, r.X0, r.Y0, r.Z0, ar);
  if (t.ep == 0) tb.Eilgang(ept.x, ept.y, tb.z);
  tb.Achsen(AchsenEbene);
  int ende = heim;
  double z = r.zT;
  if (t.h == 1 || t.h == 14) {
    for (std::int64_t i = 1; i <= v.eb.n; i = NaechsterSchritt(i, v.eb.n)) {
      z = r.zT - static_cast<double>(i) * v.eb.d;
      if (t.o == 1) {
        Eintauchen(tb, b, t.e, z);
      } else {
        // Ramps along the centre line, to the other end at every level.
        ende = (heim == 1 ? i : i + 1) % 2 == 1 ? 0 : 1;
        tb.Bogen(ende == 0 ? 2 : 3, k.ende[ende].x, k.ende[ende].y, z, c.x, c.y);
      }
      k.Fraesen(tb, ende, z);
      co_await Pause;
    }
  }
  if (t.h == 4 || t.h == 14) {
    const double hw = bp / 2 - v.rt;
    if (st_.pruefung.SimPhase && hw <= 0) {
      AnDefinitionMelden("Aufmaß AK bzw. Fräserradius ist zu groß!");
      co_return;
    }
    breite(hw);
    const double zf = r.zB + t.al;
    if (t.h == 14) {
      // Ramps of an odd count end at the far end: back along the centre line.
      if (ende != heim) tb.Bogen(heim == 0 ? 2 : 3, k.ende[heim].x, k.ende[heim].y, z, c.x, c.y);
    } else {
      tb.Hoehe(0, zf + 1);
    }
    tb.Hoehe(1, zf);
    k.Fraesen(tb, heim, zf);
    if (t.al > 0) {
      tb.Hoehe(1, r.zB);
      k.Fraesen(tb, heim, r.zB);
    }
  }
  r.Rueckzug();
  r.Abschliessen();
}

}  // namespace tessaro
