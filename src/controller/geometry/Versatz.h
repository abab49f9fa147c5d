#pragma once
// The offset of one contour element at the compensation radius: where the
// tool centre starts and ends and which way the normal points there.

#include "Eckenbehandlung.h"

namespace tessaro {

struct Versatz {
  Pkt Anfang, Ende;                               // VersatzAnfang C and VersatzEnde D
  double NormaleAnfang = 0.0, NormaleEnde = 0.0;  // from the contour to the tool, radians
  bool Bogen = false;
  int Richtung = 1;  // element number: 2 clockwise, 3 counter-clockwise
  Pkt Mitte;         // centre and radius of an offset arc
  double Radius = 0.0;
};

// Each answers 0 or the catalogue number of the error. Seite is 41 or 42.
int LinieVersetzen(const Pkt& p, const Pkt& q, int seite, double korrRadius, Versatz& v);
int BogenVersetzen(const Pkt& p, const Pkt& q, const Pkt& m, int richtung, int seite,
                   double korrRadius, Versatz& v);

// x between a and b, widened by 0.002 on both sides.
bool ImBereich(double x, double a, double b);
// Angle t on the arc that runs from angle s to angle e, 0.1 rad of tolerance.
bool AufOffsetBogen(int richtung, double s, double t, double e);

}  // namespace tessaro
