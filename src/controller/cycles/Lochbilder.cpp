// Hole patterns: the defined cycle at points on a line (G76) and on a pitch
// circle (G77), with the angle solver of the circle.

#include <cmath>
#include <limits>

#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"
#include "controller/geometry/Winkel.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

constexpr double Grad = Pi / 180.0;
using zyklus::Bogenmass;

// A number of points; absurd values end at no points or at the largest count.
std::int64_t Anzahl(double v) {
  if (!(v > 0)) return 0;
  if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<std::int64_t>(std::nearbyint(v));
}

struct Lochkreis {
  double an = 0.0, ai = 0.0;  // radians
  std::int64_t n = 0;
};

// The first angle, the step and the number of points from what the call gives.
bool WinkelLoesen(Zyklusleser& p, Meldungen& m, Lochkreis& k) {
  double ap = 0.0, an = 0.0, ai = 0.0, o = 0.0;
  const int maske = (p.Reell("AP", ap) ? 1 : 0) | (p.Reell("AN", an) ? 2 : 0) |
                    (p.Reell("AI", ai) ? 4 : 0) | (p.Reell("O", o) ? 8 : 0);
  ap = Bogenmass(ap);
  an = Bogenmass(an);
  ai = Bogenmass(ai);
  double delta = ap - an;
  if (delta < 0) delta += 2 * Pi;
  std::int64_t n = 0;
  if (maske & 8) {
    n = Anzahl(o + 0.001);
    if (o - std::trunc(o) > 0.002) m.MeldeFehler("Anzahl \"O\" muss ganzzahlig sein!");
  }
  if (m.SatzFehlerGesetzt()) return false;
  switch (maske) {
    case 7:
    case 15: {
      const double c = std::fabs(delta / ai) + 1;
      const double bruch = c - std::floor(c);
      // A step of 0 gives no whole number of points either.
      if (!std::isfinite(c) || (bruch > 0.001 && bruch < 0.999)) {
        m.MeldeFehler("Fehler beim Segmentwinkel \"AI\". Anzahl der Elemente nicht ganzzahlig.");
        return false;
      }
      const std::int64_t nc = Anzahl(c + 0.001);
      if (maske == 15 && nc != n) m.MeldeFehler(Katalog(110));
      n = nc;
      break;
    }
    case 11:
      ai = n <= 1 ? delta : std::fabs(delta) / static_cast<double>(n - 1);
      break;
    case 13:
      an = ap - static_cast<double>(n - 1) * ai;
      break;
    case 14:
      break;
    default:
      m.MeldeFehler(Katalog(109));
  }
  k = {an, ai, n};
  return !m.SatzFehlerGesetzt();
}

}  // namespace

Zyklusablauf Zyklen::Lochbild(int g) {
  Bahn& b = st_.bahn;
  std::string& satz = st_.interpreter.SatzText;
  Zyklusleser p(st_, satz);
  auto& ziel = b.Zielwerte;
  double hoehe = ziel[3];  // where the tool stands before the call
  double ar = 0.0, w = 0.0;
  int h = 1;
  p.Reell("AR", ar);
  const bool mitW = p.Reell("W", w);
  p.Ganz("H", h);
  if (h != 2) RueckzugAufStart = true;
  Eroeffnen(g);

  // Both patterns as points (x, y) with the cycle's angle, i = 1 .. n.
  double x0 = 0.0, y0 = 0.0, schrittX = 0.0, schrittY = 0.0;  // line
  double ci = ziel[1], cj = ziel[2], radius = 0.0;           // circle
  Lochkreis k;
  int q = 1;
  if (g == 76) {
    KoordinateLesen("X", ziel[1]);
    KoordinateLesen("Y", ziel[2]);
    KoordinateLesen("Z", ziel[3]);
    double as = 0.0, d = 1.0;
    int o = 1;
    p.Reell("AS", as);
    p.Reell("D", d);
    p.Ganz("O", o);
    as = Bogenmass(as);
    x0 = ziel[1];
    y0 = ziel[2];
    schrittX = std::cos(as) * d;
    schrittY = std::sin(as) * d;
    k.n = o;
  } else {
    KoordinateLesen("Z", ziel[3]);
    KoordinateLesen("I", ci);
    KoordinateLesen("J", cj);
    p.Ganz("Q", q);
    p.Reell("R", radius);
    if (!WinkelLoesen(p, st_.meldungen, k)) co_return;
  }
  const double zc = ziel[3];
  const std::string rest = std::move(satz);
  satz.clear();

  for (std::int64_t i = 1; i <= k.n; i = NaechsterSchritt(i, k.n)) {
    const double schritt = static_cast<double>(i - 1);
    double x, y, winkel = ar;
    if (g == 76) {
      x = x0 + schrittX * schritt;
      y = y0 + schrittY * schritt;
    } else {
      const double phi = k.an + schritt * k.ai;
      x = ci + radius * std::cos(phi);
      y = cj + radius * std::sin(phi);
      if (q != 2) winkel = ar + schritt * k.ai / Grad;
    }
    if (g == 76 || h != 3 || i == 1)
      zyklus::Bewegung(b, 0, x, y, hoehe);
    else if (radius > 0)
      zyklus::Bogen(b, x, y, hoehe, ci, cj);
    zyklus::Bewegung(b, 0, x, y, zc);
    ziel[1] = x;
    ziel[2] = y;
    ziel[3] = zc;
    if (i == k.n) RueckzugAufStart = false;
    Zyklusablauf zyklus = ZyklusLaufen(winkel);
    while (zyklus.Weiter()) co_await Pause;
    hoehe = b.AktElement.Koord[3];
    co_await Pause;
  }
  RueckzugAufStart = false;
  const auto& letzte = b.AktElement.Koord;
  if (mitW) zyklus::Bewegung(b, 0, letzte[1], letzte[2], w);
  for (int i = 1; i <= 3; ++i) ziel[i] = letzte[i];
  Aufrufende(rest);
}

}  // namespace tessaro
