/*
 * Turns the layered drawing area into the rectangle of RGBA bytes the page needs.
 * Bildwechsel::Uebernehmen compares each layer with its copy from the previous call and gathers
 * the changed area in a Rechteck. It clips that area to the picture and composes just that part
 * from all layers over the background. Bildausschnitt::Fuellen then converts the pixels and writes
 * the header. The copies in gezeigt_ are the state carried between calls; emptying them forces the
 * next call to send the whole area.
 */
#include "Bildausschnitt.h"

#include <algorithm>

namespace tessaro {

namespace {

struct Rechteck {
  int x0, y0, x1, y1;  // x1, y1 exclusive
  // An empty rectangle is skipped by Vereinen, so {0,0,0,0} can start a union. {2,3,5,4} ∪
  // {0,6,1,8} gives {0,3,5,8}.
  bool Leer() const { return x1 <= x0 || y1 <= y0; }
  void Vereinen(const Rechteck& r) {
    if (r.Leer()) return;
    if (Leer()) {
      *this = r;
      return;
    }
    x0 = std::min(x0, r.x0);
    y0 = std::min(y0, r.y0);
    x1 = std::max(x1, r.x1);
    y1 = std::max(y1, r.y1);
  }
};

Rechteck Flaeche(const Pixelpuffer& p, int links, int oben) {
  return {links, oben, links + p.Breite(), oben + p.Hoehe()};
}

// The rectangle around the pixels of `neu` that differ from `alt` (same size),
// in the coordinates of `neu`; `alt` takes them over.
Rechteck Unterschied(const Pixelpuffer& neu, Pixelpuffer& alt) {
  Rechteck r{0, 0, 0, 0};
  for (int z = 0; z < neu.Hoehe(); ++z) {
    const std::uint32_t* n = neu.Zeile(z);
    std::uint32_t* a = alt.Zeile(z);
    // Per row, c0 finds the first differing pixel from the left and c1 the last from the right.
    // The right scan needs no bound because pixel c0 is known to differ. With width 10 and pixels
    // 3 and 6 changed, this yields {3,z,7,z+1}.
    int c0 = 0, c1 = neu.Breite();
    while (c0 < c1 && n[c0] == a[c0]) ++c0;
    if (c0 == c1) continue;
    while (n[c1 - 1] == a[c1 - 1]) --c1;
    // Only the differing span is copied into the kept copy, so the next call compares against what
    // was sent.
    std::copy(n + c0, n + c1, a + c0);
    r.Vereinen({c0, z, c1, z + 1});
  }
  return r;
}

}  // namespace

void Bildausschnitt::Fuellen(const Pixelpuffer& teil, int breite, int hoehe, int x, int y) {
  rgba.resize(static_cast<std::size_t>(teil.Breite()) * static_cast<std::size_t>(teil.Hoehe()) * 4);
  std::uint8_t* z = rgba.data();
  for (int r = 0; r < teil.Hoehe(); ++r) {
    const std::uint32_t* q = teil.Zeile(r);
    for (int c = 0; c < teil.Breite(); ++c, z += 4) {
      // The pixel holds alpha in the top byte, then red, green and blue; the bytes are reordered
      // to R, G, B, A.
      z[0] = q[c] >> 16 & 0xFF;
      z[1] = q[c] >> 8 & 0xFF;
      z[2] = q[c] & 0xFF;
      z[3] = q[c] >> 24;
    }
  }
  // The address is given to the page as 32 bits and stays valid only until rgba next changes size.
  const std::int32_t k[8] = {
      breite,
      hoehe,
      x,
      y,
      teil.Breite(),
      teil.Hoehe(),
      static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(rgba.data())),
      static_cast<std::int32_t>(rgba.size())};
  std::copy(k, k + 8, kopf);
}

void Bildwechsel::Uebernehmen(Bildaufbau& bilder, Bildausschnitt& aus) {
  const std::vector<Bildebene> ebenen = bilder.Ebenen();
  const int breite = bilder.ZeichenBild.Breite(), hoehe = bilder.ZeichenBild.Hoehe();
  // The whole area is sent when the picture size, the number of layers, any layer's source buffer
  // or any layer's opacity changed.
  bool ganz = breite != breite_ || hoehe != hoehe_ || ebenen.size() != gezeigt_.size();
  for (std::size_t i = 0; !ganz && i < ebenen.size(); ++i)
    ganz = ebenen[i].bild != gezeigt_[i].quelle || ebenen[i].deckend != gezeigt_[i].deckend;
  Rechteck neu{0, 0, breite, hoehe};
  if (ganz) {
    gezeigt_.clear();
    for (const Bildebene& e : ebenen)
      gezeigt_.push_back({e.bild, *e.bild, e.links, e.oben, e.deckend});
  } else {
    neu = {0, 0, 0, 0};
    for (std::size_t i = 0; i < ebenen.size(); ++i) {
      const Bildebene& e = ebenen[i];
      Ebenenkopie& k = gezeigt_[i];
      // A moved or resized layer dirties both its old and its new rectangle, since its old place
      // must be uncovered.
      if (e.links != k.links || e.oben != k.oben || e.bild->Breite() != k.bild.Breite() ||
          e.bild->Hoehe() != k.bild.Hoehe()) {
        neu.Vereinen(Flaeche(k.bild, k.links, k.oben));
        neu.Vereinen(Flaeche(*e.bild, e.links, e.oben));
        k = {e.bild, *e.bild, e.links, e.oben, e.deckend};
      } else {
        const Rechteck r = Unterschied(*e.bild, k.bild);
        // Unterschied works in layer coordinates; adding links and oben moves the result into area
        // coordinates.
        neu.Vereinen({r.x0 + e.links, r.y0 + e.oben, r.x1 + e.links, r.y1 + e.oben});
      }
    }
  }
  breite_ = breite;
  hoehe_ = hoehe;
  // Layers may reach past the picture's edges, so the area is clipped to it.
  neu = {std::max(neu.x0, 0), std::max(neu.y0, 0), std::min(neu.x1, breite),
         std::min(neu.y1, hoehe)};
  // With nothing changed, the part is 0×0; Fuellen still writes the header, with zero width and
  // height.
  if (neu.Leer()) neu = {0, 0, 0, 0};
  // The part composed as Zusammensetzen composes the whole area.
  Pixelpuffer teil;
  teil.Anlegen(neu.x1 - neu.x0, neu.y1 - neu.y0, Hintergrund);
  // Every layer is drawn in list order, not only the changed ones, shifted by −x0 and −y0, so the
  // pixels equal those of the full composition.
  for (const Bildebene& e : ebenen) {
    if (e.deckend)
      teil.Deckend(*e.bild, e.links - neu.x0, e.oben - neu.y0);
    else
      teil.Mischen(*e.bild, e.links - neu.x0, e.oben - neu.y0);
  }
  aus.Fuellen(teil, breite, hoehe, neu.x0, neu.y0);
}

}  // namespace tessaro
