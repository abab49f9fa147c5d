// The rectangular pocket (G72): roughing level by level in loops from the
// inside out, finishing of wall and floor, and face milling of the rectangle.

#include <cmath>
#include <utility>

#include "Rechteckbahnen.h"
#include "Taschenbahn.h"
#include "Taschenwerte.h"
#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {

// Rows along the length over the whole rectangle and one tool radius and 1 mm beyond.
Zyklusablauf Planfraesen(const Zyklen& zy, Taschenbahn& tb, const Rechteck& p,
                         const Taschenwerte& t, const Ebenen& eb, double zT) {
  // Each row overruns both ends by one tool radius plus 1.
  const double xl = p.xc - (p.lp / 2 + p.r + 1), xr = p.xc + (p.lp / 2 + p.r + 1);
  const double oben = p.bp / 2 + p.r;
  // Rows are s0 apart from bp/2 + r downward: bp 40, r 5, s0 8 give ⌈53/8⌉ = 7 rows, from 25 to
  // -23.
  const std::int64_t zeilen = Anzahl((p.bp + p.r + p.s0) / p.s0);
  const double seite = t.q == 1 ? 1.0 : -1.0;
  // Q other than 1 mirrors the rows so they begin on the other side.
  auto zeile = [&](std::int64_t i) { return p.yc + seite * (oben - static_cast<double>(i - 1) * p.s0); };
  for (std::int64_t k = 1; k <= eb.n; k = zy.NaechsterSchritt(k, eb.n)) {
    const double z = zT - static_cast<double>(k) * eb.d;
    tb.Eilgang(xl, zeile(1), tb.z);
    tb.Hoehe(1, z);
    for (std::int64_t i = 1; i <= zeilen; i = zy.NaechsterSchritt(i, zeilen)) {
      const double y = zeile(i);
      // Q 3 cuts alternate rows in opposite directions without lifting; any other Q cuts each row
      // one way, lifts to z + 1 + d and returns in rapid.
      if (t.q == 3) {
        const bool hin = i % 2 == 1;
        tb.Gerade(hin ? xl : xr, y, z);
        tb.Gerade(hin ? xr : xl, y, z);
      } else {
        tb.Eilgang(xl, y, tb.z);
        tb.Hoehe(1, z);
        tb.Gerade(xr, y, z);
        tb.Hoehe(1, z + 1 + eb.d);
      }
      co_await Pause;
    }
    tb.Hoehe(0, z + 1);
  }
}

}  // namespace

