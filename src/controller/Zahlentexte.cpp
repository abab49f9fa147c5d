/*
 * Writes doubles as the person reads them, with a decimal comma and no exponent, from the digits
 * Zahlwandlung produces. Dezimaltext builds the shortest such text and Gerundet a rounded one.
 * Koordinatentext and Technikwert build on these two and read values below 0.000001 as zero.
 */
#include "Zahlentexte.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Zahlwandlung.h"

namespace tessaro {

namespace {
constexpr double Winzig = 0.000001;
constexpr const char* NullText = "0,000";
}  // namespace

std::string Dezimaltext(double wert, int stellen) {
  if (!std::isfinite(wert)) return KuerzesterText(wert);
  // d.ddde±x: the digits rounded once, then placed without an exponent.
  const std::string text = StellenText(std::fabs(wert), stellen - 1, std::chars_format::scientific);
  const std::size_t e = text.find('e');
  // For 1234.5 with 15 digits, 1.23450000000000e+03 gives ziffern 123450000000000 and exponent 3.
  // Without its trailing zeros this is 12345, which is split after four digits into 1234,5.
  std::string ziffern = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
  const int exponent = std::atoi(text.c_str() + e + 1);
  ziffern.erase(ziffern.find_last_not_of('0') + 1);
  // When all digits are zero, npos + 1 wraps to 0 and everything is erased, so 0 and -0 both read
  // 0.
  if (ziffern.empty()) return "0";
  std::string s;
  if (exponent < 0) {
    s = "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
  } else {
    const auto ganz = static_cast<std::size_t>(exponent) + 1;
    if (ziffern.size() <= ganz)
      s = ziffern + std::string(ganz - ziffern.size(), '0');
    else
      s = ziffern.substr(0, ganz) + "," + ziffern.substr(ganz);
  }
  return wert < 0 ? "-" + s : s;
}

std::string Gerundet(double wert, int stellen) {
  if (!std::isfinite(wert)) return Dezimaltext(wert);
  std::string s = StellenText(wert, stellen, std::chars_format::fixed);
  // 2.5 with 3 decimals gives 2.500; the point, three places from the end, becomes the comma of
  // 2,500.
  if (stellen > 0) s[s.size() - 1 - static_cast<std::size_t>(stellen)] = ',';
  // -0.0004 rounds to zero, which has no sign.
  if (s[0] == '-' && s.find_first_not_of("-0,") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string Koordinatentext(double wert) {
  return std::fabs(wert) < Winzig ? NullText : Gerundet(wert, 3);
}

std::string Technikwert(double wert, int stellen) {
  if (std::fabs(wert) < Winzig) return stellen == 0 ? "0" : NullText;
  const std::string s = Dezimaltext(wert);
  const std::size_t komma = s.find(',');
  if (komma == std::string::npos) return s;
  // 1,23456 with 2 decimals gives 1,23 and with 0 gives 1. A text without a comma comes back
  // whole.
  return s.substr(0, stellen == 0 ? komma : std::min(s.size(), komma + 1 + stellen));
}

}  // namespace tessaro
