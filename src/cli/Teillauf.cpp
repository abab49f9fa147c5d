/*
 * TeilLaden fills the run's program source and builds its controller on it, so it must come before
 * TeilEinrichtung and TeilSimulieren. The simulation stores its outcome in the run for the
 * comparison that follows.
 */
#include "Teillauf.h"

#include "Elementlauf.h"
#include "Laden.h"
#include "files/Einrichtblock.h"

namespace tessaro {

bool TeilLaden(const std::vector<std::string>& dateien, bool nichtStreng, Teillauf& t,
               std::string& fehler) {
  if (!ProgrammeLaden(dateien, *t.quelle, fehler)) return false;
  t.st = std::make_unique<Steuerung>(*t.quelle);
  t.st->StrengPALAus = nichtStreng;
  return true;
}

Einrichtung TeilEinrichtung(const Teillauf& t) {
  Einrichtung e;
  // at(0) is the main program, which is loaded first; it throws if no program was loaded.
  std::vector<std::string> block = t.quelle->programme.at(0).einrichtblock;
  // A broken block leaves the defaults, as a run on a fresh controller does.
  if (!block.empty()) EinrichtblockUebernehmen(block, e);
  return e;
}

void TeilSimulieren(Teillauf& t, const Fensterlayout& layout, std::int64_t satzGrenze) {
  const bool gelaufen = Simulieren(*t.st, satzGrenze, std::optional(layout));
  t.ergebnis = LaufErgebnis(*t.st, *t.quelle, Laufart::Simulation, gelaufen, false);
}

}  // namespace tessaro