Zyklusablauf Zyklen::Rechtecktasche(double ar) {
  Bahn& b = st_.bahn;
  const bool sim = st_.pruefung.SimPhase;
  Zyklusleser p(st_, ZyklusText);
  Zyklusrahmen r(st_, 72);
  Rechteck re;
  double d = 0.0, db = 80.0, rh = 0.0, dh = 0.0;
  p.Betrag("LP", re.lp);
  p.Betrag("BP", re.bp);
  p.Betrag("D", d);
  r.Lesen(p, false);
  Taschenwerte t;
  TaschenwerteLesen(p, b.Vorschub, true, t);
  p.Reell("DB", db);
  const bool mitRH = p.Reell("RH", rh);
  const bool mitDH = p.Reell("DH", dh);
  p.Reell("RN", re.rn);

  double winkel = ar;
  // As in the slot, the long side goes along X and the frame turns by 90 degrees less.
  if (re.lp < re.bp) {
    std::swap(re.lp, re.bp);
    winkel = ar - 90.0;
  }
  // Outside the simulation phase the tool radius is taken as bp/8.
  re.r = sim ? st_.technologie.werkzeug.WkzRadius : re.bp / 8;
  // RH defaults to 0.75·r and DH to 0.5·r; a given DH is used as its magnitude.
  if (!mitRH) rh = 0.75 * re.r;
  dh = mitDH ? std::fabs(dh) : 0.5 * re.r;
  // DB is a percentage of the tool diameter: r 5 and DB 80 give a stepover of 8.
  re.s0 = 2 * re.r * db / 100;
  // Row EP places the centre relative to the call point: EP 0 at the call point itself, and EP 1,
  // for example, half a length and half a width toward negative X and Y. Any other EP falls back
  // to row 0 and is reported below.
  static constexpr double ecke[5][2] = {{0, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const int ep = t.ep >= 0 && t.ep <= 4 ? t.ep : 0;
  re.xc = r.X0 + ecke[ep][0] * re.lp / 2;
  re.yc = r.Y0 + ecke[ep][1] * re.bp / 2;

  const bool werkzeug = sim && t.h != 2;  // only a simulation knows the tool
  if (re.bp < 2 * re.rn) AnDefinitionMelden("Unsinn: Radius kann nie größer als halbe Breite sein.");
  if (werkzeug && 1.5 * re.r > re.bp / 2 - t.ak)
    AnDefinitionMelden("Fräserdurchmesser ist zu groß für die Rechtecktasche.");
  if (t.ep != ep) AnDefinitionMelden("Nur EP0, EP1 oder EP3 erlaubt.");
  if (werkzeug && re.bp / 2 - t.ak - re.r <= 0) AnDefinitionMelden("Aufmaß AK bzw. Fräserradius groß!");
  StepoverPruefen(db);
  Ebenen eb;
  // Without valid levels the call ends before any move.
  if (!EbenenBerechnen(st_, d, r.zT - r.zB - t.al, eb)) co_return;
  const Rechteck::Raeumen rm = re.Schleifen(t.ak);
  // No loop fits in the width, and face milling is the only mode that needs none.
  if (t.h != 2 && rm.m == 0) {
    AnDefinitionMelden("Fräserdurchmesser verringern.");
    co_return;
  }
  if (r.Fehler()) co_return;

  Taschenbahn tb(b, r.X0, r.Y0, r.Z0, winkel);
  tb.Achsen(AchsenEbene);
  const int bogen = t.q == 1 ? 3 : 2;
  // A clockwise pocket is drawn counter-clockwise and reflected in Y about yc, which also reverses
  // its arcs.
  auto spiegeln = [&](bool an) { tb.Spiegeln(an && t.q != 1 ? 2 : 0, re.yc); };
  // Loops of one level from the centre line of the innermost one.
  auto raeumen = [&](const Rechteck::Raeumen& rr, double z, double hub) -> Zyklusablauf {
    spiegeln(true);
    for (std::int64_t j = 1; j <= rr.m; j = NaechsterSchritt(j, rr.m)) {
      re.Schleife(tb, rr, j, z, hub);
      co_await Pause;
    }
    spiegeln(false);
  };

  if (t.h == 1 || t.h == 14) {
    tb.Eilgang(r.X0, re.yc, r.Z0);
    const double a0 = re.InnereHalbeLaenge(rm);
    // The plunge point lies one tool radius inside the left end of the innermost loop's centre
    // line.
    const double px = re.xc - a0 + re.r;
    double z = r.zT;
    for (std::int64_t k = 1; k <= eb.n; k = NaechsterSchritt(k, eb.n)) {
      const double zVorher = r.zT - static_cast<double>(k - 1) * eb.d;
      z = r.zT - static_cast<double>(k) * eb.d;
      if (t.o == 2) {
        // The helix radius is clipped to the half width left for the tool centre and to the tool
        // radius.
        rh = std::min({rh, re.bp / 2 - t.ak - re.r, re.r});
        Zyklusablauf w = Wendel(tb, 0, bogen, px, re.yc, rh, dh, zVorher, z, eb.d);
        while (w.Weiter()) co_await Pause;
      } else {
        tb.Eilgang(px, re.yc, tb.z);
        Eintauchen(tb, b, t.e, z);
      }
      // Feeds along the centre line to the right end of the innermost loop, where Schleife begins.
      tb.Gerade(re.xc + a0, re.yc, z);
      // The outermost loop ends with a lift to 1 above this level.
      Zyklusablauf rr = raeumen(rm, z, z + 1);
      while (rr.Weiter()) co_await Pause;
      co_await Pause;
    }
    tb.Achsen(AchsenHeben);
    // H 1 ends 1 above the last level; H 14 rises to Z0 before finishing.
    tb.Eilgang(re.xc, re.yc, t.h == 1 ? z + 1 : r.Z0);
  }
  if (t.h == 4 || t.h == 14) {
    if (t.h == 4) {
      tb.Achsen(AchsenHeben);
      tb.Eilgang(re.xc, re.yc, r.Z0);
    }
    tb.Achsen(AchsenEbene);
    for (std::int64_t k = 1; k <= eb.n; k = NaechsterSchritt(k, eb.n)) {
      const double z = r.zT - static_cast<double>(k) * eb.d;
      if (t.h == 4) {
        tb.Eilgang(re.xc, re.yc, tb.z);
        tb.Hoehe(0, z + 1);
      }
      // The wall is finished at each depth level in turn, with the same reflection as roughing.
      tb.Hoehe(1, z);
      spiegeln(true);
      re.Schlichtkontur(tb, z, rh);
      spiegeln(false);
      co_await Pause;
    }
    // The floor without allowance, in loops as roughing cuts them.
    const Rechteck::Raeumen boden = re.Schleifen(0.0);
    const double a0 = re.InnereHalbeLaenge(boden);
    // Feeds down to the floor at the left end of the innermost centre line, crosses it, then loops
    // and lifts to AL + 1 above the floor.
    tb.Gerade(re.xc - a0, re.yc, r.zB);
    tb.Gerade(re.xc + a0, re.yc, r.zB);
    Zyklusablauf rr = raeumen(boden, r.zB, r.zB + t.al + 1);
    while (rr.Weiter()) co_await Pause;
  }
  if (t.h == 2) {
    Zyklusablauf pf = Planfraesen(*this, tb, re, t, eb, r.zT);
    while (pf.Weiter()) co_await Pause;
    // Face milling ends over the call point at the height the rows left it.
    tb.Eilgang(r.X0, r.Y0, tb.z);
  }
  r.Rueckzug();
  r.Abschliessen();
}

}  // namespace tessaro
