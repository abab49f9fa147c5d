#pragma once
// The finished part for `simulate --json` (its volumes) and `--stl FILE`.
// Both describe the part the window shows after the run: the full redraw at
// the end takes loose voxels off first.

#include <string>

namespace tessaro {

class Steuerung;
struct Ergebnis;

// The volumes of the part into the result; nothing when no blank was built.
void VolumenEintragen(Steuerung& st, Ergebnis& e);

// The part as binary STL. False with a message when no blank was built or
// the file cannot be written.
bool TeilSchreiben(Steuerung& st, const std::string& pfad, std::string& fehler);

}  // namespace tessaro
