#pragma once
// Tool radius compensation: selection at block time.

namespace tessaro {

class Steuerung;

class Korrektur {
 public:
  explicit Korrektur(Steuerung& st) : st_(st) {}

  // G40..G42 and G45..G48 inside Zielbehandlung.
  void Auswahl();

 private:
  bool Mass(int g, double& wert);

  Steuerung& st_;
};

}  // namespace tessaro
