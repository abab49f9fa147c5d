#pragma once
// Writes a picture of the core as a PNG file: opaque pictures as
// RGB, others as RGBA, through the one careful file writer.

#include <string>

#include "controller/simulation/Pixelpuffer.h"

namespace tessaro {

// False with a message in `fehler` when the file could not be written; an
// older file there is then untouched.
bool PngSchreiben(const Pixelpuffer& bild, const std::string& pfad, std::string& fehler);

}  // namespace tessaro
