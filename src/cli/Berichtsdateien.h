#pragma once
// The two files of the class report: the page for people, the JSON for tools.

#include <string>

#include "Klassenbericht.h"

namespace tessaro {

// "in Ordnung", "Hinweis", "Fehler" or "Kollision" for the kind of a result.
const char* ErgebnisText(const std::string& art);

std::string BerichtJson(const Klassenergebnis& k);
// One self-contained page; the pictures are files beside it.
std::string BerichtHtml(const Klassenergebnis& k);

}  // namespace tessaro
