#pragma once
// Material removal: the tool moved through the voxel workpiece in single-voxel
// steps along one axis at a time, clearing the layer in front of the tool and
// colouring the freshly cut surface; the machining time of every move.

#include <array>
#include <cstdint>

namespace tessaro {

class Steuerung;
struct TMaschinenElement;
class Tiefenkarte;

using Voxelpunkt = std::array<int, 3>;

// Chords of an arc of radius rho (mm) with the sweep delta (radians) and the
// Z change dz (mm), at ppm voxels per millimetre.
int Sehnenzahl(double rho, double delta, double dz, double ppm);
// Interpolation steps of a swivel with the angle changes summe (sum of the
// three) and groesste (the largest), in degrees; 0 for one straight move.
int Schwenkschritte(double summe, double groesste, bool eilgang);

class Abtrag {
 public:
  explicit Abtrag(Steuerung& st) : st_(st) {}

  void SimStart();
  void Position(const TMaschinenElement& e);  // G -1: set without motion
  void Gerade(const TMaschinenElement& e);    // G0, G1, -2, -3
  void Bogen(const TMaschinenElement& e);     // G2, G3
  void Werkzeugwechselfahrt();
  // Rasters for the current tool and orientation; no ring colours until the next move.
  void WerkzeugBauen();

  void FahreGerade();
  void StempleWerkzeug();
  void SchneideSchicht(int k);
  void FaerbeSchnitt(int k);
  // The voxel of a point in machine coordinates.
  Voxelpunkt VoxelAus(const std::array<double, 3>& maschine) const;

  Voxelpunkt WkzPos{}, StartVoxel{}, ZielVoxel{};
  std::array<double, 3> WkstStart{};  // workpiece X, Y, Z of the element executed last
  bool Eilgang = true;
  bool KeinAbtrag = false;
  bool KeinSchafttest = false;
  bool SchwenkFolgt = false;  // a swivel or plane element came before the next motion
  int Farbmodus = 4;
  double Bearbeitungszeit = 0.0;  // minutes
  std::int16_t Schrittzaehler = 0;
  double SchwenkA = 0, SchwenkB = 0, SchwenkC = 0;
  double WkzWinkelA = 0, WkzWinkelB = 0;

  static constexpr double Eilganggeschwindigkeit = 30000.0;  // mm/min

 private:
  void SchrittVorschub(int j);
  void SchrittEilgang(int j);
  bool SchrittBeginnen();
  // Swivel angles or tool angles change along with the move.
  void FahreSchwenk(const TMaschinenElement& e);
  bool WerkzeugwinkelUebernehmen(const TMaschinenElement& e);
  void FlagsSetzen(const TMaschinenElement& e);
  void Ringfarben(const TMaschinenElement& e, const std::array<int, 3>& hundertstel);
  // Workpiece coordinates into machine coordinates as the active system stands.
  std::array<double, 3> Maschinenpunkt(const std::array<double, 3>& p) const;
  void RingFaerben();
  void Zeitzuschlag(double voxel, bool eilgang);

  Steuerung& st_;
  std::array<double, 3> inkrement_{};
  std::array<bool, 7> flags_{}, vorherFlags_{};
  int richtung_ = 0, vorherRichtung_ = 0;
};

}  // namespace tessaro
