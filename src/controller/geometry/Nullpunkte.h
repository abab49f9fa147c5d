#pragma once
// Zero points and the active workpiece coordinate system: the zero-point
// blocks at block time, their execution and the transform into machine
// coordinates as elements leave the compensation stage.

#include <array>

#include "Bahnelement.h"
#include "Drehmatrix.h"

namespace tessaro {

class Steuerung;

class Nullpunkte {
 public:
  explicit Nullpunkte(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();

  // Block time.
  void Waehlen();        // G54..G57 after their element
  void Aktualisieren();  // G50, G53 and after G58/G59
  void G58();
  void G59();

  // Execution time, for an element at the head of Korrekturschlange.
  void NullpunktWaehlen(const TBahnElement& e);
  void DrehmatrixAufbauen();
  void DrehungRelativ(const Drehmatrix3& m);
  void DrehungFest(const Drehmatrix3& m);
  void AnzeigewinkelBerechnen();
  // Workpiece into machine coordinates; false when a coordinate is not finite.
  bool Transformieren(const TBahnElement& c, TMaschinenElement& d);

  int TabellenZeile = 0;  // row of the last G54..G57 block, 1..4
  int Nullpunkt = 53;
  int BasisNullpunkt = 53;
  std::array<double, 7> Verschiebung{};  // 1..3 X, Y, Z; 4..6 A, B, C in degrees
  Drehmatrix3 Drehmatrix = Einheitsmatrix;
  std::array<std::array<double, 7>, 5> Nullpunkttabelle{};  // rows 1..4 as last read
  double ZVersatz = 0.0;                                    // tool length correction
  std::array<double, 4> LetzterPunkt{};                     // workpiece X, Y, Z of the last motion
  std::array<double, 4> Anzeigewinkel{};

 private:
  void WinkelAusMatrix();
  void Verschieben(const TBahnElement& e);
  void ShiftInsElement(double x, double y, double z, double ar);
  double Lies(const char* name, bool& da);

  Steuerung& st_;
};

}  // namespace tessaro
