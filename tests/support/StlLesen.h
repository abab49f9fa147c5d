#pragma once
// Reads binary STL files for the tests, as any reader would: header, count,
// then per triangle the normal, three corners and two spare bytes.

#include <array>
#include <string>
#include <vector>

#include "controller/simulation/Teilnetz.h"

namespace tessaro::test {

struct StlDatei {
  std::string kopf;                            // the 80 header bytes
  std::vector<Dreieck> dreiecke;               // without colours
  std::vector<std::array<float, 3>> normalen;  // as stored
};

// False when the file is missing, shorter or longer than its count says.
bool StlLesen(const std::string& pfad, StlDatei& datei);

}  // namespace tessaro::test
