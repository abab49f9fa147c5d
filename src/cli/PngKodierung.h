#pragma once
// The bytes of a PNG file for a picture of the core: opaque pictures as RGB,
// others as RGBA.

#include <string>

#include "controller/simulation/Pixelpuffer.h"

namespace tessaro {

// With libpng. Appends the file to `bytes`; false when it fails.
bool PngKodieren(const Pixelpuffer& bild, bool deckend, std::string& bytes);

// With a small deflate of our own (fixed codes, greedy matches), for the
// WebAssembly build, whose toolchain has no libpng: the same pixels, a
// somewhat larger file. Appends the file to `bytes`.
void PngEigenKodieren(const Pixelpuffer& bild, bool deckend, std::string& bytes);

}  // namespace tessaro
