/*
 * Builds the texts that show parameters: the list of defined parameters, the lookup of a
 * parameter's line in that list, and the reading of an editor selection as a parameter number.
 * List lines and selections both start with the symbol p, so ListenZeile can search for "p n" in
 * what ParameterListe built.
 */
#include "Parameteranzeige.h"

#include <algorithm>
#include <cmath>

#include "Parameter.h"
#include "controller/Zahlentexte.h"

namespace tessaro {

std::vector<std::string> ParameterListe(const Parameter& par, char p) {
  std::vector<std::string> l = {"   Parameterliste: ", ""};
  for (int k = 0; k < ParameterAnzahl; ++k) {
    if (!par.Definiert(k)) continue;
    std::string nr = std::to_string(k);
    if (nr.size() < 5) nr.append(5 - nr.size(), ' ');
    // Rounds to four decimals before formatting: 1.23456 times 10000 is 12345.6, which nearbyint
    // makes 12346, giving 1.2346.
    const double gerundet = std::nearbyint(par.Wert(k) * 10000) / 10000;
    l.push_back(std::string(1, p) + " " + nr + "= " + Dezimaltext(gerundet));
  }
  return l;
}

int ListenZeile(const std::vector<std::string>& liste, char p, int n) {
  const std::string such = std::string(1, p) + " " + std::to_string(n);
  for (std::size_t i = 1; i < liste.size(); ++i)
    if (liste[i].find(such) != std::string::npos) return static_cast<int>(i);
  return -1;
}

ParameterWahl ParameterWaehlen(const std::string& auswahl, char p) {
  if (auswahl.empty()) return {ParameterWahl::Leer, {}};
  std::string t = auswahl;
  std::size_t a = 0;
  while (t.size() - a > 2 && t[a] != p) ++a;
  t.erase(0, a);
  if (const std::size_t blank = t.find(' '); blank != std::string::npos) t.erase(blank);
  if (t.size() < 2) return {ParameterWahl::ZuKurz, {}};
  if (t[0] != p) return {ParameterWahl::KeinParameter, {}};
  ParameterWahl w{ParameterWahl::Nummer, t.substr(1)};
  for (char c : w.rest)
    if (c < '0' || c > '9') return {ParameterWahl::Fehlerhaft, w.rest};
  // Numbers beyond the last parameter are never defined; no need to read them whole.
  const std::size_t ziffern =
      w.rest.size() - std::min(w.rest.find_first_not_of('0'), w.rest.size());
  if (ziffern <= 4) w.nummer = std::stoi(w.rest);
  return w;
}

}  // namespace tessaro
