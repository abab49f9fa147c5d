#pragma once
// What each fuzz target does with one input. The libFuzzer programs call these,
// and the test suite runs every input that once found a fault through them again.

#include <string_view>
#include <vector>

namespace tessaro::fuzz {

// False when the input breaks a promise of the code under test (a crash, hang or
// sanitizer report shows itself without a result).
using Fuzzziel = bool (*)(std::string_view eingabe);

struct Zielname {
  const char* name;
  Fuzzziel ziel;
};

// One program line, normalised and taken apart word by word.
bool Scanner(std::string_view eingabe);
// A formula evaluated with a few parameters defined.
bool Formel(std::string_view eingabe);
// The syntax check of programs with their setup block (see Fuzzeingabe.h).
bool Pruefung(std::string_view eingabe);
// A program file read; the setup it yields must write and read back unchanged.
bool Programmdatei(std::string_view eingabe);
// A settings file read; what is written from it must read back unchanged.
bool Ini(std::string_view eingabe);
// The programs run through the whole element pipeline with a small block limit.
bool Elemente(std::string_view eingabe);
// The programs simulated on the voxel workpiece in the smallest window.
bool Simulation(std::string_view eingabe);

const std::vector<Zielname>& AlleZiele();

}  // namespace tessaro::fuzz
