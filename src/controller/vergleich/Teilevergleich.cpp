/*
 * Judges a learner's voxel part against tolerance zones built from the sample solution. A voxel of
 * the zones' core that the part lacks counts as overcut. Material outside the near zone counts as
 * rest. Both counts are coloured into the picture and turned into cubic millimetres. From them
 * comes one verdict, where overcut outranks rest. Separate helpers compare the two blanks and
 * build the texts for the verdict.
 */
#include "Teilevergleich.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "Toleranzzonen.h"
#include "controller/Zahlentexte.h"
#include "controller/simulation/Voxelfeld.h"

namespace tessaro {

const char* const RohteilWeichtAb = "Das Rohteil weicht vom Rohteil der Musterlösung ab.";

int ToleranzVoxel(double mm, double pixelProMm) {
  // 0.05 mm at 10 px/mm gives 0.5, which rounds to 0 and is raised to 1. A NaN also gives 1. The
  // cap of 1e6 keeps the cast inside int.
  const double t = std::nearbyint(mm * pixelProMm);
  return t >= 1 ? static_cast<int>(std::min(t, 1e6)) : 1;
}

bool GleichesRohteil(const Rohteil& a, const Rohteil& b) {
  const auto gleich = [](const std::string& x, const std::string& y) {
    // Compares what Zellwert reads from each cell, not the raw text.
    return Zellwert(x) == Zellwert(y);
  };
  if (a.RohForm != b.RohForm || !gleich(a.Mass1, b.Mass1) || !gleich(a.Mass2, b.Mass2) ||
      !gleich(a.Mass3, b.Mass3))
    return false;
  // A block ignores the contour; a tube is shaped by it when it is on.
  if (a.RohForm == 0 || (!a.MitAussenkontur && !b.MitAussenkontur)) return true;
  if (a.MitAussenkontur != b.MitAussenkontur || a.Aussenkontur.size() != b.Aussenkontur.size())
    return false;
  for (std::size_t i = 0; i < a.Aussenkontur.size(); ++i)
    for (std::size_t k = 0; k < a.Aussenkontur[i].size(); ++k)
      if (!gleich(a.Aussenkontur[i][k], b.Aussenkontur[i][k])) return false;
  return true;
}

namespace {
// The voxels of column (x, y) whose bits are set take the colour.
void Faerben(Voxelfeld& bild, int x, int y, int wort, std::uint64_t bits,
             const std::uint8_t* farbe) {
  // Each step clears the lowest set bit. In word 1 the bits 0b101 colour z = 64 and z = 66.
  for (; bits; bits &= bits - 1) {
    const int z = 64 * wort + std::countr_zero(bits);
    std::memcpy(bild.Voxel(x, y, z), farbe, 3);
  }
}
}  // namespace

Teilevergleich TeileVergleichen(const Toleranzzonen& zonen, const Voxelfeld& teil,
                                Voxelfeld& bild) {
  Teilevergleich v;
  // When bild is teil itself, the copy is skipped and the colours go straight into the part.
  if (&bild != &teil) std::memcpy(bild.Daten(), teil.Daten(), teil.GroesseInBytes());
  const int n = zonen.Worte();
  std::vector<std::uint64_t> material(static_cast<std::size_t>(n));
  // Columns start at 1, as the zones do.
  for (int x = 1; x <= teil.MaxX; ++x)
    for (int y = 1; y <= teil.MaxY; ++y) {
      SpalteLesen(teil, x, y, material.data(), n);
      const std::uint64_t* nah = zonen.Nah(x, y);
      const std::uint64_t* kern = zonen.Kern(x, y);
      for (int i = 0; i < n; ++i) {
        // The core lies inside the sample's material, so its bits are voxels of the grid.
        const std::uint64_t zuviel = kern[i] & ~material[i];
        // Material outside the near zone, which one more cut could still take away.
        const std::uint64_t rest = material[i] & ~nah[i];
        if (!(zuviel | rest)) continue;
        v.zuvielVoxel += std::popcount(zuviel);
        v.restVoxel += std::popcount(rest);
        Faerben(bild, x, y, i, zuviel, ZuvielFarbe);
        Faerben(bild, x, y, i, rest, RestFarbe);
      }
    }
  // At 10 px/mm, one voxel is 0.001 mm³.
  const double voxel = 1.0 / (teil.PixelProMm * teil.PixelProMm * teil.PixelProMm);
  v.zuvielMm3 = static_cast<double>(v.zuvielVoxel) * voxel;
  v.restMm3 = static_cast<double>(v.restVoxel) * voxel;
  // Any overcut voxel makes the part scrap, even when rest is also present.
  v.urteil = v.zuvielVoxel > 0 ? Urteil::Ausschuss
             : v.restVoxel > 0 ? Urteil::Nacharbeit
                               : Urteil::Gleich;
  return v;
}

const char* UrteilName(Urteil u) {
  switch (u) {
    case Urteil::Nacharbeit:
      return "Nacharbeit";
    case Urteil::Ausschuss:
      return "Ausschuss";
    default:
      return "gleich";
  }
}

std::string Kubikmillimeter(double mm3) { return Gerundet(mm3, 1); }

std::string Vergleichstext(const Teilevergleich& v) {
  const std::string rest = Kubikmillimeter(v.restMm3) + " mm³ Restmaterial";
  switch (v.urteil) {
    case Urteil::Nacharbeit:
      return "Nacharbeit: " + rest + ".";
    case Urteil::Ausschuss:
      // The rest is added only when there are rest voxels. A scrap part with no rest gives only
      // the overcut figure.
      return "Ausschuss: " + Kubikmillimeter(v.zuvielMm3) + " mm³ zu viel abgetragen" +
             (v.restVoxel > 0 ? "; " + rest : std::string()) + ".";
    default:
      return "Gleich der Musterlösung.";
  }
}

}  // namespace tessaro
