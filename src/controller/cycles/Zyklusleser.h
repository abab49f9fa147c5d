#pragma once
// The parameter readers of the cycles. Each takes one word out of its text;
// mandatory words that are missing or empty are reported at the definition.

#include <string>
#include <string_view>

namespace tessaro {

class Steuerung;

class Zyklusleser {
 public:
  Zyklusleser(Steuerung& st, std::string& text) : st_(st), text_(text) {}

  bool Da(std::string_view name) const;
  // Mandatory magnitude: the absolute value, also of the kept default.
  void Betrag(std::string_view name, double& wert);
  // Mandatory signed.
  void Pflicht(std::string_view name, double& wert);
  // Optional real and optional whole number: the default stays when absent.
  // True when a value was taken.
  bool Reell(std::string_view name, double& wert);
  void Ganz(std::string_view name, int& wert);
  // Optional with default: the default when absent or without a value.
  void Vorgabe(std::string_view name, double& wert, double vorgabe);

 private:
  // The word's value; false (and nothing reported) when it has none.
  bool Nehmen(std::string_view name, double& wert);

  Steuerung& st_;
  std::string& text_;
};

}  // namespace tessaro
