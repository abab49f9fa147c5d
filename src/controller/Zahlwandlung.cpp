/*
 * Chooses at compile time where floating-point text conversion comes from. With
 * __cpp_lib_to_chars, std::to_chars and std::from_chars do the work; otherwise each function
 * passes its arguments unchanged to its cbibliothek twin.
 */
#include "Zahlwandlung.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace tessaro {

#ifdef __cpp_lib_to_chars

std::string KuerzesterText(double v) {
  char puffer[32];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, v);
  return std::string(puffer, r.ptr);
}

std::string StellenText(double v, int stellen, std::chars_format format) {
  // The largest double has 309 digits before the point.
  std::vector<char> puffer(static_cast<std::size_t>(std::max(stellen, 0)) + 330);
  const auto r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), v, format, stellen);
  // If to_chars reports an error, the result is an empty string.
  return std::string(puffer.data(), r.ec == std::errc() ? r.ptr : puffer.data());
}

Zahlgelesen GleitzahlLesen(const char* anfang, const char* ende, double& v) {
  const auto r = std::from_chars(anfang, ende, v);
  return {r.ptr, r.ec};
}

#else

std::string KuerzesterText(double v) {
  return cbibliothek::KuerzesterText(v);
}

std::string StellenText(double v, int stellen, std::chars_format format) {
  return cbibliothek::StellenText(v, stellen, format);
}

Zahlgelesen GleitzahlLesen(const char* anfang, const char* ende, double& v) {
  return cbibliothek::GleitzahlLesen(anfang, ende, v);
}

#endif

}  // namespace tessaro
