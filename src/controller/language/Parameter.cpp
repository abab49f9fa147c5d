/*
 * Stores the numbered parameters with a status for each: 0 while unset and 2 once assigned.
 * Zuweisung parses an assignment, evaluates its formula through Formel and notifies the UI.
 * AdressWert and FormelWert read a value and report an unset parameter, the first as a block error
 * and the second only as a warning.
 */
#include "Parameter.h"

#include "FehlerKatalog.h"
#include "Scanner.h"
#include "controller/Steuerung.h"

namespace tessaro {

void Parameter::Loeschen() {
  werte_.fill(0.0);
  status_.fill(0);
}

// Returns true once the block starts with the symbol and a number, even after an error, so the
// caller treats the block as taken; with # as the symbol, #5=2*3 stores 6 in parameter 5.
bool Parameter::Zuweisung(std::string& satz) {
  const char p = st_.dialekt.Parameter();
  if (satz.empty() || satz[0] != p) return false;
  // The number directly after the symbol; the rest is "=" and the formula.
  std::size_t e = 1;
  while (e < satz.size() && ((satz[e] >= '0' && satz[e] <= '9') || satz[e] == '.')) ++e;
  if (e == 1) return false;
  const std::string nummer = satz.substr(1, e - 1);
  const int n = st_.scanner.GanzZahl(nummer);
  if (st_.meldungen.SatzFehlerGesetzt()) return true;
  const std::string name = std::string(1, p);
  if (n < 0 || n > ParameterAnzahl - 1) {
    st_.meldungen.MeldeFehler("Undefinierter Parameter.  " + name + nummer);
    return true;
  }
  if (e >= satz.size() || satz[e] != '=') {
    st_.meldungen.MeldeFehler("Falsche Wertzuweisung an " + name + std::to_string(n));
    return true;
  }
  const double wert = st_.formel.FormelAuswerten(satz.substr(e + 1));
  satz.clear();
  if (st_.meldungen.SatzFehlerGesetzt()) return true;
  werte_[n] = wert;
  status_[n] = 2;
  st_.ui.ParameterGeaendert(n, wert);
  return true;
}

std::string Parameter::AdressWert(const std::string& nummer) {
  // An empty number reads as 0, which, like any number outside 1 to ParameterAnzahl-1, yields
  // KeinWert without an error.
  const int n = nummer.empty() ? 0 : st_.scanner.GanzZahl(nummer);
  if (n < 1 || n > ParameterAnzahl - 1) return KeinWert;
  if (status_[n] == 0)
    st_.meldungen.MeldeFehler(std::string(1, st_.dialekt.Parameter()) + std::to_string(n) +
                              Katalog(127));
  return WertText(werte_[n]);
}

double Parameter::FormelWert(int n) {
  // n is not range-checked here.
  if (status_[n] == 0)
    st_.meldungen.MeldeHinweisHier(std::string(1, st_.dialekt.Parameter()) +
                                   std::to_string(n) + Katalog(127));
  return werte_[n];
}

}  // namespace tessaro
