#pragma once
// The extras dialog's knowledge: the symbol presets of other controls and the
// check that a symbol is no comment character.

#include <string>

#include "controller/Einrichtung.h"
#include "controller/geometry/Kinematiknamen.h"

namespace tessaro {

enum class Dialektvorgabe { Heidenhain, HaasFanuc, Sinumerik, Werkseinstellung };

// Sets the four symbols of the preset; the rest of the settings stays.
void VorgabeSetzen(Dialektvorgabe vorgabe, DialektEinstellungen& d);

// Empty when the four symbols can be used, else the message: the single
// symbols must be there, and every symbol a visible ASCII character.
std::string SymbolePruefen(const DialektEinstellungen& d);

// True when a bracket or the parameter symbol is also a comment character.
bool SymbolIstKommentar(const DialektEinstellungen& d);

}  // namespace tessaro
