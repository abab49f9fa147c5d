/*
 * Implements the fuzz targets: each one takes raw bytes, drives one part of the code with them,
 * and returns false only when a round-trip property breaks. Scanner and Formel work on the shared
 * one-program controller from Einzeln. Pruefung, Elemente and Simulation first open the input's
 * programs through LaufAus. Programmdatei and Ini need no controller; they check that writing what
 * was read gives a fixed point. AlleZiele pairs each target with its name.
 */
#include "Fuzzziele.h"

#include "Fuzzeingabe.h"
#include "cli/Elementlauf.h"
#include "files/Einrichtblock.h"
#include "files/Einstellungen.h"
#include "files/EinstellungenIni.h"
#include "files/Programmdatei.h"

namespace tessaro::fuzz {

namespace {
// Endless programs end after this many blocks; enough for every cycle and loop
// form to run a few rounds.
constexpr std::int64_t Satzgrenze = 2000;
}  // namespace

bool Scanner(std::string_view eingabe) {
  tessaro::Scanner& s = Einzeln().scanner;
  std::string satz(eingabe);
  s.SatzNormieren(satz);
  while (!satz.empty()) {
    const std::string wort = s.ErstesWort(satz);
    // Stops when no first word is found or the word counts as no value.
    if (wort.empty() || IstKeinWert(wort)) break;
    s.HatAdresse(wort, satz);
    s.KoordinateVorn(satz);
    const std::size_t vorher = satz.size();
    const std::string wert = s.WertNehmen(wort, satz);
    if (!IstKeinWert(wert)) {
      s.ZahlWert(wert);
      s.GanzZahl(wert);
    }
    // vorher is taken after the address and coordinate steps, so this checks only WertNehmen. If
    // WertNehmen consumed nothing, the same word would come back on every pass and the loop would
    // never end.
    if (satz.size() >= vorher) break;
  }
  return true;
}

bool Formel(std::string_view eingabe) {
  Steuerung& st = Einzeln();
  // P1 to P3 are set again before each evaluation, so formulas that name them find values.
  for (std::string zuweisung : {"P1=2", "P2=-0.5", "P3=90"}) st.parameter.Zuweisung(zuweisung);
  st.formel.FormelAuswerten(std::string(eingabe));
  return true;
}

bool Pruefung(std::string_view eingabe) {
  LaufAus(eingabe).pruefung.SyntaxPruefen();
  return true;
}

// The input's setup block is applied to a default Einrichtung and written out. That written form,
// not the input, must read back and write identically. It must also survive being joined with the
// program and split again.
bool Programmdatei(std::string_view eingabe) {
  tessaro::Programmdatei d = ProgrammdateiZerlegen(std::string(eingabe));
  Einrichtung e;
  EinrichtblockUebernehmen(d.einrichtblock, e);
  const std::vector<std::string> geschrieben = EinrichtblockSchreiben(e);
  Einrichtung wieder;
  if (!EinrichtblockLesen(geschrieben, wieder) || EinrichtblockSchreiben(wieder) != geschrieben)
    return false;
  return ProgrammdateiZerlegen(ProgrammdateiZusammensetzen(geschrieben, d.programm)).einrichtblock ==
         geschrieben;
}

// Two properties are checked. The raw INI text must reach a fixed point after one read and write.
// Settings written from the input must read back and write the same text.
bool Ini(std::string_view eingabe) {
  const std::string text(eingabe);
  const std::string ini = IniText::Lesen(text).Schreiben();
  if (IniText::Lesen(ini).Schreiben() != ini) return false;
  Einstellungen e;
  EinstellungenLesen(text, e);
  const std::string geschrieben = EinstellungenSchreiben(e);
  Einstellungen wieder;
  EinstellungenLesen(geschrieben, wieder);
  return EinstellungenSchreiben(wieder) == geschrieben;
}

bool Elemente(std::string_view eingabe) {
  ElementeLaufen(LaufAus(eingabe), Satzgrenze, [](const TMaschinenElement&) {});
  return true;
}

bool Simulation(std::string_view eingabe) {
  // The simulation gets a quarter of the block limit, 2000 / 4 = 500 blocks.
  Simulieren(LaufAus(eingabe), Satzgrenze / 4, Fenstergroesse::Winzig);
  return true;
}

const std::vector<Zielname>& AlleZiele() {
  // Built on the first call; every later call returns the same vector.
  static const std::vector<Zielname> ziele = {
      {"scanner", Scanner},   {"formel", Formel},     {"pruefung", Pruefung},
      {"programmdatei", Programmdatei}, {"ini", Ini}, {"elemente", Elemente},
      {"simulation", Simulation},
  };
  return ziele;
}

}  // namespace tessaro::fuzz
