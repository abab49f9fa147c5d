#pragma once
// Pictures for the page: RGBA bytes of a part of the drawing area, and what
// changed in the drawing area since the page was last given it.

#include <cstdint>
#include <vector>

#include "controller/simulation/Bildaufbau.h"

namespace tessaro {

// A rectangle of a picture and its pixels as RGBA, rows from the top.
// `kopf` is what the page reads: picture width and height, then x, y, width
// and height of the rectangle, then the address and length of the bytes.
struct Bildausschnitt {
  std::int32_t kopf[8] = {};
  std::vector<std::uint8_t> rgba;

  // `teil` is the rectangle at (x, y) of a picture of breite × hoehe pixels.
  void Fuellen(const Pixelpuffer& teil, int breite, int hoehe, int x, int y);
};

// The drawing area as the page shows it. Composing the whole area for every
// frame costs more than a frame has at size XXL, so the layers of the view
// shown (workpiece, tool, axis symbol) are compared with their copies from
// the last frame, and only the rectangle around the changes is composed anew
// (as Bildaufbau::Zusammensetzen composes, so its pixels are the same).
class Bildwechsel {
 public:
  void Uebernehmen(Bildaufbau& bilder, Bildausschnitt& aus);
  // The next frame goes out whole.
  void Vergessen() { gezeigt_.clear(); }

 private:
  struct Ebenenkopie {
    const Pixelpuffer* quelle;
    Pixelpuffer bild;
    int links, oben;
    bool deckend;
  };
  std::vector<Ebenenkopie> gezeigt_;
  int breite_ = 0, hoehe_ = 0;
};

}  // namespace tessaro
