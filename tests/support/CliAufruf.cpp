/*
 * Aufrufen runs the CLI through a shell with popen and collects stdout and stderr together. The
 * shell then prints '@' and the exit status, which are split off at the last '@'. Lesen returns
 * the whole file as bytes.
 */
#include "support/CliAufruf.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tessaro::test {

Ausgabe Aufrufen(const std::filesystem::path& ordner, const std::string& argumente) {
  // Folder and CLI path go in single quotes, but argumente is passed as it is, so the caller
  // writes any shell quoting.
  const std::string befehl = "cd '" + ordner.string() + "' && '" + TESSARO_CLI + "' " +
                             argumente + " 2>&1; echo \"@$?\"";
  FILE* p = popen(befehl.c_str(), "r");
  std::string text;
  std::array<char, 4096> puffer;
  while (std::size_t n = fread(puffer.data(), 1, puffer.size(), p)) text.append(puffer.data(), n);
  pclose(p);
  // rfind takes the '@' printed last, so an '@' in the program's own output stays in the text.
  const std::size_t at = text.rfind('@');
  return {text.substr(0, at), std::stoi(text.substr(at + 1))};
}

std::string Lesen(const std::filesystem::path& datei) {
  std::ifstream f(datei, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace tessaro::test
