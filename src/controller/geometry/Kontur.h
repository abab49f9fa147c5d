#pragma once
// Contour words of a motion block: roundings and chamfers (RN), contour
// angles (AS), tangential arcs (G62, G63) and angle-defined lines (G61).

#include <string>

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

 private:
  Steuerung& st_;
};

}  // namespace tessaro
