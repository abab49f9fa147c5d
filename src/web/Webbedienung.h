#pragma once
// The port of the web edition: the programs as the page hands them over,
// questions answered as in tessaro5-cli, and the run of the simulation window
// in slices. The page cannot wait inside a loop of the core, so the run hands
// control back (through emscripten's asyncify) when its slice is used up or
// when it waits for the person, and goes on where it stopped at the next slice.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/Programmquelle.h"

namespace tessaro {

class Webbedienung : public Programmquelle {
 public:
  // Forgets what the last check or run reported.
  void BerichteLeeren();

  // Slices: the run is shown, paced and interrupted; the page calls it again.
  void Scheibenweise(bool an);
  // The next slice: at most `ms` milliseconds and `schritte` event points (steps of the tool).
  void ScheibeBeginnen(double ms, std::int64_t schritte);

  void EreignisseVerarbeiten() override;
  void Warten() override;
  void Piep() override { klaenge.push_back("Piep"); }
  void Klang(const std::string& datei) override { klaenge.push_back(datei); }

  // The sounds the page should play ("Piep": the system beep), since it last asked.
  std::vector<std::string> klaenge;

 private:
  void Abgeben();

  std::chrono::steady_clock::time_point frist_{};
  std::int64_t schritteUebrig_ = 0;
};

}  // namespace tessaro
