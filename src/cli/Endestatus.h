#pragma once
// The exit codes of tessaro5-cli.

namespace tessaro {

constexpr int Ok = 0, ProgrammFehler = 1, Bedienfehler = 2, InternerFehler = 3;

}  // namespace tessaro
