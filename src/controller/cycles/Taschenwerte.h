#pragma once
// What pockets and slots share besides the frame: the words after the depth,
// the depth levels and the two ways of plunging.

#include <cstdint>

#include "Zyklusablauf.h"

namespace tessaro {

class Bahn;
class Steuerung;
class Taschenbahn;
class Zyklusleser;

struct Taschenwerte {
  double e = 0.0;         // feed of the straight plunge
  double ak = 0.0, al = 0.0;  // wall and floor allowance
  int ep = 0, o = 1, q = 1, h = 1;
};

// E (default: the feed in force), AK, AL, EP when the cycle has one, O, Q, H.
void TaschenwerteLesen(Zyklusleser& p, double vorschub, bool mitEP, Taschenwerte& t);

// Depth levels: n of them, each `d` deep, ending at the floor allowance.
struct Ebenen {
  std::int64_t n = 0;
  double d = 0.0;
};

// Message 108 for an infeed of nothing, 67 for no depth left to machine; false then.
bool EbenenBerechnen(Steuerung& st, double zustellung, double tiefe, Ebenen& e);

// Straight down to z where the tool stands, at E when that differs from the feed in force.
void Eintauchen(Taschenbahn& tb, Bahn& b, double e, double z);

// Half turns of a helix about (mx, my) from `zVon` down to z, G3 or G2. The
// first move to the helix start is G0 or G1; the helix ends ρ beside its centre,
// on the side it started from for G3, on the other one for G2.
Zyklusablauf Wendel(Taschenbahn& tb, int zuStart, int g, double mx, double my, double rho,
                    double steigung, double zVon, double z, double d);

}  // namespace tessaro
