#pragma once
// A depth cache of the oblique image: per pixel the y index of the first
// material voxel along its ray, or KeinTreffer when the ray meets none.
// Material is only ever removed, so the next redraw of a pixel starts there.

#include <cstdint>
#include <vector>

namespace tessaro {

class Tiefenspeicher {
 public:
  // The largest image is 900 x 800 pixels; columns 0..900, rows 0..800.
  static constexpr int Spalten = 901, Zeilen = 801;
  static constexpr int KeinTreffer = 4000;

  // Rows of one column lie side by side, as neighbouring rows meet
  // neighbouring voxels in memory (z runs fastest there).
  std::int32_t& operator()(int spalte, int zeile) { return t_[Stelle(spalte, zeile)]; }
  std::int32_t operator()(int spalte, int zeile) const { return t_[Stelle(spalte, zeile)]; }
  static bool Gueltig(int spalte, int zeile) {
    return spalte >= 0 && spalte < Spalten && zeile >= 0 && zeile < Zeilen;
  }
  // Columns 0..bisSpalte and rows 0..bisZeile get the value.
  void Setzen(int bisSpalte, int bisZeile, std::int32_t wert) {
    for (int c = 0; c <= bisSpalte && c < Spalten; ++c)
      for (int r = 0; r <= bisZeile && r < Zeilen; ++r) t_[Stelle(c, r)] = wert;
  }

 private:
  static std::size_t Stelle(int spalte, int zeile) {
    return static_cast<std::size_t>(spalte) * Zeilen + static_cast<std::size_t>(zeile);
  }
  std::vector<std::int32_t> t_ = std::vector<std::int32_t>(std::size_t{Spalten} * Zeilen, 1);
};

}  // namespace tessaro
