/*
 * Turns moves written in a cycle's frame into path elements. Eilgang, Gerade and Bogen pass
 * through Ausgeben, which reflects the point and the arc centre; Drehen then records the frame
 * position, turns the point about the start point and appends the element to the Bahn. A
 * reflection set by Spiegeln applies to every later move until it is switched off. Hoehe goes
 * straight to Drehen because x and y already hold the reflected position.
 */
#include "Taschenbahn.h"

#include <cmath>
#include <limits>

#include "Zyklusrahmen.h"
#include "controller/geometry/Bahn.h"
#include "controller/geometry/Winkel.h"

namespace tessaro {

std::int64_t Anzahl(double v) {
  if (!(v > 0)) return 0;
  // NaN and values ≤ 0 give 0; quotients at or above half the int64 maximum, infinity among them,
  // give that bound.
  constexpr double groesste = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
  // The count is a ceiling, so 2.0 gives 2 and 2.01 gives 3.
  return v >= groesste ? static_cast<std::int64_t>(groesste) : static_cast<std::int64_t>(std::ceil(v));
}

Taschenbahn::Taschenbahn(Bahn& b, double x0, double y0, double z0, double grad)
    : x(x0), y(y0), z(z0), b_(b), x0_(x0), y0_(y0) {
  if (grad != 0.0) {
    // Exact points when the frame does not turn.
    gedreht_ = true;
    cos_ = std::cos(grad * Pi / 180.0);
    sin_ = std::sin(grad * Pi / 180.0);
  }
}

void Taschenbahn::Spiegeln(int achse, double mitte) {
  achse_ = achse;
  mitte_ = mitte;
}

void Taschenbahn::Achsen(int code) { b_.AktElement.Achsen = code; }

void Taschenbahn::Eilgang(double px, double py, double pz) { Ausgeben(0, px, py, pz); }

void Taschenbahn::Gerade(double px, double py, double pz) { Ausgeben(1, px, py, pz); }

void Taschenbahn::Hoehe(int g, double pz) { Drehen(g, x, y, pz, 0.0, 0.0); }

void Taschenbahn::Bogen(int g, double px, double py, double pz, double cx, double cy) {
  // A reflection in one axis reverses an arc's direction: 5 - g swaps G2 and G3.
  Ausgeben(achse_ != 0 ? 5 - g : g, px, py, pz, cx, cy);
}

void Taschenbahn::Ausgeben(int g, double px, double py, double pz, double cx, double cy) {
  auto spiegel = [&](double& u, double& v) {
    if (achse_ == 1) u = 2 * mitte_ - u;
    if (achse_ == 2) v = 2 * mitte_ - v;
  };
  spiegel(px, py);
  spiegel(cx, cy);
  Drehen(g, px, py, pz, cx, cy);
}

void Taschenbahn::Drehen(int g, double px, double py, double pz, double cx, double cy) {
  // The position is stored before turning, so x, y, z stay in the frame's own coordinates.
  x = px;
  y = py;
  z = pz;
  auto lage = [&](double& u, double& v) {
    if (!gedreht_) return;
    const double du = u - x0_, dv = v - y0_;
    u = x0_ + cos_ * du - sin_ * dv;
    v = y0_ + sin_ * du + cos_ * dv;
  };
  lage(px, py);
  // Only arcs turn their centre; straight moves ignore cx and cy.
  if (g >= 2) {
    lage(cx, cy);
    zyklus::Bogen(b_, px, py, pz, cx, cy, g);
  } else {
    zyklus::Bewegung(b_, g, px, py, pz);
  }
}

}  // namespace tessaro
