#pragma once
// The numbered German texts of every program error and warning.

#include <string>

namespace tessaro {

constexpr int KatalogGroesse = 176;

// Text number n of the catalogue; an empty text for numbers outside it.
const std::string& Katalog(int n);

}  // namespace tessaro
