#pragma once
// Writes a picture of the core as a PNG file (libpng): opaque pictures as
// RGB, others as RGBA. The file appears whole or not at all: the data go to a
// temporary file beside the target, which is renamed once complete.

#include <string>

#include "controller/simulation/Pixelpuffer.h"

namespace tessaro {

// False with a message in `fehler` when the file could not be written; no
// file is then left under `pfad`, and an older one there is untouched.
bool PngSchreiben(const Pixelpuffer& bild, const std::string& pfad, std::string& fehler);

}  // namespace tessaro
