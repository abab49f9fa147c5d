#pragma once
// Inner corners under compensation: where the offset of the current element
// meets the offset of the next one.

#include "Versatz.h"

namespace tessaro {

struct Schnitt {
  Pkt S;
  int Fehler = 0;                   // catalogue number of an error that stops the run
  int Hinweis = 0;                  // catalogue number of a warning
  bool HinweisAmNaechsten = false;  // the warning belongs to the next element's block
};

// vorher: the offset of the current element (A to B); naechster: of the next one (C to D).
Schnitt SchnittLinieLinie(const Versatz& vorher, const Versatz& naechster);
Schnitt SchnittLinieBogen(const Versatz& vorher, const Versatz& naechster, double korrRadius);
Schnitt SchnittBogenBogen(const Versatz& vorher, const Versatz& naechster, double korrRadius);

}  // namespace tessaro
