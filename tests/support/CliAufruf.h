#pragma once
// Runs tessaro5-cli as a teacher's script would.

#include <filesystem>
#include <string>

namespace tessaro::test {

struct Ausgabe {
  std::string text;  // stdout and stderr together
  int exitcode;
};

// Runs tessaro5-cli in the folder with the given arguments.
Ausgabe Aufrufen(const std::filesystem::path& ordner, const std::string& argumente);

// The bytes of a file; empty when it cannot be read.
std::string Lesen(const std::filesystem::path& datei);

}  // namespace tessaro::test
