#pragma once
// Swivelling by the machine's axis angles (A, B, C, or AM, BM, CM with G170):
// a change is read by one block and carried out by the next as a sequence of
// small steps in which the angles and the tool position change together.

#include <array>

namespace tessaro {

class Steuerung;

class Achsschwenken {
 public:
  explicit Achsschwenken(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();

  void AchswinkelLesen(const char* suffix);  // "" for A, B, C; "M" for AM, BM, CM
  void AchsSchwenkPruefen();
  void AchsSchwenkNachtrag();
  // Entry in SchwenkArt: -2 a motion block, 2 a block with a G above 3, -1 late.
  void AchsSchwenken();
  void AchsOptionen();
  void WinkelNullen();  // a plane swivel leaves the axes at 0

  std::array<double, 4> Achswinkel{};     // 1..3 A, B, C as programmed
  std::array<double, 4> AchswinkelAlt{};  // where the next sequence starts
  bool SchwenkAnstehend = false;
  int SchwenkArt = 0;  // the entry, then the Nummer of the motion steps

 private:
  bool SchrittzahlBegrenzt(double summe, double teiler, int& n);

  Steuerung& st_;
};

}  // namespace tessaro
