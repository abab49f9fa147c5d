#include "Netzbau.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Voxelfeld.h"

namespace tessaro {

Netzbau::Netzbau(Materialbits bits, const Voxelfeld& feld, bool mitFarben)
    : feld_(feld), mitFarben_(mitFarben), bits_(std::move(bits)) {
  // 0.0001 mm, unless the part is so large that a float could not tell the
  // copies apart any more.
  const double groesste = std::max({feld.KastenMm[0], feld.KastenMm[1], feld.KastenMm[2]});
  schritt_ = std::max(1e-4, std::ldexp(groesste, -21));
}

Teilnetz Netzbau::Bauen() {
  if (!feld_.Angelegt() || !bits_.PasstZu(feld_) ||
      std::max({feld_.MaxX, feld_.MaxY, feld_.MaxZ}) > MaxAusdehnung)
    return {};
  Flaechen(0);
  Flaechen(1);
  FlaechenZ();
  Punkte();
  for (const Rechteck& r : rechtecke_) Dreiecke(r);
  return std::move(netz_);
}

Teilnetz NetzBauen(const Voxelfeld& feld, bool mitFarben) {
  return NetzBauen(Materialbits(feld), feld, mitFarben);
}

Teilnetz NetzBauen(Materialbits bits, const Voxelfeld& feld, bool mitFarben) {
  return Netzbau(std::move(bits), feld, mitFarben).Bauen();
}

}  // namespace tessaro
