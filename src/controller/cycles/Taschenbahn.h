#pragma once
// Moves of a pocket or slot, written in the cycle's own frame: every point and
// arc centre turns about the start point by the cycle's angle, and a reflected
// frame runs its arcs the other way round.

#include <cstdint>

namespace tessaro {

class Bahn;

// ⌈v⌉ as a count of levels, loops or rows; absurd quotients end at none or at
// the largest count, which the pipeline then hands on piece by piece.
std::int64_t Anzahl(double v);

class Taschenbahn {
 public:
  // The frame turns about (x0, y0) by `grad` degrees; the tool stands at (x0, y0, z0).
  Taschenbahn(Bahn& b, double x0, double y0, double z0, double grad);

  // X (achse 1) or Y (achse 2) reflected about `mitte` from now on; 0 ends it.
  void Spiegeln(int achse, double mitte);

  // The axis code of the elements that follow (Zyklusrahmen.h).
  void Achsen(int code);

  void Eilgang(double x, double y, double z);
  void Gerade(double x, double y, double z);
  // A straight move in Z where the tool stands.
  void Hoehe(int g, double z);
  // G3 counter-clockwise, G2 clockwise, as drawn in the unreflected frame.
  void Bogen(int g, double x, double y, double z, double cx, double cy);

  // Where the tool stands in the frame, as reached (after any reflection).
  double x, y, z;

 private:
  void Ausgeben(int g, double px, double py, double pz, double cx = 0.0, double cy = 0.0);
  void Drehen(int g, double px, double py, double pz, double cx, double cy);

  Bahn& b_;
  double x0_, y0_, cos_ = 1.0, sin_ = 0.0;
  bool gedreht_ = false;
  int achse_ = 0;
  double mitte_ = 0.0;
};

}  // namespace tessaro
