#pragma once
// The numbered texts of the user interface: captions, questions, file filters.

#include <string>

namespace tessaro {

constexpr int UIMeldungAnzahl = 46;

const std::string& UIMeldung(int n);

}  // namespace tessaro
