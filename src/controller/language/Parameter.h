#pragma once
// The program's variables P0..P9999.

#include <array>
#include <cstdint>
#include <string>

namespace tessaro {

class Steuerung;

constexpr int ParameterAnzahl = 10000;

class Parameter {
 public:
  explicit Parameter(Steuerung& st) : st_(st) { Loeschen(); }

  void Loeschen();
  // Recognises and executes an assignment block; false when the block is none.
  bool Zuweisung(std::string& satz);
  // Value text of a reference in an address; KeinWert for numbers outside 1..9999.
  std::string AdressWert(const std::string& nummer);
  // Value of a formula operand; an undefined parameter is a warning.
  double FormelWert(int n);

  double Wert(int n) const { return werte_[n]; }
  bool Definiert(int n) const { return status_[n] != 0; }

 private:
  Steuerung& st_;
  std::array<double, ParameterAnzahl> werte_{};
  std::array<std::uint8_t, ParameterAnzahl> status_{};
};

}  // namespace tessaro
