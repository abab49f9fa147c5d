// The functions the page calls (tessaro5.mjs wraps them): plain C names, texts
// as UTF-8 with their length, answers as JSON texts the session keeps until
// the next call.

#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

#include "Sitzung.h"

using tessaro::Bedienaktion;
using tessaro::Laufart;
using tessaro::Laufauftrag;
using tessaro::Sitzung;

namespace {
// art: 0 check, 1 elements, 2 simulate; groesse: 0 tiny .. 3 xxl, else the
// size the setup chose; satzGrenze 0: none. Results as tessaro5-cli --json
// gives them: a simulation's with the volumes of the part.
Laufauftrag Auftrag(int art, int nichtStreng, double satzGrenze, int groesse) {
  Laufauftrag a;
  a.art = art == 0 ? Laufart::Pruefung : art == 1 ? Laufart::Elemente : Laufart::Simulation;
  a.mitVolumen = true;
  a.nichtStreng = nichtStreng != 0;
  a.satzGrenze =
      std::isfinite(satzGrenze) && satzGrenze > 0 ? static_cast<std::int64_t>(satzGrenze) : 0;
  if (groesse >= 0 && groesse <= 3) a.groesse = static_cast<tessaro::Fenstergroesse>(groesse);
  return a;
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Sitzung* tessaro_neu() {
  return new Sitzung();
}
EMSCRIPTEN_KEEPALIVE void tessaro_ende(Sitzung* s) {
  delete s;
}

EMSCRIPTEN_KEEPALIVE void tessaro_programme_leeren(Sitzung* s) {
  s->ProgrammeLeeren();
}
EMSCRIPTEN_KEEPALIVE void tessaro_programm(Sitzung* s, const char* name, int nameLaenge,
                                           const char* bytes, int laenge) {
  s->ProgrammHinzufuegen(std::string(name, nameLaenge), std::string(bytes, laenge));
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_befehl(Sitzung* s, int art, int nichtStreng,
                                                double satzGrenze, int groesse) {
  return s->Befehl(Auftrag(art, nichtStreng, satzGrenze, groesse)).c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tessaro_lauf_beginnen(Sitzung* s, int nichtStreng,
                                                       double satzGrenze, int groesse) {
  return s->LaufBeginnen(Auftrag(2, nichtStreng, satzGrenze, groesse)).c_str();
}
EMSCRIPTEN_KEEPALIVE void tessaro_lauf(Sitzung* s) {
  s->Lauf();
}
EMSCRIPTEN_KEEPALIVE void tessaro_scheibe(Sitzung* s, double ms, double schritte) {
  s->ScheibeBeginnen(ms, std::isfinite(schritte) ? static_cast<std::int64_t>(schritte) : 0);
}
EMSCRIPTEN_KEEPALIVE int tessaro_laeuft(Sitzung* s) {
  return s->Laeuft();
}
EMSCRIPTEN_KEEPALIVE const char* tessaro_zustand(Sitzung* s) {
  return s->Zustand().c_str();
}
EMSCRIPTEN_KEEPALIVE void tessaro_bedienen(Sitzung* s, int aktion, int wert) {
  if (aktion >= 0 && aktion <= static_cast<int>(Bedienaktion::SchieberBereich))
    s->Bedienen(static_cast<Bedienaktion>(aktion), wert);
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* tessaro_laufbild(Sitzung* s) {
  return s->Laufbild().kopf;
}
EMSCRIPTEN_KEEPALIVE const std::int32_t* tessaro_ansicht(Sitzung* s, const char* ansicht,
                                                         const char* schnitt) {
  const tessaro::Bildausschnitt* b = s->Ansichtsbild(ansicht, schnitt);
  return b ? b->kopf : nullptr;
}
EMSCRIPTEN_KEEPALIVE const char* tessaro_meldung(Sitzung* s) {
  return s->Meldung().c_str();
}

}  // extern "C"
