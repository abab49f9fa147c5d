#pragma once
// Tool radius compensation: selection at block time and the compensation
// stage between contour completion and the transform.

#include "Bahnelement.h"
#include "Radiuskorrektur.h"

namespace tessaro {

class Steuerung;

class Korrektur {
 public:
  explicit Korrektur(Steuerung& st) : Bahnkorrektur(st), st_(st) {}

  void Zuruecksetzen();  // as a run starts

  // G40..G42 and G45..G48 inside Zielbehandlung.
  void Auswahl();

  // Handles the head of Korrekturschlange once.
  void KorrekturSchritt();
  // Runs the stages until Simulationsschlange holds an element; false when
  // none comes (program end or an error).
  bool NaechstesMaschinenElement();

  double KorrRadius = 0.0;
  Radiuskorrektur Bahnkorrektur;

 private:
  bool Mass(int g, double& wert);
  bool Werkzeugaufruf(const TBahnElement& t);
  void WerkzeugdatenG60();

  Steuerung& st_;
};

}  // namespace tessaro
