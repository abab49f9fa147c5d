#pragma once
// A file the run is asked to write (--png, --stl), checked before a long run.

#include <string>

namespace tessaro {

// An empty name asks for nothing. False with a message when the folder does
// not exist or the name is a folder.
bool ZielPruefen(const std::string& datei, std::string& fehler);

}  // namespace tessaro
