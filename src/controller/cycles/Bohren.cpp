// Drilling (G81), drilling with chip breaking (G82) and deep drilling with
// chip removal (G83) at the call point.

#include <algorithm>
#include <cmath>

#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
// The smallest infeed; strokes never shrink below it, so the hole always ends.
constexpr double KleinsteZustellung = 0.001;
}  // namespace

Zyklusablauf Zyklen::Bohren() {
  Bahn& b = st_.bahn;
  Zyklusleser p(st_, ZyklusText);
  Zyklusrahmen r(st_, ZyklusNummer);
  r.Lesen(p, true);
  double d = 0.0, e = 0.0, da = 0.0, vb = 0.0, dr = 0.0, dm = 0.0, u = 0.0, o = 0.0;
  double verweilen = 0.0;  // minutes
  if (r.G != 81) {
    p.Betrag("D", d);
    p.Vorgabe("E", e, b.Vorschub);
    p.Vorgabe("DA", da, 0.0);
    p.Vorgabe("VB", vb, 1.0);
    p.Vorgabe("DR", dr, 0.0);
    p.Vorgabe("DM", dm, 0.5 * st_.technologie.werkzeug.WkzRadius);
    p.Vorgabe("U", u, 1.0);
    p.Vorgabe("O", o, 0.0);
    if (o <= 0)
      verweilen = u / 60.0;
    else if (b.Drehzahl == 0.0)
      st_.meldungen.MeldeFehler(Katalog(105));
    else
      verweilen = o / b.Drehzahl;
    if (std::fabs(d) < KleinsteZustellung) AnDefinitionMelden(Katalog(108));
  }
  if (r.Fehler()) co_return;
  r.Abschliessen();
  if (r.Fehler()) co_return;

  r.Achsen(AchsenBohren);
  if (r.G != 81) {
    const double z1 = r.zT - std::fabs(da);
    if (r.zB < z1) {
      zyklus::Vorschubwert(b, e);
      r.Vorschub(z1);
      zyklus::Vorschubwert(b, b.Vorschub);
      Spanschritt(r, z1, vb, verweilen);
      co_await Pause;
      double hub = d, z = z1;
      while ((z -= hub) > r.zB) {
        r.Vorschub(z);
        Spanschritt(r, z, vb, verweilen);
        co_await Pause;
        hub = std::max({hub - dr, dm, KleinsteZustellung});
      }
    }
    r.Vorschub(r.zB);
    Spanschritt(r, r.zB, vb, verweilen);
  }
  r.Vorschub(r.zB);
  r.Rueckzug();
}

void Zyklen::Spanschritt(Zyklusrahmen& r, double z, double vb, double verweilen) {
  r.Achsen(AchsenHeben);
  zyklus::Verweilen(st_.bahn, verweilen);
  if (r.G == 83) {
    r.Eilgang(r.zT);  // out of the hole with the chips
    r.Eilgang(z + vb);
  } else {
    r.Vorschub(z + vb);  // backing off breaks the chip
  }
  r.Achsen(AchsenBohren);
}

}  // namespace tessaro
