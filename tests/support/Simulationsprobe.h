#pragma once
// Simulation runs on a small blank at window size "winzig": whole programs as
// the simulate command runs them, or elements built by hand executed one by
// one by the driver.

#include <array>
#include <string>
#include <vector>

#include "support/Lauf.h"

namespace tessaro::test {

// A tool table row: number, type 1..13, diameter in mm, teeth.
void SetzeWerkzeug(Lauf& l, int nummer, int typ, const std::string& durchmesser,
                   const std::string& zaehne = "4");

// A block of 40 x 30 x 20 mm and tool 5, an end mill of 6 mm.
void KleinesTeil(Lauf& l);

class Simulationsprobe {
 public:
  explicit Simulationsprobe(std::vector<std::string> programm = {"M30"});
  // The controller keeps a reference to the port inside.
  Simulationsprobe(const Simulationsprobe&) = delete;
  Simulationsprobe& operator=(const Simulationsprobe&) = delete;

  // The whole program; the outcome as Lauf::Ergebnis gives it ("ok" when nothing was shown).
  std::string Simulieren();

  // A run without program lines: the blank is built and the driver started;
  // then elements are executed as they are given.
  void Beginnen();
  void Ausfuehren(const TMaschinenElement& e);
  std::string Beenden();

  Steuerung& st() { return *lauf.st; }
  // Voxels that hold material inside the grid.
  long Material() const;
  // The voxel of a machine coordinate.
  int V(double mm) const;

  Lauf lauf;
};

// A motion element in machine coordinates (workpiece coordinates the same).
TMaschinenElement Bewegung(int nummer, std::array<double, 3> ziel, int achsen = 7, double at = 0,
                           double bt = 0);
TMaschinenElement Element(char art, int nummer, double wert = 0);

}  // namespace tessaro::test
