#pragma once
// Fixed cycles: definition, call and the HAAS/Fanuc drilling cycles.

namespace tessaro {

class Steuerung;

class Zyklen {
 public:
  explicit Zyklen(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();
  void Definition();  // G72..G75, G81..G85
  void Aufruf();      // G76..G79
  void FanucAus() { fanucAktiv_ = false; }
  bool FanucAktiv() const { return fanucAktiv_; }
  void FanucWiederholung();  // motion block while a HAAS/Fanuc cycle is active
  // Cycle defined and not yet called: reported at the program end.
  bool ZyklusOffen = false;
  int ZyklusProgramm = -1, ZyklusZeile = -1;

 private:
  Steuerung& st_;
  bool fanucAktiv_ = false;
};

}  // namespace tessaro
