// A move during which the swivel angles change: the orientation is
// interpolated as quaternions and the tool restamped at every step.

#include <algorithm>
#include <cmath>

#include "Abtrag.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {
// Upper bound on interpolation steps, however large the swivel.
constexpr int SchritteMax = 45;
// After the steps, an axis still more than this from its target is set to the target directly.
constexpr double Restwinkel = 0.5;

int Gerundet(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// Steps of 16 in rapid and 4 in feed: a total turn below one step needs none, otherwise the
// largest axis turn sets the count; e.g. feed with largest 30 gives 7 + 2 = 9, largest 200 gives
// 52, capped at 45.
int Schwenkschritte(double summe, double groesste, bool eilgang) {
  const double schritt = eilgang ? 16.0 : 4.0;
  if (summe < schritt) return 0;
  return std::min(static_cast<int>(groesste / schritt) + 2, SchritteMax);
}

void Abtrag::FahreSchwenk(const TMaschinenElement& e) {
  // With HModus 1 the tool turns in place at the start point and travels afterwards: the real
  // target waits in ziel and ZielVoxel points at the start, so the time surcharge below covers no
  // distance.
  const bool h1 = e.HModus == 1;
  const Voxelpunkt ziel = ZielVoxel;
  if (h1) ZielVoxel = StartVoxel;
  const double dxv = ZielVoxel[0] - StartVoxel[0], dyv = ZielVoxel[1] - StartVoxel[1],
               dzv = ZielVoxel[2] - StartVoxel[2];
  Zeitzuschlag(std::sqrt(dxv * dxv + dyv * dyv + dzv * dzv), false);

  const Nullpunkte& np = st_.nullpunkte;
  const std::array<double, 3> von{WinkelBegrenzen(SchwenkA), WinkelBegrenzen(SchwenkB),
                                  WinkelBegrenzen(SchwenkC)};
  const std::array<double, 3> nach{WinkelBegrenzen(np.Verschiebung[4]),
                                   WinkelBegrenzen(np.Verschiebung[5]),
                                   WinkelBegrenzen(np.Verschiebung[6])};
  std::array<double, 3> delta{};
  double summe = 0, groesste = 0;
  for (int i = 0; i < 3; ++i) {
    delta[i] = WinkelBegrenzen(nach[i] - von[i]);
    summe += std::fabs(delta[i]);
    groesste = std::max(groesste, std::fabs(delta[i]));
  }
  const int k = Schwenkschritte(summe, groesste, Eilgang);
  Tempo& tempo = st_.tempo;
  auto setzeZiel = [&] {
    SchwenkA = nach[0];
    SchwenkB = nach[1];
    SchwenkC = nach[2];
  };

  // No steps, or an element with a negative number, turns in one go: the frame counter grows by 30
  // per unit of the rounded total turn, e.g. 3.4 gives 90.
  if (k == 0 || e.Nummer < 0) {
    tempo.Bildzaehler += 30 * Gerundet(summe);
    FahreGerade();
    setzeZiel();
    StempleWerkzeug();
  } else {
    WkzPos = StartVoxel;
    Orientierungen& q = st_.orientierungen;
    q.QuatStart.FromEuler(von[0], von[1], von[2]);
    q.QuatStart.FromMatrix();
    q.QuatZiel.FromEuler(nach[0], nach[1], nach[2]);
    q.QuatZiel.FromMatrix();
    const std::array<double, 3> s0 = WkstStart;
    const std::array<double, 3> e1{e.WkstKoord[1], e.WkstKoord[2], e.WkstKoord[3]};
    for (int i = 1; i <= k && !st_.meldungen.LaufFehlerGesetzt(); ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(k);
      // As k never exceeds 45, only the last step (t = 1) passes 0.98, and it takes the exact
      // target angles instead of the slerp result.
      if (t > 0.98f) {
        setzeZiel();
      } else {
        const Eulerwinkel w = q.QuatZwischen.Slerp(q.QuatStart, q.QuatZiel, t);
        SchwenkA = w.heading;
        SchwenkB = w.attitude;
        SchwenkC = w.bank;
      }
      if (h1) {
        ZielVoxel = WkzPos;
      } else {
        // The workpiece target is interpolated linearly from WkstStart, turned with the current
        // angles and shifted by the zero-point offsets before it becomes a voxel target.
        const Drehmatrix3 r = DrehmatrixAus(SchwenkA, SchwenkB, SchwenkC);
        const Vektor3 p{s0[0] + t * (e1[0] - s0[0]), s0[1] + t * (e1[1] - s0[1]),
                        s0[2] + t * (e1[2] - s0[2])};
        const Vektor3 m = Drehen(r, p);
        ZielVoxel = VoxelAus({m[0] + np.Verschiebung[1], m[1] + np.Verschiebung[2],
                              m[2] + np.Verschiebung[3]});
      }
      FahreGerade();
      StempleWerkzeug();
      if (st_.ui.SimSichtbar()) tempo.Neuzeichnen();
      tempo.Bildzaehler += 30 * Gerundet(std::fabs(delta[0]) / k + std::fabs(delta[1]) / k +
                                         std::fabs(delta[2]) / k);
    }
  }
  // After turning in place, the held-back target is reached in one straight move.
  if (h1 && !st_.meldungen.LaufFehlerGesetzt()) {
    ZielVoxel = ziel;
    FahreGerade();
    StempleWerkzeug();
    if (st_.ui.SimSichtbar()) tempo.Neuzeichnen();
  }
  const std::array<double, 3> jetzt{SchwenkA, SchwenkB, SchwenkC};
  bool rest = false;
  for (int i = 0; i < 3; ++i) rest = rest || std::fabs(WinkelBegrenzen(nach[i] - jetzt[i])) > Restwinkel;
  if (rest) {
    setzeZiel();
    StempleWerkzeug();
  }
  // Only feed moves colour the cut surfaces.
  if (!Eilgang)
    for (int i = 1; i <= 6; ++i) FaerbeSchnitt(i);
  // The next move starts where the tool ended.
  StartVoxel = WkzPos;
}

}  // namespace tessaro
