#pragma once
// A learner's finished part against the sample solution's, voxel by voxel,
// and the answer a workshop gives: equal, rework (material left that one more
// cut can take away) or scrap (too much taken away). The comparison picture is
// the learner's part with the overcut voxels put back as material, the
// deviations in their two colours, for the usual views to draw.

#include <cstdint>
#include <string>

#include "controller/Einrichtung.h"

namespace tessaro {

class Toleranzzonen;
class Voxelfeld;

enum class Urteil { Gleich, Nacharbeit, Ausschuss };

struct Teilevergleich {
  Urteil urteil = Urteil::Gleich;
  std::int64_t zuvielVoxel = 0, restVoxel = 0;
  double zuvielMm3 = 0, restMm3 = 0;  // voxel counts times the voxel volume
};

// The colours of the deviations in the picture, red, green, blue.
constexpr std::uint8_t ZuvielFarbe[3] = {230, 0, 0};
constexpr std::uint8_t RestFarbe[3] = {255, 200, 0};

// The message when the learner's blank is not the sample's.
extern const char* const RohteilWeichtAb;

// The tolerance in whole voxels at the scale, at least one.
int ToleranzVoxel(double mm, double pixelProMm);

// The same blank: form, dimensions and, for a tube, its outer contour.
bool GleichesRohteil(const Rohteil& a, const Rohteil& b);

// Compares the learner's part `teil` with the zones of the sample (both
// fitting the grid: Toleranzzonen::PasstZu) and makes the comparison picture
// in `bild`: `teil` itself, or a field of the same extents that becomes a
// copy of it first.
Teilevergleich TeileVergleichen(const Toleranzzonen& zonen, const Voxelfeld& teil, Voxelfeld& bild);

// "gleich", "Nacharbeit", "Ausschuss".
const char* UrteilName(Urteil u);
// A volume with a decimal comma and one decimal.
std::string Kubikmillimeter(double mm3);
// "Gleich der Musterlösung." or "Nacharbeit: N mm³ Restmaterial." or
// "Ausschuss: N mm³ zu viel abgetragen." (with "; M mm³ Restmaterial" when both).
std::string Vergleichstext(const Teilevergleich& v);

}  // namespace tessaro
