#pragma once
// Reads PNG files for the picture tests, into the core's pixel layout.

#include <string>

#include "controller/simulation/Pixelpuffer.h"

namespace tessaro::test {

// False when the file is missing or no PNG.
bool PngLesen(const std::string& pfad, Pixelpuffer& bild);

}  // namespace tessaro::test
