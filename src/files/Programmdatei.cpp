#include "Programmdatei.h"

#include <algorithm>
#include <cctype>

#include "Dateizugriff.h"

namespace tessaro {

Programmdatei ProgrammdateiZerlegen(const std::string& bytes) {
  Programmdatei d;
  int marken = 0;
  std::size_t start = TextAnfang(bytes);
  const std::size_t n = bytes.size();
  while (start < n) {
    std::size_t ende = bytes.find('\n', start);
    std::size_t naechster = (ende == std::string::npos) ? n : ende + 1;
    if (ende == std::string::npos) ende = n;
    std::size_t laenge = ende - start;
    if (laenge > 0 && bytes[start + laenge - 1] == '\r') --laenge;
    std::string zeile = bytes.substr(start, laenge);
    if (zeile == DateiMarke) {
      ++marken;
      if (marken == 2) d.blockGelesen = true;
    } else if (marken % 2 == 1) {  // each marker toggles between text and block
      d.einrichtblock.push_back(std::move(zeile));
    } else {
      d.programm.push_back(std::move(zeile));
    }
    start = naechster;
  }
  return d;
}

std::string ProgrammdateiZusammensetzen(const std::vector<std::string>& einrichtblock,
                                        const std::vector<std::string>& programm) {
  std::string s;
  auto zeile = [&s](const std::string& z) {
    s += z;
    s += "\r\n";
  };
  zeile(DateiMarke);
  for (const auto& z : einrichtblock) zeile(z);
  zeile(DateiMarke);
  for (const auto& z : programm) zeile(z);
  return s;
}

std::string EndungErzwingen(const std::string& pfad, bool hauptprogramm) {
  const std::string endung = hauptprogramm ? ".NC5" : ".NC6";
  // Only the file name counts: a dot in a folder name must not cut the path.
  const std::size_t namensAnfang =
      pfad.find_last_of('/') == std::string::npos ? 0 : pfad.find_last_of('/') + 1;
  std::string s = pfad;
  const std::size_t punkt = s.find('.', namensAnfang);
  // The right extension in other letters is kept: the rule adds a missing
  // extension, it must not fork TEIL.nc5 into a second file TEIL.NC5.
  if (punkt != std::string::npos && s.size() - punkt == endung.size() &&
      std::equal(endung.begin(), endung.end(), s.begin() + static_cast<std::ptrdiff_t>(punkt),
                 [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); }))
    return s;
  if (punkt != std::string::npos) s.erase(punkt, 4);
  return s + endung;
}

}  // namespace tessaro
