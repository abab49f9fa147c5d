/*
 * Parses and checks numbers typed into setup fields. FeldZahl trims spaces, turns commas into
 * points and passes only digits, signs, points and exponent letters to strtod. FeldPruefen applies
 * a Feldregel's whole-number and range tests to that result, and Zahltext formats values for
 * fields and messages.
 */
#include "Eingabefelder.h"

#include <cmath>
#include <cstdlib>

#include "controller/Zahlentexte.h"

namespace tessaro {

std::optional<double> FeldZahl(const std::string& text) {
  const auto anfang = text.find_first_not_of(' ');
  if (anfang == std::string::npos) return std::nullopt;
  // find_last_not_of cannot fail here, because at least one non-space character exists.
  std::string s = text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
  for (char& c : s)
    if (c == ',') c = '.';
  // strtod would also take "inf", "nan" and hexadecimal forms.
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
      return std::nullopt;
  char* ende = nullptr;
  const double v = std::strtod(s.c_str(), &ende);
  // A partial parse is rejected, such as "1.2.3", which stops at the second point, and so is an
  // overflow such as "1e999".
  if (ende == s.c_str() || *ende != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string Zahltext(double wert) {
  return Dezimaltext(wert, 10);
}

std::string FeldPruefen(const std::string& text, const Feldregel& regel, double& wert) {
  const std::optional<double> v = FeldZahl(text);
  if (!v) return "\"" + text + "\" ist keine Zahl!";
  // Example: 2.5 differs from its truncation 2, so a whole-number field refuses it.
  if (regel.ganz && *v != std::trunc(*v)) return "Bitte eine ganze Zahl eingeben!";
  if (*v < regel.min || *v > regel.max)
    return "Der Wert muss zwischen " + Zahltext(regel.min) + " und " + Zahltext(regel.max) +
           " liegen!";
  wert = *v;
  return {};
}

}  // namespace tessaro
