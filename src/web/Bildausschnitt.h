#pragma once
// Pictures for the page: RGBA bytes of a rectangle of a core picture, and
// what changed in the drawing area since the page was last given it.

#include <cstdint>
#include <vector>

#include "controller/simulation/Pixelpuffer.h"

namespace tessaro {

// The rectangle of a picture and its pixels as RGBA, rows from the top.
// `kopf` is what the page reads: picture width and height, then x, y, width
// and height of the rectangle, then the address and length of the bytes.
struct Bildausschnitt {
  std::int32_t kopf[8] = {};
  std::vector<std::uint8_t> rgba;

  // The rectangle (x, y, breite, hoehe) of `bild`; an empty one gives no bytes.
  void Fuellen(const Pixelpuffer& bild, int x, int y, int breite, int hoehe);
};

// The drawing area as the page shows it: each new composition is compared
// with the one before, and only the rectangle around the differences goes out.
class Bildwechsel {
 public:
  // Takes the new composition (swapped in: `neu` holds the old one then).
  void Uebernehmen(Pixelpuffer& neu, Bildausschnitt& aus);
  // The next composition goes out whole (a view was shown in between).
  void Vergessen() { gezeigt_ = Pixelpuffer(); }

 private:
  Pixelpuffer gezeigt_;
};

}  // namespace tessaro
