#pragma once
// Contour words of a motion block: roundings and chamfers (RN), contour
// angles (AS), tangential arcs (G62, G63) and angle-defined lines (G61), and
// their completion in Konturschlange before compensation sees the contour.

#include <cstddef>
#include <string>

#include "Eckenbehandlung.h"

namespace tessaro {

class Steuerung;

class Kontur {
 public:
  explicit Kontur(Steuerung& st) : st_(st) {}

  // RN and AS words left in the block after its target point was resolved.
  void KonturWorte();
  // G61 with AT; false when the block cannot go on to its target point.
  bool G61();
  // G62, G63; false when the block cannot go on to its target point.
  bool TangentialBogen();

  // Resolves a corner or an angle construction behind the head of
  // Konturschlange (a motion), rewriting the queued elements in place.
  void KonturVervollstaendigen();

 private:
  bool KonturScan(std::size_t& naechstes);
  bool ZweiWinkel(std::size_t w1, std::size_t& naechstes);
  void Eckenbehandlung(std::size_t naechstes);
  bool Nachladen(std::size_t index);  // false when the queue cannot grow to hold index

  Steuerung& st_;
  Pkt P1_, P2_;  // Ecke and KonturZiel of the corner under treatment
};

}  // namespace tessaro
