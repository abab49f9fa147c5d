#include "Teilevergleich.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Toleranzzonen.h"
#include "controller/simulation/Voxelfeld.h"

namespace tessaro {

const char* const RohteilWeichtAb = "Das Rohteil weicht vom Rohteil der Musterlösung ab.";

int ToleranzVoxel(double mm, double pixelProMm) {
  const double t = std::nearbyint(mm * pixelProMm);
  return t >= 1 ? static_cast<int>(std::min(t, 1e6)) : 1;
}

bool GleichesRohteil(const Rohteil& a, const Rohteil& b) {
  const auto gleich = [](const std::string& x, const std::string& y) {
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

bool GleichesGitter(const Voxelfeld& a, const Voxelfeld& b) {
  return a.Angelegt() && b.Angelegt() && a.MaxX == b.MaxX && a.MaxY == b.MaxY && a.MaxZ == b.MaxZ &&
         a.PixelProMm == b.PixelProMm;
}

Teilevergleich TeileVergleichen(const Voxelfeld& zonen, const Voxelfeld& teil, Voxelfeld& bild) {
  Teilevergleich v;
  const bool kopieren = &bild != &teil;
  const std::size_t linie = 3 * static_cast<std::size_t>(teil.MaxZ + 1);
  for (int x = 0; x <= teil.MaxX; ++x)
    for (int y = 0; y <= teil.MaxY; ++y) {
      const std::uint8_t* t = teil.Voxel(x, y, 0);
      const std::uint8_t* m = zonen.Voxel(x, y, 0);
      std::uint8_t* b = bild.Voxel(x, y, 0);
      // Outside the blank's box (the planes with index 0) the picture is the learner's.
      if (x == 0 || y == 0) {
        if (kopieren) std::memcpy(b, t, linie);
        continue;
      }
      if (kopieren) std::memcpy(b, t, 3);
      for (int z = 1; z <= teil.MaxZ; ++z) {
        const std::size_t i = 3 * static_cast<std::size_t>(z);
        const auto zone = static_cast<Toleranzzone>(m[i]);
        const bool material = t[i] != 0;
        const std::uint8_t* farbe = nullptr;
        if (!material && zone == Toleranzzone::Kern) {
          farbe = ZuvielFarbe;
          ++v.zuvielVoxel;
        } else if (material && zone == Toleranzzone::Fern) {
          farbe = RestFarbe;
          ++v.restVoxel;
        } else if (kopieren) {
          farbe = t + i;
        }
        if (farbe) std::memcpy(b + i, farbe, 3);
      }
    }
  const double voxel = 1.0 / (teil.PixelProMm * teil.PixelProMm * teil.PixelProMm);
  v.zuvielMm3 = static_cast<double>(v.zuvielVoxel) * voxel;
  v.restMm3 = static_cast<double>(v.restVoxel) * voxel;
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

std::string Kubikmillimeter(double mm3) {
  char puffer[48];
  std::snprintf(puffer, sizeof puffer, "%.1f", mm3);
  std::string s = puffer;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::string Vergleichstext(const Teilevergleich& v) {
  const std::string rest = Kubikmillimeter(v.restMm3) + " mm³ Restmaterial";
  switch (v.urteil) {
    case Urteil::Nacharbeit:
      return "Nacharbeit: " + rest + ".";
    case Urteil::Ausschuss:
      return "Ausschuss: " + Kubikmillimeter(v.zuvielMm3) + " mm³ zu viel abgetragen" +
             (v.restVoxel > 0 ? "; " + rest : std::string()) + ".";
    default:
      return "Gleich der Musterlösung.";
  }
}

}  // namespace tessaro
