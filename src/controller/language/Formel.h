/*
 * Declares Formel, which works on a Steuerung held by reference that must outlive it;
 * FormelAuswerten is the only public call, takes the formula text by value and returns a double.
 */
#pragma once
// Evaluates formulas of normalised program text; angles in degrees.

#include <string>

namespace tessaro {

class Steuerung;

inline constexpr double KeinFormelwert = -99999999.0;

class Formel {
 public:
  explicit Formel(Steuerung& st) : st_(st) {}

  double FormelAuswerten(std::string t);

 private:
  double Verknuepfen(unsigned char op, const std::string& t, double acc, int tiefe);
  bool Zerlegen(std::string t, std::string& f, unsigned char& o, std::string& r);
  double Funktion(unsigned char code, double acc);
  double Operand(const std::string& t, bool& ok);
  std::string OhneAussenklammern(const std::string& t) const;

  Steuerung& st_;
};

}  // namespace tessaro
