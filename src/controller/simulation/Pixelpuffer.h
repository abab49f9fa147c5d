#pragma once
// A 32-bit picture in memory: per pixel the bytes blue, green, red, alpha
// (alpha not premultiplied), rows from the top without padding. The window
// wraps it without copying; the headless front end writes it out.

#include <cstdint>
#include <vector>

namespace tessaro {

// A pixel as the 32-bit word whose bytes in memory are blue, green, red, alpha.
constexpr std::uint32_t Bgra(int rot, int gruen, int blau, int alpha = 255) {
  return static_cast<std::uint32_t>(alpha) << 24 | static_cast<std::uint32_t>(rot) << 16 |
         static_cast<std::uint32_t>(gruen) << 8 | static_cast<std::uint32_t>(blau);
}
constexpr int Alpha(std::uint32_t p) {
  return static_cast<int>(p >> 24);
}
constexpr std::uint32_t MitAlpha(std::uint32_t p, int alpha) {
  return (p & 0x00FFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
}

constexpr std::uint32_t Durchsichtig = 0;
// Where no material is: the dark blue of the drawing area.
constexpr std::uint32_t Hintergrund = Bgra(0, 0, 60);

class Pixelpuffer {
 public:
  // A picture of the size, every pixel `farbe`.
  void Anlegen(int breite, int hoehe, std::uint32_t farbe = Durchsichtig);
  void Fuellen(std::uint32_t farbe);

  int Breite() const { return breite_; }
  int Hoehe() const { return hoehe_; }
  bool Enthaelt(int spalte, int zeile) const {
    return spalte >= 0 && spalte < breite_ && zeile >= 0 && zeile < hoehe_;
  }
  // No bounds checks.
  std::uint32_t& Pixel(int spalte, int zeile) { return px_[Stelle(spalte, zeile)]; }
  std::uint32_t Pixel(int spalte, int zeile) const { return px_[Stelle(spalte, zeile)]; }
  std::uint32_t* Zeile(int zeile) { return px_.data() + Stelle(0, zeile); }
  const std::uint32_t* Zeile(int zeile) const { return px_.data() + Stelle(0, zeile); }
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(px_.data()); }

  // Draws `bild` with its top left corner at (links, oben), clipped to this
  // picture: replacing the pixels, or blended by the alpha of `bild`.
  void Deckend(const Pixelpuffer& bild, int links, int oben);
  void Mischen(const Pixelpuffer& bild, int links, int oben);

 private:
  std::size_t Stelle(int spalte, int zeile) const {
    return static_cast<std::size_t>(zeile) * static_cast<std::size_t>(breite_) +
           static_cast<std::size_t>(spalte);
  }
  std::vector<std::uint32_t> px_;
  int breite_ = 0, hoehe_ = 0;
};

}  // namespace tessaro
