#pragma once
// Checks a triangle mesh as a reader of STL files sees it: vertices are the
// same only when their coordinates are, and a closed solid shares every edge
// between exactly two triangles that run along it in opposite directions.

#include <array>
#include <string>
#include <vector>

#include "controller/simulation/Teilnetz.h"

namespace tessaro::test {

struct Netzbefund {
  std::string fehler;  // the first fault found, empty for a closed 2-manifold
  double volumen = 0;  // signed, positive when the triangles face outwards
  std::array<double, 3> min{}, max{};
  int teile = 0;       // connected pieces
  int geschlecht = 0;  // handles (holes through) over all pieces
};

Netzbefund Pruefen(const std::vector<Dreieck>& dreiecke);

}  // namespace tessaro::test
