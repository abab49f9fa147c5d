#pragma once
// Starts and ends runs and drives the syntax check.

#include <cstdint>

namespace tessaro {

class Steuerung;

class Pruefung {
 public:
  explicit Pruefung(Steuerung& st) : st_(st) {}

  bool StartPruefen();
  void PHASESimulation_Ein();
  void PHASESimulation_Aus();
  // The start of a simulation as the simulation command makes it: errors
  // located at the top of the active program, the run phase entered. False when refused.
  bool SimulationBeginnen();
  // Runs the check without showing anything; the channels hold the outcome.
  void SyntaxPruefen();
  // The user's command: check and show the result.
  void SpeedBtn_SyntaxPrClick();
  void SprungPruefen();

  bool SimPhase = false;
  std::int32_t SprungZaehler = 0;

 private:
  Steuerung& st_;
};

}  // namespace tessaro
