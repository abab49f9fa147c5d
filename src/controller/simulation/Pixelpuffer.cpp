/*
 * Sizes, fills and draws one picture onto another. Ueberdeckung works out which rows and columns
 * of the drawn picture land inside the target and hands each row span to either a plain copy
 * (Deckend) or a per-pixel alpha blend (Mischen).
 */
#include "Pixelpuffer.h"

#include <algorithm>

namespace tessaro {

void Pixelpuffer::Anlegen(int breite, int hoehe, std::uint32_t farbe) {
  // A negative size counts as 0, which gives an empty picture.
  breite_ = std::max(breite, 0);
  hoehe_ = std::max(hoehe, 0);
  px_.assign(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_), farbe);
}

void Pixelpuffer::Fuellen(std::uint32_t farbe) {
  std::fill(px_.begin(), px_.end(), farbe);
}

namespace {
// The rows and columns of `bild` at (links, oben) that fall inside `ziel`, passed on as
// fn(target row pointer, source row pointer, count).
template <class Fn>
void Ueberdeckung(Pixelpuffer& ziel, const Pixelpuffer& bild, int links, int oben, Fn&& fn) {
  // Example: `bild` 10 wide at links = -3 on a target 20 wide gives c0 = 3 and c1 = min(10, 23) =
  // 10, so source columns 3..9 go to target columns 0..6.
  const int c0 = std::max(0, -links), c1 = std::min(bild.Breite(), ziel.Breite() - links);
  const int r0 = std::max(0, -oben), r1 = std::min(bild.Hoehe(), ziel.Hoehe() - oben);
  for (int r = r0; r < r1; ++r) fn(ziel.Zeile(r + oben) + links + c0, bild.Zeile(r) + c0, c1 - c0);
}

std::uint32_t Kanal(std::uint32_t oben, std::uint32_t unten, std::uint32_t a, int schiebe) {
  const std::uint32_t o = oben >> schiebe & 0xFF, u = unten >> schiebe & 0xFF;
  // Mixes one 8-bit channel by source alpha with rounding, e.g. o = 255, u = 0, a = 128 gives
  // 32767 / 255 = 128.
  return (o * a + u * (255 - a) + 127) / 255 << schiebe;
}
}  // namespace

void Pixelpuffer::Deckend(const Pixelpuffer& bild, int links, int oben) {
  Ueberdeckung(*this, bild, links, oben,
               [](std::uint32_t* z, const std::uint32_t* q, int n) { std::copy(q, q + n, z); });
}

void Pixelpuffer::Mischen(const Pixelpuffer& bild, int links, int oben) {
  Ueberdeckung(*this, bild, links, oben, [](std::uint32_t* z, const std::uint32_t* q, int n) {
    for (int i = 0; i < n; ++i) {
      const std::uint32_t a = q[i] >> 24;
      // Fully transparent source pixels leave the target unchanged, and opaque ones replace it
      // outright.
      if (a == 0) continue;
      if (a == 255) {
        z[i] = q[i];
        continue;
      }
      const std::uint32_t u = z[i], ua = u >> 24;
      // Source-over alpha: a = 128 on an opaque target gives 128 + 32512 / 255 = 255. The colour
      // channels are mixed by the source alpha alone.
      const std::uint32_t alpha = a + (ua * (255 - a) + 127) / 255;
      z[i] = alpha << 24 | Kanal(q[i], u, a, 16) | Kanal(q[i], u, a, 8) | Kanal(q[i], u, a, 0);
    }
  });
}

}  // namespace tessaro
