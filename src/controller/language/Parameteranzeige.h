#pragma once
// The texts that show parameter values to the person: the lines of the
// parameter list and the reading of a parameter marked in the editor.

#include <string>
#include <vector>

namespace tessaro {

class Parameter;

// "   Parameterliste: ", an empty line, then one line per defined parameter:
// `p`, a blank, the number padded to five, "= " and the value to four decimals.
std::vector<std::string> ParameterListe(const Parameter& par, char p);

// The first line from the second on that names parameter n, or -1.
int ListenZeile(const std::vector<std::string>& liste, char p, int n);

// What a selection in the editor names as parameter.
struct ParameterWahl {
  enum Art { Leer, ZuKurz, KeinParameter, Fehlerhaft, Nummer } art;
  std::string rest;  // the text after the parameter symbol
  int nummer = -1;   // only for Nummer; -1 beyond the parameters that exist
};
ParameterWahl ParameterWaehlen(const std::string& auswahl, char p);

}  // namespace tessaro
