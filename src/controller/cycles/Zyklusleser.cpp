/*
 * Reads cycle parameters out of a block text that it holds by reference, looking each word up
 * through the controller's scanner. Nehmen is the shared core that evaluates one word. Pflicht,
 * Betrag and Vorgabe build on it, and Reell and Ganz are the optional forms, which leave the value
 * untouched when the word is absent. Errors in mandatory words go to the cycle definition through
 * AnDefinitionMelden.
 */
#include "Zyklusleser.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

bool Zyklusleser::Da(std::string_view name) const { return st_.scanner.HatAdresse(name, text_); }

bool Zyklusleser::Nehmen(std::string_view name, double& wert) {
  Scanner& sc = st_.scanner;
  const std::size_t p = sc.WortPosition(name, text_);
  if (p == std::string::npos) return false;
  // The word is dropped so it does not remain in the text as an unknown leftover.
  if (p + name.size() >= text_.size()) {
    // A word at the end of the text without a value: nothing to evaluate.
    text_.erase(p);
    return false;
  }
  const std::string w = sc.WertNehmen(name, text_);
  if (IstKeinWert(w)) return false;
  wert = sc.ZahlWert(w);
  return true;
}

void Zyklusleser::Pflicht(std::string_view name, double& wert) {
  // Da is asked before Nehmen runs, so the message can tell a word without a value (62) from a
  // word that is absent (61).
  const bool da = Da(name);
  if (Nehmen(name, wert)) return;
  const std::string text = Katalog(60) + std::string(name) + Katalog(da ? 62 : 61);
  st_.zyklen.AnDefinitionMelden(text);
}

void Zyklusleser::Betrag(std::string_view name, double& wert) {
  Pflicht(name, wert);
  wert = std::fabs(wert);
}

bool Zyklusleser::Reell(std::string_view name, double& wert) { return Nehmen(name, wert); }

void Zyklusleser::Ganz(std::string_view name, int& wert) {
  Scanner& sc = st_.scanner;
  if (!Da(name)) return;
  const std::string w = sc.WertNehmen(name, text_);
  // An empty value leaves the integer unchanged.
  if (!IstKeinWert(w)) wert = sc.GanzZahl(w);
}

void Zyklusleser::Vorgabe(std::string_view name, double& wert, double vorgabe) {
  if (!Nehmen(name, wert)) wert = vorgabe;
}

}  // namespace tessaro
