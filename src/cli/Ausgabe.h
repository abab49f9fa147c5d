#pragma once
// The CLI's words: plain text as the GUI would show it, or JSON.

#include <string>

namespace tessaro {

// A text as a JSON string literal; invalid UTF-8 becomes U+FFFD.
std::string JsonText(const std::string& s);

// The text with every invalid UTF-8 byte replaced by U+FFFD.
std::string GueltigesUtf8(const std::string& s);

// A number as JSON: shortest text that reads back to the same double.
std::string JsonZahl(double v);

// A number as typed on the command line, with a decimal point or comma;
// false when the text is no finite number.
bool ZahlLesen(const std::string& text, double& v);

// Carriage returns (alone or before a line feed) as line breaks.
std::string Zeilenumbrueche(const std::string& s);

}  // namespace tessaro
