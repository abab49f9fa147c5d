#pragma once
// Small pictures for overviews: the part cut out of the dark drawing area and
// scaled down, so that it can be made out beside many others.

#include "controller/simulation/Pixelpuffer.h"

namespace tessaro {

// What is not background, with a narrow margin, scaled down (averaging the
// pixels) so that neither side exceeds `kante`; never scaled up.
Pixelpuffer Vorschau(const Pixelpuffer& bild, int kante);

}  // namespace tessaro
