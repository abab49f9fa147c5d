#pragma once
// The closed outline of a straight or circular slot, cut from either end with
// half circles in and out.

#include "Taschenwerte.h"

namespace tessaro {

class Steuerung;
class Taschenbahn;
class Zyklusleser;
class Zyklusrahmen;

struct Punkt {
  double x = 0.0, y = 0.0;
};

// Round end 0 from ende[0] + u[0] to ende[0] - u[0], a side to ende[1] + u[1],
// round end 1 to ende[1] - u[1], the other side back to ende[0] + u[0].
struct Nutkontur {
  Punkt ende[2];  // centres of the end rounds, on the centre line
  Punkt u[2];     // from each end's centre to the wall where the outline reaches it
  int seite[2] = {1, 1};  // G of the side after end 0's round and after end 1's
  Punkt mitte;            // centre of arc sides
  int sinn = 3;           // G of the end rounds and the half circles in and out

  // From the centre of end `von` at height z once round and back to it.
  void Fraesen(Taschenbahn& tb, int von, double z) const;
};

// What both slots read and check after their shape: D, the frame, the words of
// Taschenwerte (EP default 3). The tool's radius, the half width left for
// roughing and the levels come back; false when the cycle ends without a move.
struct Nutvorgaben {
  Taschenwerte t;
  Ebenen eb;
  double rt = 0.0, hw = 0.0;
};
bool NutVorbereiten(Steuerung& st, Zyklusleser& p, Zyklusrahmen& r, double bp,
                    const char* aufmassZuGross, Nutvorgaben& v);

}  // namespace tessaro
