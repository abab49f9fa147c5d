#include "Zahlwandlung.h"

#include <charconv>

namespace tessaro {

#ifdef __cpp_lib_to_chars

std::string KuerzesterText(double v) {
  char puffer[32];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, v);
  return std::string(puffer, r.ptr);
}

std::string StellenText(double v, int stellen) {
  char puffer[40];
  const auto r =
      std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::general, stellen);
  return std::string(puffer, r.ec == std::errc() ? r.ptr : puffer);
}

Zahlgelesen GleitzahlLesen(const char* anfang, const char* ende, double& v) {
  const auto r = std::from_chars(anfang, ende, v);
  return {r.ptr, r.ec};
}

#else

std::string KuerzesterText(double v) {
  return cbibliothek::KuerzesterText(v);
}

std::string StellenText(double v, int stellen) {
  return cbibliothek::StellenText(v, stellen);
}

Zahlgelesen GleitzahlLesen(const char* anfang, const char* ende, double& v) {
  return cbibliothek::GleitzahlLesen(anfang, ende, v);
}

#endif

}  // namespace tessaro
