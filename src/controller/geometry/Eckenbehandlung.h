#pragma once
// Roundings and chamfers at a contour corner: the corner between the current
// element (P0 -> P1) and the next motion (P1 -> P2), lines or arcs.

namespace tessaro {

struct Pkt {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct Ecke {
  Pkt P0, P1, P2;
  int G1 = 1, G2 = 1;  // element numbers: below 2 a line, 2 clockwise, 3 counter-clockwise
  Pkt C1, C2;          // absolute centres of arcs
  double RN = 0.0;     // rounding radius (> 0) or chamfer length (< 0)
};

struct Eckenergebnis {
  Pkt T1, T2;      // new end of the current element, new start of the next one
  int Nummer = 1;  // the connecting element: 1 chamfer, 2 or 3 rounding
  Pkt M;           // centre of the rounding
};

// Each answers 0 or the catalogue number of the reason why the corner cannot be made.
int EckeGeradeGerade(const Ecke& k, Eckenergebnis& e);
int EckeGeradeBogen(const Ecke& k, Eckenergebnis& e);
int EckeBogenGerade(const Ecke& k, Eckenergebnis& e);
int EckeBogenBogen(const Ecke& k, Eckenergebnis& e);

// Whether direction t (from an arc's centre, radians) lies inside the arc that
// runs from direction s to direction e; endeAb moves the end's wrap-around.
bool AufBogen(int richtung, double s, double t, double e, double endeAb = 0.0);

}  // namespace tessaro
