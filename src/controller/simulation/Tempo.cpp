/*
 * Maps the slider position to one pacing value for feed steps and one for rapid steps, and paces
 * redraws after each step. SimStart and every redraw reset the frame count and the clock that Takt
 * measures from.
 */
#include "Tempo.h"

#include <algorithm>

#include "controller/Steuerung.h"

namespace tessaro {

void Tempo::TempoAusSchieber(int p) {
  const int r = std::max(SchieberBereich, 0);
  Schieberposition = std::clamp(p, 0, r);
  const int drittel = std::max(r / 3, 1);
  const int a = Schieberposition - drittel;
  if (a < 0) {
    // The default range 267 gives drittel 89. p = 0 makes a = -89 and TempoVorschub -1045 (ms); p
    // = 89 gives 0, and p = 267 gives 450 steps.
    TempoVorschub = -((a - 2) * (a - 2) * 1000) / (drittel * drittel);
  } else {
    const int b = (a - 9) / 10;
    TempoVorschub = a + b + b * b;
  }
  if (TempoVorschub < -11)
    TempoEilgang = TempoVorschub / 30;
  else if (TempoVorschub <= 0)
    TempoEilgang = 3 * TempoVorschub + 28;
  else
    TempoEilgang = (TempoVorschub + 2) * 15;
}

void Tempo::SimStart() {
  Bildzaehler = 0;
  letztesBild_ = std::chrono::steady_clock::now();
}

void Tempo::Neuzeichnen() {
  st_.bilder.Neuzeichnen();
  Bildzaehler = 0;
  letztesBild_ = std::chrono::steady_clock::now();
}

// Nobody watching: nothing to pace, so the run goes at full speed.
void Tempo::Takt(std::int32_t tempo) {
  if (!st_.ui.SimSichtbar()) return;
  if (tempo >= 0) {
    if (Bildzaehler > tempo) Neuzeichnen();
    return;
  }
  const auto frist = letztesBild_ + std::chrono::milliseconds(-tempo);
  while (std::chrono::steady_clock::now() < frist && !st_.meldungen.LaufFehlerGesetzt())
    st_.ui.Warten();
  Neuzeichnen();
}

}  // namespace tessaro
