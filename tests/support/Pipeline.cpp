/*
 * Simuliere runs a Lauf through ElementeLaufen with StandardSatzGrenze. It keeps each
 * TMaschinenElement as it arrives, passes it on to beiJedem, and records the outcome. Bewegungen
 * and LetzteBewegung count an element as a motion when Art is 'G' and Nummer is below 4. The Setze
 * helpers write tool and zero-point table cells as text before a run.
 */
#include "Pipeline.h"

#include <cmath>

#include "cli/Elementlauf.h"

namespace tessaro::test {

std::vector<TMaschinenElement> Elementfolge::Bewegungen() const {
  std::vector<TMaschinenElement> b;
  for (const auto& e : elemente)
    if (e.Art == 'G' && e.Nummer < 4) b.push_back(e);
  return b;
}

const TMaschinenElement& Elementfolge::LetzteBewegung() const {
  // With no motion at all, a static empty element is returned, so the reference stays valid.
  static const TMaschinenElement keine{};
  for (auto it = elemente.rbegin(); it != elemente.rend(); ++it)
    if (it->Art == 'G' && it->Nummer < 4) return *it;
  return keine;
}

bool Elementfolge::AllesEndlich() const {
  for (const auto& e : elemente)
    for (int i = 1; i <= 8; ++i)
      if (!std::isfinite(e.Koord[i]) || !std::isfinite(e.WkstKoord[i])) return false;
  return true;
}

Elementfolge Simuliere(Lauf& l, const std::function<void(const TMaschinenElement&)>& beiJedem) {
  Elementfolge f;
  ElementeLaufen(*l.st, StandardSatzGrenze, [&](const TMaschinenElement& e) {
    f.elemente.push_back(e);
    if (beiJedem) beiJedem(e);
  });
  f.ergebnis = l.Ergebnis();
  // A run that records nothing counts as ok.
  if (f.ergebnis == "nichts") f.ergebnis = "ok";
  return f;
}

Elementfolge Simuliere(std::vector<std::string> programm) {
  Lauf l(std::move(programm));
  return Simuliere(l);
}

void SetzeWerkzeug(Lauf& l, int nr, const char* d, const char* vr, const char* vl) {
  Werkzeugzeile& z = l.st->einrichtung.Werkzeugtabelle[nr];
  z[0] = std::to_string(nr);
  // Columns 0, 5, 7 and 8 hold the number, d, VR and VL.
  z[5] = d;
  z[7] = vr;
  z[8] = vl;
}

void SetzeNullpunkt(Lauf& l, int zeile, const std::vector<std::string>& werte) {
  for (std::size_t i = 0; i < werte.size(); ++i)
    l.st->einrichtung.NullpunktZellen[zeile * 8 + 1 + i] = werte[i];
}

}  // namespace tessaro::test
