/*
 * Reads the words that pockets and slots share, splits the depth into equal levels, and issues the
 * two kinds of plunge: straight down at feed E, or along a helix. Callers read with
 * TaschenwerteLesen, check with EbenenBerechnen before any move, then cut level by level using
 * Eintauchen or Wendel.
 */
#include "Taschenwerte.h"

#include <algorithm>
#include <cmath>

#include "Taschenbahn.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"
#include "controller/geometry/Winkel.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
// The smallest infeed, as for drilling: below it the levels never end.
constexpr double KleinsteZustellung = 0.001;
}  // namespace

void TaschenwerteLesen(Zyklusleser& p, double vorschub, bool mitEP, Taschenwerte& t) {
  p.Vorgabe("E", t.e, vorschub);
  p.Reell("AK", t.ak);
  p.Reell("AL", t.al);
  // AK and AL are used as magnitudes whatever sign is written.
  t.ak = std::fabs(t.ak);
  t.al = std::fabs(t.al);
  if (mitEP) p.Ganz("EP", t.ep);
  p.Ganz("O", t.o);
  p.Ganz("Q", t.q);
  p.Ganz("H", t.h);
}

bool EbenenBerechnen(Steuerung& st, double zustellung, double tiefe, Ebenen& e) {
  // The negated comparison also rejects NaN.
  if (!(std::fabs(zustellung) >= KleinsteZustellung)) {
    st.zyklen.AnDefinitionMelden(Katalog(108));
    return false;
  }
  if (!(tiefe >= 0.001)) {
    st.zyklen.AnDefinitionMelden(Katalog(67));
    return false;
  }
  // The levels are equal: a depth of 10 with an infeed of 3 gives n 4 and d 2.5.
  e.n = Anzahl(tiefe / std::fabs(zustellung));
  e.d = tiefe / static_cast<double>(e.n);
  return true;
}

void Eintauchen(Taschenbahn& tb, Bahn& b, double e, double z) {
  const double f = b.Vorschub;
  // E holds only for the plunge; the feed in force is restored after it.
  if (e != f) zyklus::Vorschubwert(b, e);
  tb.Hoehe(1, z);
  if (e != f) zyklus::Vorschubwert(b, f);
}

Zyklusablauf Wendel(Taschenbahn& tb, int zuStart, int g, double mx, double my, double rho,
                    double steigung, double zVon, double z, double d) {
  const double s = g == 3 ? 1.0 : -1.0;
  // A pitch of nothing would turn for ever.
  steigung = std::max(steigung, KleinsteZustellung);
  // beta is the angle the helix turns through over one level's depth d at this pitch: d 2 with
  // pitch 1 gives 4π. The start point and the half-turn point lie opposite each other at that
  // angle.
  const double beta = 2 * Pi * d / steigung;
  const double cx = s * rho * std::cos(beta), cy = s * rho * std::sin(beta);
  if (zuStart == 0)
    tb.Eilgang(mx - cx, my - cy, tb.z);
  else
    tb.Gerade(mx - cx, my - cy, tb.z);
  // Counted from the start, so that no turn is lost to rounding however many there are.
  for (std::int64_t i = 0; z < zVon - static_cast<double>(i + 1) * steigung; ++i) {
    const double zc = zVon - static_cast<double>(i) * steigung;
    tb.Bogen(g, mx + cx, my + cy, zc - steigung / 2, mx, my);
    tb.Bogen(g, mx - cx, my - cy, zc - steigung, mx, my);
    co_await Pause;
  }
  tb.Bogen(g, mx - s * rho, my, z, mx, my);
}

}  // namespace tessaro
