#pragma once
// The part as a binary STL file: an 80-byte header, the number of triangles,
// then per triangle its unit normal, its three corners (little-endian floats,
// millimetres) and two bytes nobody reads.

#include <string>

#include "controller/simulation/Teilnetz.h"

namespace tessaro {

std::string StlBytes(const Teilnetz& netz);

// Through the one careful file writer: false with a message in `fehler` when
// the file could not be written; an older file there is then untouched.
bool StlSchreiben(const Teilnetz& netz, const std::string& pfad, std::string& fehler);

}  // namespace tessaro
