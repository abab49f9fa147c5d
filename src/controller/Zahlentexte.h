#pragma once
// Numbers as the person reads them: decimal comma, never an exponent. The
// windows, the headless front end and the reports take their number texts
// from here, so one value reads the same everywhere.

#include <string>

namespace tessaro {

// The shortest text with at most `stellen` significant digits; -0 reads 0.
std::string Dezimaltext(double wert, int stellen = 15);

// Rounded to `stellen` decimals; -0 reads 0.
std::string Gerundet(double wert, int stellen);

// Coordinates and angles: rounded to three decimals; below 0.000001 "0,000".
std::string Koordinatentext(double wert);

// Technology values and times: the shortest text cut (not rounded) after
// `stellen` decimals, without the comma when none are wanted; below 0.000001
// "0,000" (or "0" without decimals).
std::string Technikwert(double wert, int stellen);

}  // namespace tessaro
