#pragma once
// What every cycle shares: the elements it builds, and the frame of start
// point, safety distance, depth and retract height.

#include "Zyklusleser.h"

namespace tessaro {

class Bahn;
class Steuerung;

// Element axis codes a cycle sets itself; the builder passes them on less 100.
inline constexpr int AchsenEbene = 103;   // moves in the plane
inline constexpr int AchsenBohren = 104;  // drilling feeds
inline constexpr int AchsenHeben = 96;    // lifts and retracts: X and Y stay

// Elements of cycles and calls, built from AktElement.
namespace zyklus {
// A motion G0 to G3 (arcs with their centre i, j); `merken` updates the tool position record.
void Bewegung(Bahn& b, int g, double x, double y, double z, bool merken = true);
void Bogen(Bahn& b, double x, double y, double z, double i, double j, int g = 3);
void Vorschubwert(Bahn& b, double f);
void Verweilen(Bahn& b, double minuten);
// Degrees brought into 0..360 as adding or taking 360 while outside would, in radians.
double Bogenmass(double grad);
// Opening (76..79) and closing (7) markers of a call.
void Marke(Bahn& b, int nummer);
}  // namespace zyklus

class Zyklusrahmen {
 public:
  // Starts at the tool position the call reached; G is the cycle's number.
  Zyklusrahmen(Steuerung& st, int g);

  // V, depth and W from the definition. Drilling cycles without a depth
  // report message 132; the others take zT as the depth value.
  void Lesen(Zyklusleser& p, bool bohrung);
  // Drops the M, S and F words left in the definition and reports what remains.
  void Abschliessen();
  // An error in the run so far: the cycle emits nothing.
  bool Fehler() const;

  void Achsen(int code);
  // Z moves at the start point.
  void Eilgang(double z);
  void Vorschub(double z, bool merken = true);
  // Rapid to Z0 within a pattern, to W otherwise; the axis code is then computed again.
  void Rueckzug();

  const int G;
  double X0, Y0, Z0;
  double V = 1.0, zT = 0.0, zB = 0.0, W = 0.0;

 private:
  Steuerung& st_;
};

}  // namespace tessaro
