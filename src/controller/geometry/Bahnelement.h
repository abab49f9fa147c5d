#pragma once
// The path element and its machine-coordinate form.

#include <array>

namespace tessaro {

struct TBahnElement {
  int Programm = -1;  // -1 marks the record of an empty queue
  int Zeile = 0;
  int Nummer = 0;
  int Achsen = 0;  // moved axes: 1 X, 2 Y, 4 Z
  int HModus = 2;
  double Wert = 0.0;
  char Art = 'K';
  std::array<double, 9> Koord{};  // 1..8 used, as in the element tables
};

struct TMaschinenElement {
  int Programm = -1;
  int Zeile = 0;
  int Nummer = 0;
  int Achsen = 0;
  int HModus = 2;
  double Wert = 0.0;
  char Art = 'K';
  std::array<double, 9> Koord{};      // machine coordinates, 1..8
  std::array<double, 9> WkstKoord{};  // workpiece coordinates, 1..8
};

}  // namespace tessaro
