#include "Zyklen.h"

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
// Until the cycle geometry exists, the words of cycle blocks are taken without
// effect so that programs using cycles still pass the check.
void WorteUebergehen(Steuerung& st) { st.interpreter.SatzText.clear(); }
}  // namespace

void Zyklen::Zuruecksetzen() {
  ZyklusOffen = false;
  ZyklusProgramm = -1;
  ZyklusZeile = -1;
  fanucAktiv_ = false;
}

void Zyklen::Definition() {
  const int g = st_.interpreter.AktG;
  const bool fanuc = !st_.dialekt.Streng() && (g == 74 || g == 81 || g == 83 || g == 84);
  WorteUebergehen(st_);
  st_.interpreter.Zeilenmarke();
  if (fanuc) {
    fanucAktiv_ = true;
    ZyklusProgramm = st_.speicher.AktProgramm();
    ZyklusZeile = st_.speicher.AktZeile();
    return;
  }
  ZyklusOffen = true;
  ZyklusProgramm = st_.speicher.AktProgramm();
  ZyklusZeile = st_.speicher.AktZeile();
}

void Zyklen::Aufruf() {
  if (ZyklusProgramm < 0) {
    st_.meldungen.MeldeFehler(Katalog(68));
    return;
  }
  ZyklusOffen = false;
  WorteUebergehen(st_);
}

void Zyklen::FanucWiederholung() { WorteUebergehen(st_); }

}  // namespace tessaro
