#pragma once
// The sample solution of a comparison: simulated once, then turned into the
// zones of the tolerance cube that every learner's part is compared with
// (tessaro5-cli compare, report --reference, the simulation window).

#include <cstdint>
#include <optional>
#include <string>

#include "Teillauf.h"
#include "controller/vergleich/Teilevergleich.h"
#include "controller/vergleich/Toleranzzonen.h"

namespace tessaro {

constexpr double StandardToleranzMm = 0.1;
// Put in front of every message about the sample solution itself.
extern const char* const MusterVorsatz;

class Musterloesung {
 public:
  // Loads the sample's main program; its subprograms come from its folder.
  // False with the reason, "Musterlösung: " in front.
  bool Laden(const std::string& pfad, bool nichtStreng, std::string& fehler);
  // The setup of its setup block: the blank and the window size.
  const Einrichtung& Setup() const { return setup_; }

  // Simulates it; false when the run fails (Ergebnis() then says why).
  bool Simulieren(const Fensterlayout& layout, std::int64_t satzGrenze);
  // The outcome as `simulate` reports it; the message of a failure begins
  // with "Musterlösung: ".
  Ergebnis Ausgang() const;
  double Bearbeitungszeit() const;
  const std::string& Zeittext() const;

  // The zones of the finished part for the tolerance, which in force is
  // whole voxels, at least one.
  void Vorbereiten(double toleranzMm);
  double ToleranzMm() const { return toleranzMm_; }
  // The sample's controller goes, the zones stay for the comparisons. Its
  // voxel memory goes to `erbe` when given, a field about to be built.
  void FeldFreigeben(Voxelfeld* erbe = nullptr);

  // The learner's finished part (the run of `lern` has ended) against the
  // sample; the comparison picture goes into the field of `bild`, which is
  // `lern` or the sample's own controller, and its views are due anew.
  // nullopt when the learner's grid is not the sample's.
  std::optional<Teilevergleich> Vergleichen(Steuerung& lern, Steuerung& bild) const;

  Teillauf lauf;

 private:
  Einrichtung setup_;
  Toleranzzonen zonen_;
  double toleranzMm_ = 0;
};

}  // namespace tessaro
