/*
 * Finds jump targets, texts and subprogram ends in the open programs and caches the results per
 * program. Wissen hands out a program's cache entry and clears it whenever the program's text
 * stand, the strict setting or the parameter symbol changed, so lookups always see the current
 * text. Normalised lines are made only on demand, labels are collected once per entry, and
 * messages raised while scanning lines other than the current block are muted.
 */
#include "Sprungziele.h"

#include "Scanner.h"
#include "controller/Steuerung.h"

namespace tessaro {

Sprungziele::Programmwissen& Sprungziele::Wissen(int p) {
  // Grows the vector so any non-negative p has an entry; the callers check p against
  // ProgrammAnzahl first.
  if (static_cast<int>(programme_.size()) <= p) programme_.resize(p + 1);
  Programmwissen& w = programme_[p];
  const std::uint64_t stand = st_.ui.TextStand(p);
  const bool streng = st_.dialekt.Streng();
  const char parameter = st_.dialekt.Parameter();
  if (w.stand != stand || w.streng != streng || w.parameter != parameter) {
    w = Programmwissen{};
    w.stand = stand;
    w.streng = streng;
    w.parameter = parameter;
  }
  return w;
}

const std::string& Sprungziele::Normiert(Programmwissen& w, int p, int z) {
  const std::size_t n = static_cast<std::size_t>(st_.ui.ZeilenAnzahl(p));
  // A changed line count throws away every normalised line.
  if (w.normiert.size() != n) {
    w.normiert.assign(n, std::string());
    w.normiertDa.assign(n, false);
  }
  if (!w.normiertDa[z]) {
    // Lines other than the current block are only searched, never reported on.
    Meldungen::Stumm stumm(st_.meldungen);
    std::string t = st_.ui.Zeile(p, z);
    st_.scanner.SatzNormieren(t);
    w.normiert[z] = std::move(t);
    w.normiertDa[z] = true;
  }
  return w.normiert[z];
}

std::string Sprungziele::Marke(const std::string& zeile) {
  std::size_t a = 0;
  while (a < zeile.size() && zeile[a] == ' ') ++a;
  // Fewer than two characters after indentation carry no label; only N, and O outside the strict
  // dialect, start one, and WertNehmen takes its value from a copy of the raw line.
  if (zeile.size() - a < 2) return KeinWert;
  const char c = zeile[a];
  const bool nWort = c == 'N' || c == 'n';
  const bool oWort = !st_.dialekt.Streng() && (c == 'O' || c == 'o');
  if (!nWort && !oWort) return KeinWert;
  Meldungen::Stumm stumm(st_.meldungen);
  std::string rest = zeile.substr(a);
  return st_.scanner.WertNehmen(std::string(1, c), rest);
}

int Sprungziele::SprungzielSuchen(int p, const std::string& t) {
  if (p < 0 || p >= st_.ui.ProgrammAnzahl()) return -1;
  Programmwissen& w = Wissen(p);
  if (!w.markenGebaut) {
    Meldungen::Stumm stumm(st_.meldungen);
    const int n = st_.ui.ZeilenAnzahl(p);
    for (int z = 0; z < n; ++z) {
      const std::string wert = Marke(st_.ui.Zeile(p, z));
      if (!IstKeinWert(wert)) w.marken[wert].push_back(z);
    }
    w.markenGebaut = true;
  }
  auto it = w.marken.find(t);
  if (it == w.marken.end()) return -1;
  // A duplicate label is reported, and the last line carrying it is taken.
  if (it->second.size() > 1)
    st_.meldungen.MeldeFehler("Sprungziel N" + t + " existiert mehrfach.");
  return it->second.back();
}

int Sprungziele::TextSuchen(int p, int f, const std::string& text) {
  if (p < 0 || p >= st_.ui.ProgrammAnzahl()) return -1;
  Programmwissen& w = Wissen(p);
  // Text and start line, joined by a null byte, form the key, so one text searched from different
  // lines keeps separate results; misses are cached as -1 too.
  const std::string schluessel = text + '\0' + std::to_string(f);
  if (auto it = w.textFunde.find(schluessel); it != w.textFunde.end()) return it->second;
  int fund = -1;
  const int n = st_.ui.ZeilenAnzahl(p);
  for (int z = std::max(f, 0); z < n && fund < 0; ++z)
    if (Normiert(w, p, z).find(text) != std::string::npos) fund = z;
  w.textFunde.emplace(schluessel, fund);
  return fund;
}

int Sprungziele::UPEndeSuchen(int p, int s) {
  if (p < 0 || p >= st_.ui.ProgrammAnzahl()) return -1;
  Programmwissen& w = Wissen(p);
  // The subprogram-end search keeps its results in the same cache under a key of its own, per
  // start line s.
  const std::string schluessel = std::string("\x01M99") + '\0' + std::to_string(s);
  if (auto it = w.textFunde.find(schluessel); it != w.textFunde.end()) return it->second;
  int fund = -1;
  const int n = st_.ui.ZeilenAnzahl(p);
  // Starts at the line after s and takes the first block whose first word is M with value 99 or
  // 17; -1 when none follows.
  for (int z = std::max(s + 1, 0); z < n && fund < 0; ++z) {
    const std::string& t = Normiert(w, p, z);
    if (st_.scanner.ErstesWort(t) != "M") continue;
    Meldungen::Stumm stumm(st_.meldungen);
    std::string kopie = t;
    const std::string m = st_.scanner.WertNehmen("M", kopie);
    if (m == "99" || m == "17") fund = z;
  }
  w.textFunde.emplace(schluessel, fund);
  return fund;
}

}  // namespace tessaro
