#pragma once
// Zero points and coordinate systems at block time.

namespace tessaro {

class Steuerung;

class Nullpunkte {
 public:
  explicit Nullpunkte(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();
  void Waehlen();       // G54..G57 after their element
  void Aktualisieren();  // G50, G53 and after G58/G59
  void G58();
  void G59();

  int TabellenZeile = 0;  // row of the last G54..G57, 1..4

 private:
  void Verschiebung(double x, double y, double z, double ar);
  double Lies(const char* name, bool& da);

  Steuerung& st_;
};

}  // namespace tessaro
