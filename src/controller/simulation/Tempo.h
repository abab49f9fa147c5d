#pragma once
// The speed slider and the pacing of redraws during a run. Pacing only
// decides when the picture is redrawn or the run waits; it never changes
// what is cut, so every speed gives the same workpiece, time and messages.

#include <chrono>
#include <cstdint>

namespace tessaro {

class Steuerung;

class Tempo {
 public:
  explicit Tempo(Steuerung& st) : st_(st) {}

  // Slider position p in pixels within 0..SchieberBereich.
  void TempoAusSchieber(int p);
  void SimStart();
  // After a feed (or rapid) step: redraw or wait as the speed asks.
  void NachVorschubSchritt() { Takt(TempoVorschub); }
  void NachEilgangSchritt() { Takt(TempoEilgang); }
  // Redraws now and counts from here.
  void Neuzeichnen();

  int SchieberBereich = 267;  // panel width minus slider width, set by the window
  int Schieberposition = 0;
  std::int32_t TempoVorschub = 1;  // < 0: ms per redraw; >= 0: steps between redraws
  std::int32_t TempoEilgang = 10;
  std::int32_t Bildzaehler = 0;

 private:
  void Takt(std::int32_t tempo);

  Steuerung& st_;
  std::chrono::steady_clock::time_point letztesBild_{};
};

}  // namespace tessaro
