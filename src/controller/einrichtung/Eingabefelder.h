#pragma once
// Numbers typed into the setup dialogs: a decimal comma or point is accepted,
// a decimal comma is shown. A field that is not a number or out of its range
// gets a message and changes nothing.

#include <optional>
#include <string>

namespace tessaro {

// The number a field holds ("10,5", " -3.25 "); nothing for an empty field,
// text, or a value that is not finite.
std::optional<double> FeldZahl(const std::string& text);

// A value as the dialogs show it: ten significant digits at most.
std::string Zahltext(double wert);

struct Feldregel {
  double min, max;
  bool ganz = false;  // whole numbers only
};

inline constexpr Feldregel RohteilMass{0, 10000, true};         // whole mm
inline constexpr Feldregel Koordinate{-100000, 100000, false};  // mm
inline constexpr Feldregel Zaehnezahl{0, 999, true};

// Empty when the text is a number within the rule (then `wert` holds it),
// else the message to show at the field.
std::string FeldPruefen(const std::string& text, const Feldregel& regel, double& wert);

}  // namespace tessaro
