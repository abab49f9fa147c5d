#include "support/CliAufruf.h"

#include <array>
#include <cstdio>

namespace tessaro::test {

Ausgabe Aufrufen(const std::filesystem::path& ordner, const std::string& argumente) {
  const std::string befehl = "cd '" + ordner.string() + "' && '" + TESSARO_CLI + "' " +
                             argumente + " 2>&1; echo \"@$?\"";
  FILE* p = popen(befehl.c_str(), "r");
  std::string text;
  std::array<char, 4096> puffer;
  while (std::size_t n = fread(puffer.data(), 1, puffer.size(), p)) text.append(puffer.data(), n);
  pclose(p);
  const std::size_t at = text.rfind('@');
  return {text.substr(0, at), std::stoi(text.substr(at + 1))};
}

}  // namespace tessaro::test
