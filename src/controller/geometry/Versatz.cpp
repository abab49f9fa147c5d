/*
 * Places one line or arc of the contour at the compensation radius, giving the tool-centre ends
 * and the normal angles there, plus two tolerance tests on ranges and arc angles.
 */
#include "Versatz.h"

#include <algorithm>

#include "Eckengeometrie.h"

namespace tessaro {

using namespace ecke;

int LinieVersetzen(const Pkt& p, const Pkt& q, int seite, double korrRadius, Versatz& v) {
  if (p.x == q.x && p.y == q.y) return 82;
  // Side 41 turns the direction of q − p a quarter turn one way and any other side the other way:
  // (0,0) to (10,0) at radius 2 with 41 becomes (0,2) to (10,2).
  const double normale = Richtung(Minus(q, p)) + (seite == 41 ? Pi / 2 : -Pi / 2);
  const double dx = korrRadius * std::cos(normale), dy = korrRadius * std::sin(normale);
  v = Versatz{};
  v.Anfang = {p.x + dx, p.y + dy, p.z};
  v.Ende = {q.x + dx, q.y + dy, q.z};
  v.NormaleAnfang = v.NormaleEnde = normale;
  return 0;
}

int BogenVersetzen(const Pkt& p, const Pkt& q, const Pkt& m, int richtung, int seite,
                   double korrRadius, Versatz& v) {
  const double r = Abstand(p, m);
  const double anfang = Richtung(Minus(p, m)), ende = Richtung(Minus(q, m));
  // The tool is outside for side 41 on a clockwise arc (2), or another side on any other arc: r 5
  // at radius 2 gives 7 outside and 3 inside, and radius 5 inside gives 0, so error 85.
  const bool aussen = (seite == 41) == (richtung == 2);
  const double radius = aussen ? r + korrRadius : r - korrRadius;
  if (radius <= 0) return 85;
  v = Versatz{};
  v.Bogen = true;
  v.Richtung = richtung;
  v.Mitte = m;
  v.Radius = radius;
  v.Anfang = AufKreis(m, radius, anfang, p.z);
  v.Ende = AufKreis(m, radius, ende, q.z);
  v.NormaleAnfang = aussen ? anfang : anfang + Pi;
  v.NormaleEnde = aussen ? ende : ende + Pi;
  return 0;
}

bool ImBereich(double x, double a, double b) {
  return x + 0.002 > std::min(a, b) && x < std::max(a, b) + 0.002;
}

// For the counter-clockwise case with s 0 and e π/2, t π/4 is on the arc; t π is not, because it
// exceeds π/2 + 0.1.
bool AufOffsetBogen(int richtung, double s, double t, double e) {
  s = Norm2Pi(s);
  t = Norm2Pi(t);
  e = Norm2Pi(e);
  const bool uhrzeiger = richtung == 1 || richtung == 2;
  const double bogen = Norm2Pi(uhrzeiger ? s - e : e - s);
  const double teil = Norm2Pi(uhrzeiger ? t - e : t - s);
  return bogen >= teil - 0.1;
}

}  // namespace tessaro
