#include "Schnittpunkte.h"

#include <algorithm>
#include <utility>

#include "Eckengeometrie.h"

namespace tessaro {

using namespace ecke;

namespace {

constexpr double Genauigkeit = 0.0002;  // mm off the other offset

// Walks x by h until the error is within the accuracy, turning back with half
// the step whenever the error grows or changes sign; false after grenze steps.
template <class F>
bool Suchen(const F& fehler, double& x, double h, int grenze) {
  double f = fehler(x);
  for (int i = 0; !(f > -Genauigkeit && f < Genauigkeit); ++i) {
    if (i >= grenze) return false;
    x += h;
    const double neu = fehler(x);
    if (std::fabs(neu) > std::fabs(f) || (neu < 0) != (f < 0)) h *= -0.5;
    f = neu;
  }
  return true;
}

double Kreuz(const Pkt& a, const Pkt& b) {
  return a.x * b.y - a.y * b.x;
}

bool AufStrecke(const Pkt& s, const Pkt& a, const Pkt& b) {
  return ImBereich(s.x, a.x, b.x) && ImBereich(s.y, a.y, b.y);
}

}  // namespace

Schnitt SchnittLinieLinie(const Versatz& vorher, const Versatz& naechster) {
  const Pkt &a = vorher.Anfang, &b = vorher.Ende, &c = naechster.Anfang, &d = naechster.Ende;
  const Pkt u = Minus(b, a), v = Minus(d, c);
  const double det = Kreuz(u, v);
  Schnitt s;
  // Offsets of (nearly) collinear elements meet where the first one ends; the
  // determinant of lines a rounding error apart would put S anywhere on them.
  if (std::fabs(det) <= 1e-9 * Laenge(u) * Laenge(v)) {
    s.S = b;
  } else {
    const double t = Kreuz(Minus(c, a), v) / det;
    s.S = {a.x + t * u.x, a.y + t * u.y, b.z};
  }
  if (!AufStrecke(s.S, a, b)) {
    s.Hinweis = 87;
  } else if (!AufStrecke(s.S, c, d)) {
    s.Hinweis = 88;
    s.HinweisAmNaechsten = true;
  }
  return s;
}

Schnitt SchnittLinieBogen(const Versatz& vorher, const Versatz& naechster, double korrRadius) {
  // The line is followed from the corner into the element, the arc tested from the corner on.
  const bool linieVorher = !vorher.Bogen;
  const Versatz& bogen = linieVorher ? naechster : vorher;
  const Pkt l0 = linieVorher ? vorher.Ende : naechster.Anfang;
  const Pkt l1 = linieVorher ? vorher.Anfang : naechster.Ende;
  const Pkt& m = bogen.Mitte;
  int richtung = bogen.Richtung;
  double von = Richtung(Minus(bogen.Anfang, m)), bis = Richtung(Minus(bogen.Ende, m));
  if (!linieVorher) {
    richtung = 5 - richtung;
    std::swap(von, bis);
  }
  Schnitt s;
  const double laenge = Abstand(l0, l1);
  if (laenge == 0) {
    s.Fehler = 92;
    return s;
  }
  const Pkt richtungL = Minus(l1, l0);
  auto punkt = [&](double t) {
    return Pkt{l0.x + t * richtungL.x, l0.y + t * richtungL.y, vorher.Ende.z};
  };
  auto fehler = [&](double t) { return Abstand(punkt(t), m) - bogen.Radius; };
  const double h = std::min(korrRadius / laenge / 4.0, 0.1);
  for (const double schritt : {h, -h / 2.0}) {
    double t = schritt;
    if (!Suchen(fehler, t, schritt, 200)) s.Hinweis = 91;
    s.S = punkt(t);
    if (t > 1.001 || t < -0.9999) {
      s.Fehler = 90;
      return s;
    }
    if (AufOffsetBogen(richtung, von, Richtung(Minus(s.S, m)), bis)) return s;
  }
  s.Hinweis = 91;
  return s;
}

Schnitt SchnittBogenBogen(const Versatz& vorher, const Versatz& naechster, double korrRadius) {
  const Pkt &m1 = vorher.Mitte, &m2 = naechster.Mitte;
  const double r1 = vorher.Radius;
  auto punkt = [&](double w) { return AufKreis(m1, r1, w, vorher.Ende.z); };
  auto fehler = [&](double w) { return Abstand(punkt(w), m2) - naechster.Radius; };
  double w = Richtung(Minus(vorher.Ende, m1));
  const double h = korrRadius / (2.0 * r1) * (vorher.Richtung == 3 ? -1.0 : 1.0);
  Suchen(fehler, w, h, 100);  // the last point without a message
  Schnitt s;
  s.S = punkt(w);
  if (!AufOffsetBogen(vorher.Richtung, Richtung(Minus(vorher.Anfang, m1)), w,
                      Richtung(Minus(vorher.Ende, m1)))) {
    s.Fehler = 90;
  } else if (!AufOffsetBogen(naechster.Richtung, Richtung(Minus(naechster.Anfang, m2)),
                             Richtung(Minus(s.S, m2)), Richtung(Minus(naechster.Ende, m2)))) {
    s.Hinweis = 91;
  }
  return s;
}

}  // namespace tessaro
