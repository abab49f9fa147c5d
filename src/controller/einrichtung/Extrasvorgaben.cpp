/*
 * Fills and checks the four dialect symbols in DialektEinstellungen. VorgabeSetzen copies one
 * preset row over them. SymbolePruefen demands visible ASCII and lets only the comment symbol be
 * empty. SymbolIstKommentar finds a bracket or parameter symbol whose first character also appears
 * among the comment characters.
 */
#include "Extrasvorgaben.h"

#include <array>
#include <utility>

namespace tessaro {

void VorgabeSetzen(Dialektvorgabe vorgabe, DialektEinstellungen& d) {
  struct Symbole {
    const char *kommentar, *parameter, *auf, *zu;
  };
  // Rows are indexed by the enumerator's value, so their order must match Dialektvorgabe.
  static const Symbole symbole[] = {
      {";", "E", "(", ")"}, {";(%", "#", "[", "]"}, {";%", "R", "(", ")"}, {";%{[", "P", "(", ")"}};
  const Symbole& s = symbole[static_cast<int>(vorgabe)];
  d.KommentarZeichen = s.kommentar;
  d.ParameterZeichen = s.parameter;
  d.KlammerAuf = s.auf;
  d.KlammerZu = s.zu;
}

std::string SymbolePruefen(const DialektEinstellungen& d) {
  const std::pair<const std::string*, const char*> felder[] = {{&d.KommentarZeichen, "Kommentare"},
                                                               {&d.ParameterZeichen, "Parameter"},
                                                               {&d.KlammerAuf, "KlammerAUF"},
                                                               {&d.KlammerZu, "KlammerZU"}};
  for (const auto& [text, name] : felder) {
    // Only the comment symbol may be empty.
    if (text->empty() && text != &d.KommentarZeichen)
      return std::string("Symbol für ") + name + " fehlt!";
    // Reading bytes as unsigned char makes non-ASCII bytes compare as 128 or more, so they are
    // refused along with spaces and control characters.
    for (unsigned char c : *text)
      if (c <= ' ' || c >= 127)
        return std::string("Symbol für ") + name +
               ": nur sichtbare Zeichen ohne Umlaute und Leerzeichen verwenden!";
  }
  return {};
}

bool SymbolIstKommentar(const DialektEinstellungen& d) {
  // Example: comment characters ";(%" and KlammerAuf "(" give true.
  for (const std::string* feld : {&d.KlammerAuf, &d.KlammerZu, &d.ParameterZeichen})
    if (!feld->empty() && d.KommentarZeichen.find((*feld)[0]) != std::string::npos) return true;
  return false;
}

}  // namespace tessaro
