/*
 * Finds the box of non-background pixels and widens it by a margin. It then scales that box down,
 * averaging each target pixel's block of source pixels channel by channel.
 */
#include "Vorschaubild.h"

#include <algorithm>
#include <array>

namespace tessaro {

namespace {

struct Rahmen {
  int links, oben, rechts, unten;  // rechts and unten exclusive
};

// An image that is all background gives the whole image. Margin example: content 200x100 gets
// 200/20+2 = 12 pixels on each side, clipped at the image edges.
Rahmen Inhalt(const Pixelpuffer& bild) {
  Rahmen r{bild.Breite(), bild.Hoehe(), 0, 0};
  for (int y = 0; y < bild.Hoehe(); ++y)
    for (int x = 0; x < bild.Breite(); ++x)
      if (bild.Pixel(x, y) != Hintergrund) {
        r.links = std::min(r.links, x);
        r.rechts = std::max(r.rechts, x + 1);
        r.oben = std::min(r.oben, y);
        r.unten = std::max(r.unten, y + 1);
      }
  if (r.links >= r.rechts) return {0, 0, bild.Breite(), bild.Hoehe()};
  const int rand = std::max(r.rechts - r.links, r.unten - r.oben) / 20 + 2;
  return {std::max(0, r.links - rand), std::max(0, r.oben - rand),
          std::min(bild.Breite(), r.rechts + rand), std::min(bild.Hoehe(), r.unten + rand)};
}

}  // namespace

Pixelpuffer Vorschau(const Pixelpuffer& bild, int kante) {
  const Rahmen r = Inhalt(bild);
  const int b = r.rechts - r.links, h = r.unten - r.oben;
  // The scale never exceeds 1. Example: a box of 400x200 with kante 100 gives 0.25, so the result
  // is 100x50.
  const double mass = std::min(1.0, static_cast<double>(kante) / std::max(b, h));
  const int zb = std::max(1, static_cast<int>(b * mass)),
            zh = std::max(1, static_cast<int>(h * mass));
  Pixelpuffer v;
  v.Anlegen(zb, zh);
  for (int y = 0; y < zh; ++y) {
    // Each target row covers the source rows from y*h/zh up to (y+1)*h/zh, and always at least one
    // row, so the divisor n is never zero.
    const int y0 = r.oben + y * h / zh, y1 = std::max(y0 + 1, r.oben + (y + 1) * h / zh);
    for (int x = 0; x < zb; ++x) {
      const int x0 = r.links + x * b / zb, x1 = std::max(x0 + 1, r.links + (x + 1) * b / zb);
      std::array<int, 4> summe{};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const std::uint32_t p = bild.Pixel(sx, sy);
          // Channel k is byte k of the pixel. The sums go to Bgra with byte 2 first and byte 0
          // third.
          for (int k = 0; k < 4; ++k) summe[k] += static_cast<int>(p >> (8 * k) & 0xFF);
        }
      const int n = (x1 - x0) * (y1 - y0);
      v.Pixel(x, y) = Bgra(summe[2] / n, summe[1] / n, summe[0] / n, summe[3] / n);
    }
  }
  return v;
}

}  // namespace tessaro
