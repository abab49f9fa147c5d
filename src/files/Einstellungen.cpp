/*
 * Reads and writes the per-user settings through IniText, all under one section. One table of
 * integer fields drives both directions: reading converts and range-checks each key, and writing
 * emits the keys in table order after Name, followed by the recent-file slots lFile1 to lFile6.
 */
#include "Einstellungen.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "EinstellungenIni.h"

namespace tessaro {

namespace {

// A key, an accessor giving the setting it fills, and the inclusive range a read value must fall
// in.
struct Zahlfeld {
  const char* schluessel;
  int& (*feld)(Einstellungen&);
  int min, max;
};

// A captureless lambda, so it converts to the plain function pointer Zahlfeld stores.
#define TESSARO_FELD(ausdruck) [](Einstellungen& e) -> int& { return e.ausdruck; }

// The keys after Name in the order they are written, each with the range a
// value must lie in not to be taken as garbage.
const std::vector<Zahlfeld>& Zahlfelder() {
  constexpr int kleinste = std::numeric_limits<int>::min(),
                groesste = std::numeric_limits<int>::max();
  // Built once on the first call; reading and writing share it, so their key order is the same.
  static const std::vector<Zahlfeld> f = {
      {"CharSet", TESSARO_FELD(CharSet), 0, 255},
      {"Color", TESSARO_FELD(Color), kleinste, groesste},
      {"Size", TESSARO_FELD(Size), 4, 96},
      {"Style", TESSARO_FELD(Style), 0, 15},
      {"TsrTop", TESSARO_FELD(haupt.Top), -20000, 20000},
      {"TsrHeight", TESSARO_FELD(haupt.Height), 100, 20000},
      {"TsrLeft", TESSARO_FELD(haupt.Left), -20000, 20000},
      {"TsrWidth", TESSARO_FELD(haupt.Width), 100, 20000},
      {"TsrSTop", TESSARO_FELD(simulation.Top), -20000, 20000},
      {"TsrSHeight", TESSARO_FELD(simulation.Height), 100, 20000},
      {"TsrSLeft", TESSARO_FELD(simulation.Left), -20000, 20000},
      {"TsrSWidth", TESSARO_FELD(simulation.Width), 100, 20000},
  };
  return f;
}

#undef TESSARO_FELD

// Takes a leading '+', which from_chars refuses, and rejects empty text, trailing characters and
// values beyond int: "+12" gives 12, "12px" and "+" give nothing.
std::optional<int> Ganzzahl(const std::string& s) {
  int v = 0;
  const char* anfang = s.data();
  if (!s.empty() && s[0] == '+') ++anfang;
  const auto [ende, fehler] = std::from_chars(anfang, s.data() + s.size(), v);
  if (fehler != std::errc() || ende != s.data() + s.size() || anfang == ende) return std::nullopt;
  return v;
}

std::string SlotSchluessel(int k) {
  return "lFile" + std::to_string(k);
}

}  // namespace

// Duplicates go first, scanning from slot 6 down so a removal's shift never skips an unchecked
// slot; then all slots move down one and slot 6 falls off. For example, a,b,c plus b becomes a,c,
// then b,a,c.
void Einstellungen::LetzteDateiHinzufuegen(const std::string& pfad) {
  for (int k = LetzteDateienAnzahl; k >= 1; --k)
    if (lFile[k - 1] == pfad) LetzteDateiEntfernen(k);
  for (int k = LetzteDateienAnzahl - 1; k >= 1; --k) lFile[k] = lFile[k - 1];
  lFile[0] = pfad;
}

// An index outside 1..6 is ignored; the vacated last slot is always left empty.
void Einstellungen::LetzteDateiEntfernen(int k) {
  if (k < 1 || k > LetzteDateienAnzahl) return;
  for (int i = k; i < LetzteDateienAnzahl; ++i) lFile[i - 1] = lFile[i];
  lFile[LetzteDateienAnzahl - 1].clear();
}

void EinstellungenLesen(const std::string& text, Einstellungen& e) {
  const IniText ini = IniText::Lesen(text);
  if (auto name = ini.Wert(EinstellungenAbschnitt, "Name"); name && !name->empty()) e.Name = *name;
  for (const Zahlfeld& f : Zahlfelder()) {
    const auto text = ini.Wert(EinstellungenAbschnitt, f.schluessel);
    const auto zahl = text ? Ganzzahl(*text) : std::nullopt;
    if (zahl && *zahl >= f.min && *zahl <= f.max) f.feld(e) = *zahl;
  }
  for (int k = 1; k <= LetzteDateienAnzahl; ++k)
    if (auto pfad = ini.Wert(EinstellungenAbschnitt, SlotSchluessel(k))) e.lFile[k - 1] = *pfad;
}

// Taken by value because each field accessor needs a non-const Einstellungen.
std::string EinstellungenSchreiben(Einstellungen e) {
  IniText ini;
  ini.Setzen(EinstellungenAbschnitt, "Name", e.Name);
  for (const Zahlfeld& f : Zahlfelder())
    ini.Setzen(EinstellungenAbschnitt, f.schluessel, std::to_string(f.feld(e)));
  for (int k = 1; k <= LetzteDateienAnzahl; ++k)
    ini.Setzen(EinstellungenAbschnitt, SlotSchluessel(k), e.lFile[k - 1]);
  return ini.Schreiben();
}

}  // namespace tessaro
