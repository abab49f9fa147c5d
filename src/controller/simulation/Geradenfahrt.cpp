// Linear moves and position steps: the flags, colours and tool angles an
// element sets before the tool moves.

#include <algorithm>
#include <cmath>

#include "Abtrag.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {
// Angle differences up to 0.001 count as no change of orientation.
constexpr double WinkelToleranz = 0.001;

bool IstReinZ(int achsen) { return achsen == 4 || achsen == -4; }

// Keeps a colour byte in 2..255, so a shade never becomes 0 or 1.
std::uint8_t Farbbegrenzt(int wert) { return static_cast<std::uint8_t>(std::clamp(wert, 2, 255)); }

// Tool types whose shaft can touch the wall even on a straight plunge.
bool SchaftGefaehrdet(int typIndex) { return typIndex == 3 || typIndex > 5; }
}  // namespace

std::array<double, 3> Abtrag::Maschinenpunkt(const std::array<double, 3>& p) const {
  const Nullpunkte& n = st_.nullpunkte;
  const Vektor3 q{p[0], p[1], p[2] + n.ZVersatz};
  // The z offset is added first; for zero point 53 the point is returned without rotation or
  // shift.
  if (n.Nullpunkt == 53) return q;
  const Vektor3 r = Drehen(n.Drehmatrix, q);
  return {r[0] + n.Verschiebung[1], r[1] + n.Verschiebung[2], r[2] + n.Verschiebung[3]};
}

// The element's tool angles AT, BT; true when they changed the orientation.
bool Abtrag::WerkzeugwinkelUebernehmen(const TMaschinenElement& e) {
  // Both angles are bounded before the comparison, so values that agree after bounding count as
  // unchanged.
  const double a = WinkelBegrenzen(e.Koord[6]), b = WinkelBegrenzen(e.Koord[7]);
  if (std::fabs(a - WkzWinkelA) <= WinkelToleranz && std::fabs(b - WkzWinkelB) <= WinkelToleranz)
    return false;
  WkzWinkelA = a;
  WkzWinkelB = b;
  return true;
}

void Abtrag::FlagsSetzen(const TMaschinenElement& e) {
  const bool steil = std::fabs(e.Koord[6]) < 1;
  // The shaft test is skipped only on a pure-Z move with |Koord[6]| below 1, and tool types 3 and
  // above 5 keep it in every case.
  KeinSchafttest = IstReinZ(e.Achsen) && steil;
  if (SchaftGefaehrdet(st_.technologie.werkzeug.WkzTypIndex)) KeinSchafttest = false;
}

void Abtrag::Gerade(const TMaschinenElement& e) {
  // Example: Achsen 4 or -4 gives mode 1, 5 gives mode 2, and 3 or -5 gives mode 3.
  Farbmodus = IstReinZ(e.Achsen) ? 1 : e.Achsen > 4 ? 2 : 3;
  // KeinAbtrag also makes EilgangTest and EilgangTestFaellig skip this move.
  KeinAbtrag = e.Achsen == -4 && std::fabs(e.Koord[6]) < 1;
  Eilgang = e.Nummer == 0 || e.Nummer == -2;
  FlagsSetzen(e);
  ZielVoxel = VoxelAus({e.Koord[1], e.Koord[2], e.Koord[3]});
  const bool neueWinkel = WerkzeugwinkelUebernehmen(e);
  const double dx = ZielVoxel[0] - StartVoxel[0], dy = ZielVoxel[1] - StartVoxel[1],
               dz = ZielVoxel[2] - StartVoxel[2];
  const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Direction in hundredths of the unit vector: dx 3, dy 4, dz 0 gives l 5 and (60, 80, 0). Rapid
  // and zero-length moves keep their colours.
  if (l > 0 && !Eilgang)
    Ringfarben(e, {static_cast<int>(std::nearbyint(100 * dx / l)),
                   static_cast<int>(std::nearbyint(100 * dy / l)),
                   static_cast<int>(std::nearbyint(100 * dz / l))});
  const Nullpunkte& n = st_.nullpunkte;
  const bool gedreht =
      n.Verschiebung[4] != SchwenkA || n.Verschiebung[5] != SchwenkB || n.Verschiebung[6] != SchwenkC;
  if (neueWinkel || gedreht || SchwenkFolgt)
    FahreSchwenk(e);
  else
    FahreGerade();
  SchwenkFolgt = false;
}

void Abtrag::Position(const TMaschinenElement& e) {
  // Start, target and tool position become the same voxel, so nothing is cut; SchwenkFolgt makes
  // the next straight move swivel.
  StartVoxel = ZielVoxel = WkzPos = VoxelAus({e.Koord[1], e.Koord[2], e.Koord[3]});
  const Nullpunkte& n = st_.nullpunkte;
  SchwenkA = n.Verschiebung[4];
  SchwenkB = n.Verschiebung[5];
  SchwenkC = n.Verschiebung[6];
  WerkzeugwinkelUebernehmen(e);
  WerkzeugBauen();
  SchwenkFolgt = true;
}

// Each cut direction and each depth level gets its own shade.
void Abtrag::Ringfarben(const TMaschinenElement& e, const std::array<int, 3>& hundertstel) {
  auto& ringe = st_.werkzeugraster.Ringpunkte;
  if (Farbmodus == 2) {
    const auto& basis = ringe[0];
    auto& liste = ringe[2];
    const std::size_t n = std::min(liste.size(), basis.size());
    for (std::size_t i = 0; i < n; ++i) {
      const Farbpunkt& c0 = basis[i];
      liste[i].rot =
          Oberflaeche(static_cast<std::uint8_t>(std::max(140, c0.rot / 2 + (121 - hundertstel[0]) / 3)));
      liste[i].gruen =
          Oberflaeche(static_cast<std::uint8_t>(std::max(140, c0.gruen / 2 + (121 - hundertstel[1]) / 3)));
      liste[i].blau = static_cast<std::uint8_t>(std::max(140, c0.blau / 2 + (121 - hundertstel[2]) / 3));
    }
  } else if (Farbmodus == 3) {
    int v = static_cast<int>(std::fabs(std::fmod(std::nearbyint(e.WkstKoord[3] * 48.287159), 113.0)));
    // Swaps the tens and units digits and keeps the hundreds: 57 becomes 75 and 112 becomes 121.
    v = v / 100 * 100 + v % 10 * 10 + v / 10 % 10;
    int d = v - 89;
    // Odd values are moved up by one (-3 becomes -2), so that d / 2 loses nothing.
    if (d % 2 != 0) d += 1;
    const auto& b = st_.werkzeugraster.BasisSchnittfarbe;
    const std::uint8_t r = Oberflaeche(Farbbegrenzt(d / 2 + b[0] + 50)),
                       g = Oberflaeche(Farbbegrenzt(b[1] - d - 30)),
                       bl = Farbbegrenzt(b[2] - d - 40);
    for (Farbpunkt& p : ringe[3]) {
      p.rot = r;
      p.gruen = g;
      p.blau = bl;
    }
  }
}

}  // namespace tessaro
