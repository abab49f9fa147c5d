/*
 * Checks a requested output path before any run. Its folder must exist, with a bare file name
 * meaning the current folder, and the path must not itself be a folder.
 */
#include "Zieldatei.h"

#include <filesystem>

namespace tessaro {

bool ZielPruefen(const std::string& datei, std::string& fehler) {
  if (datei.empty()) return true;
  namespace fs = std::filesystem;
  const fs::path ziel(datei), ordner = ziel.parent_path().empty() ? "." : ziel.parent_path();
  std::error_code ec;
  if (!fs::is_directory(ordner, ec)) {
    fehler = datei + ": der Ordner " + ordner.string() + " existiert nicht.";
    return false;
  }
  if (fs::is_directory(ziel, ec)) {
    fehler = datei + ": ist ein Ordner.";
    return false;
  }
  return true;
}

}  // namespace tessaro
