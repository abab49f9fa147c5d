#pragma once
// The setup block of a main program: the setup records written as text lines.

#include <string>
#include <vector>

#include "controller/Einrichtung.h"

namespace tessaro {

// The block of the current layout for the setup in force.
std::vector<std::string> EinrichtblockSchreiben(const Einrichtung& e);

// Applies a block (current or older layout) to the setup. False when a line is
// missing or a number does not convert; the caller then rewrites the block.
bool EinrichtblockLesen(const std::vector<std::string>& block, Einrichtung& e);

// Reads the block into the setup; a broken block is rewritten from the setup in
// force instead. True when the block was read.
bool EinrichtblockUebernehmen(std::vector<std::string>& block, Einrichtung& e);

}  // namespace tessaro
