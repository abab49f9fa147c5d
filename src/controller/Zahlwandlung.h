#pragma once
// Floating-point numbers to text and back as std::to_chars and
// std::from_chars do it. The libc++ of the WebAssembly toolchain has only
// their integer forms; there the same results come from the C library.

#include <charconv>
#include <string>
#include <system_error>

namespace tessaro {

// The shortest text that reads back as the same double (std::to_chars(v)).
std::string KuerzesterText(double v);

// As std::to_chars(v, format, stellen) and printf's %.*g, %.*e and %.*f:
// general (`stellen` significant digits, fixed or with an exponent, whichever
// is shorter), scientific or fixed (`stellen` digits after the point). Hex
// is not among them.
std::string StellenText(double v, int stellen,
                        std::chars_format format = std::chars_format::general);

// Reads a double from [anfang, ende) as std::from_chars does: an optional
// minus, digits with an optional point and exponent, or inf and nan.
struct Zahlgelesen {
  const char* ptr;
  std::errc ec;
};
Zahlgelesen GleitzahlLesen(const char* anfang, const char* ende, double& v);

// The same from the C library's printf and strtod (in the C locale), where the
// standard library lacks those forms; built everywhere so the tests hold them
// to std::to_chars and std::from_chars.
namespace cbibliothek {
std::string KuerzesterText(double v);
std::string StellenText(double v, int stellen, std::chars_format format);
Zahlgelesen GleitzahlLesen(const char* anfang, const char* ende, double& v);
}  // namespace cbibliothek

}  // namespace tessaro
