// cbibliothek: numbers to text and back through printf and strtod, with
// the results of std::to_chars and std::from_chars.

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Zahlwandlung.h"

namespace tessaro::cbibliothek {

namespace {

// Digits and decimal exponent of the p-digit text in scientific form ("-1.25e+03").
struct Ziffern {
  bool negativ = false;
  std::string ziffern;
  int exponent = 0;
};

Ziffern Zerlegen(const char* text) {
  Ziffern z;
  const char* p = text;
  if (*p == '-') {
    z.negativ = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') z.ziffern += *p;
  if (*p == 'e') z.exponent = std::atoi(p + 1);
  return z;
}

std::string Wissenschaftlich(const Ziffern& z) {
  std::string s = z.negativ ? "-" : "";
  s += z.ziffern[0];
  if (z.ziffern.size() > 1) s += "." + z.ziffern.substr(1);
  char e[16];
  std::snprintf(e, sizeof e, "e%c%02d", z.exponent < 0 ? '-' : '+', std::abs(z.exponent));
  return s + e;
}

// A whole number is written with all its digits, not padded with zeros.
std::string Fest(const Ziffern& z, double v) {
  const int n = static_cast<int>(z.ziffern.size());
  std::string s = z.negativ ? "-" : "";
  if (z.exponent < 0) return s + "0." + std::string(-z.exponent - 1, '0') + z.ziffern;
  if (z.exponent >= n - 1) {
    char puffer[320];
    std::snprintf(puffer, sizeof puffer, "%.0f", v);
    return puffer;
  }
  return s + z.ziffern.substr(0, z.exponent + 1) + "." + z.ziffern.substr(z.exponent + 1);
}

// The digits one unit up or down in the last place, as many digits again.
void Nachbar(Ziffern& z, int schritt) {
  std::string& d = z.ziffern;
  int i = static_cast<int>(d.size()) - 1;
  const char rand = schritt > 0 ? '9' : '0';
  for (; i >= 0 && d[i] == rand; --i) d[i] = schritt > 0 ? '0' : '9';
  if (schritt > 0 && i < 0) {  // 9.99 -> 1.00 of the next power
    d.insert(d.begin(), '1');
    d.pop_back();
    ++z.exponent;
    return;
  }
  d[i] = static_cast<char>(d[i] + schritt);
  if (d[0] == '0') {  // 1.00 -> 9.99 of the power below
    d.erase(d.begin());
    d.push_back('9');
    --z.exponent;
  }
}

bool ReichtZurueck(const Ziffern& z, double v) {
  return std::strtod(Wissenschaftlich(z).c_str(), nullptr) == v;
}

}  // namespace

std::string KuerzesterText(double v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  Ziffern z;
  for (int p = 1; p <= 17; ++p) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.*e", p - 1, v);
    z = Zerlegen(puffer);
    if (ReichtZurueck(z, v)) break;
    // Next to a power of two the neighbour on the far side may still read back.
    Ziffern n = z;
    const double gerundet = std::strtod(puffer, nullptr);
    Nachbar(n, (gerundet < v) != z.negativ ? 1 : -1);
    if (ReichtZurueck(n, v)) {
      z = n;
      break;
    }
  }
  const std::string fest = Fest(z, v), wiss = Wissenschaftlich(z);
  return wiss.size() < fest.size() ? wiss : fest;
}

std::string StellenText(double v, int stellen, std::chars_format format) {
  const char* const art = format == std::chars_format::fixed        ? "%.*f"
                          : format == std::chars_format::scientific ? "%.*e"
                                                                    : "%.*g";
  std::string s(static_cast<std::size_t>(std::snprintf(nullptr, 0, art, stellen, v)), '\0');
  std::snprintf(s.data(), s.size() + 1, art, stellen, v);
  return s;
}

Zahlgelesen GleitzahlLesen(const char* anfang, const char* ende, double& v) {
  const char* p = anfang;
  if (p < ende && *p == '-') ++p;
  auto wort = [&](const char* w) {
    const std::size_t n = std::strlen(w);
    if (static_cast<std::size_t>(ende - p) < n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(p[i])) != w[i]) return false;
    p += n;
    return true;
  };
  auto ziffern = [&] {
    const char* a = p;
    while (p < ende && std::isdigit(static_cast<unsigned char>(*p))) ++p;
    return p - a;
  };
  if (wort("infinity") || wort("inf")) {
  } else if (wort("nan")) {
    const char* q = p;
    if (q < ende && *q == '(') {
      for (++q; q < ende && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_');) ++q;
      if (q < ende && *q == ')') p = q + 1;
    }
  } else {
    auto n = ziffern();
    if (p < ende && *p == '.') {
      ++p;
      n += ziffern();
    }
    if (n == 0) return {anfang, std::errc::invalid_argument};
    if (p < ende && (*p == 'e' || *p == 'E')) {
      const char* e = p++;
      if (p < ende && (*p == '+' || *p == '-')) ++p;
      if (ziffern() == 0) p = e;
    }
  }
  const std::string text(anfang, p);
  errno = 0;
  const double w = std::strtod(text.c_str(), nullptr);
  // Beyond the doubles; a subnormal result is no error to std::from_chars.
  if (errno == ERANGE && (w == 0 || std::isinf(w))) return {p, std::errc::result_out_of_range};
  v = w;
  return {p, std::errc()};
}

}  // namespace tessaro::cbibliothek
