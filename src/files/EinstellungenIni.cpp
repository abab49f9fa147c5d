/*
 * Parses INI text into sections kept in file order, each holding key/value pairs in their order,
 * and writes them back with CR LF. Section and key lookups ignore case, so Lesen, Setzen and Wert
 * all find the same entry whatever its spelling. Schreiben quotes values that reading would
 * otherwise trim or unquote, so what is set reads back unchanged.
 */
#include "EinstellungenIni.h"

#include <algorithm>
#include <cctype>

#include "Dateizugriff.h"

namespace tessaro {

namespace {

// Dropping CR here lets CR LF text work, since lines are split on LF alone.
std::string Beschnitten(const std::string& s) {
  const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::size_t a = 0, e = s.size();
  while (a < e && blank(static_cast<unsigned char>(s[a]))) ++a;
  while (e > a && blank(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(a, e - a);
}

bool GleichOhneFall(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Removes one pair of matching outer quotes, double or single.
std::string OhneAnfuehrung(const std::string& s) {
  if (s.size() >= 2 && s.front() == s.back() && (s.front() == '"' || s.front() == '\''))
    return s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

// A UTF-8 mark is skipped. The loop runs while start <= size, so a last line without LF is still
// read. Keys before any section header are dropped, and a repeated header continues the earlier
// section.
IniText IniText::Lesen(const std::string& text) {
  IniText ini;
  Abschnitt* aktuell = nullptr;
  std::size_t start = TextAnfang(text);
  while (start <= text.size()) {
    std::size_t ende = text.find('\n', start);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile = Beschnitten(text.substr(start, ende - start));
    start = ende + 1;
    if (zeile.empty() || zeile[0] == ';' || zeile[0] == '#') continue;
    if (zeile.front() == '[') {
      const std::size_t zu = zeile.find(']');
      // A header without ']' is skipped and the previous section stays current.
      if (zu == std::string::npos) continue;
      const std::string name = Beschnitten(zeile.substr(1, zu - 1));
      aktuell = ini.Finden(name);
      if (!aktuell) {
        ini.abschnitte_.push_back({name, {}});
        aktuell = &ini.abschnitte_.back();
      }
      continue;
    }
    const std::size_t gleich = zeile.find('=');
    if (!aktuell || gleich == std::string::npos) continue;
    const std::string schluessel = Beschnitten(zeile.substr(0, gleich));
    if (schluessel.empty()) continue;
    const std::string wert = OhneAnfuehrung(Beschnitten(zeile.substr(gleich + 1)));
    auto& e = aktuell->eintraege;
    auto vorhanden = std::find_if(
        e.begin(), e.end(), [&](const auto& p) { return GleichOhneFall(p.first, schluessel); });
    if (vorhanden == e.end()) e.emplace_back(schluessel, wert);  // the first one wins
  }
  return ini;
}

std::optional<std::string> IniText::Wert(const std::string& abschnitt,
                                         const std::string& schluessel) const {
  const Abschnitt* a = Finden(abschnitt);
  if (!a) return std::nullopt;
  for (const auto& [k, w] : a->eintraege)
    if (GleichOhneFall(k, schluessel)) return w;
  return std::nullopt;
}

// An existing key is changed where it stands; a new one is appended, which gives the written
// order.
void IniText::Setzen(const std::string& abschnitt, const std::string& schluessel,
                     const std::string& wert) {
  Abschnitt* a = Finden(abschnitt);
  if (!a) {
    abschnitte_.push_back({abschnitt, {}});
    a = &abschnitte_.back();
  }
  for (auto& [k, w] : a->eintraege) {
    if (GleichOhneFall(k, schluessel)) {
      w = wert;
      return;
    }
  }
  a->eintraege.emplace_back(schluessel, wert);
}

std::string IniText::Schreiben() const {
  std::string s;
  for (const auto& a : abschnitte_) {
    s += "[" + a.name + "]\r\n";
    for (const auto& [k, w] : a.eintraege) {
      // Blanks at the ends or enclosing quotes would be lost on reading; quoted they stay.
      const bool quoten = Beschnitten(w) != w || OhneAnfuehrung(w) != w;
      s += k + "=" + (quoten ? "\"" + w + "\"" : w) + "\r\n";
    }
    s += "\r\n";
  }
  return s;
}

IniText::Abschnitt* IniText::Finden(const std::string& name) {
  for (auto& a : abschnitte_)
    if (GleichOhneFall(a.name, name)) return &a;
  return nullptr;
}

// Reuses the non-const lookup, which only searches and changes nothing.
const IniText::Abschnitt* IniText::Finden(const std::string& name) const {
  return const_cast<IniText*>(this)->Finden(name);
}

}  // namespace tessaro
