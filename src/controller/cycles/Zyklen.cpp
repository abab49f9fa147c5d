// The cycle memory: definitions, the defining block read again at every call,
// and the running expansion of a call.

#include "Zyklen.h"

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

void Zyklen::Zuruecksetzen() {
  ZyklusOffen = false;
  ZyklusNummer = -1;
  ZyklusProgramm = -1;
  ZyklusZeile = -1;
  ZyklusText.clear();
  RueckzugAufStart = false;
  ablauf_.Beenden();
  fanuc_ = FanucZyklus{};
}

void Zyklen::Definition() {
  const int g = st_.interpreter.AktG;
  if (!st_.dialekt.Streng() && (g == 74 || g == 81 || g == 83 || g == 84)) {
    FanucBohren();
    return;
  }
  st_.interpreter.Zeilenmarke();
  if (ZyklusOffen)
    st_.meldungen.MeldeFehlerAn(ZyklusProgramm, ZyklusZeile, Katalog(71) + Katalog(72));
  ZyklusOffen = true;
  ZyklusNummer = g;
  ZyklusProgramm = st_.speicher.AktProgramm();
  ZyklusZeile = st_.speicher.AktZeile();
  // Parameters are evaluated at every call, not now.
  st_.interpreter.SatzText.clear();
}

bool Zyklen::Fortsetzen() {
  ablauf_.Weiter();
  return !st_.meldungen.SatzFehlerGesetzt();
}

bool Zyklen::StepoverPruefen(double db) {
  if (db > 0) return true;
  AnDefinitionMelden(Katalog(174));
  return false;
}

void Zyklen::AnDefinitionMelden(std::string_view text) {
  st_.meldungen.MeldeFehlerAn(ZyklusProgramm, ZyklusZeile, text);
  st_.meldungen.MeldeFehler(Katalog(70));
}

Zyklusablauf Zyklen::ZyklusLaufen(double ar) {
  Bedienung& ui = st_.ui;
  if (ZyklusProgramm >= ui.ProgrammAnzahl() || ZyklusZeile >= ui.ZeilenAnzahl(ZyklusProgramm)) {
    // The defining line was deleted in the editor meanwhile.
    st_.meldungen.MeldeFehler(Katalog(11));
    return {};
  }
  std::string text = ui.Zeile(ZyklusProgramm, ZyklusZeile);
  st_.scanner.SatzNormieren(text);
  if (st_.scanner.ErstesWort(text) == "N") st_.scanner.WertNehmen("N", text);
  ZyklusText = std::move(text);
  ZyklusText.erase(0, 3);  // the G word: every cycle reads only its parameters
  switch (ZyklusNummer) {
    case 81: case 82: case 83:
      return Bohren();
    case 84: case 85:
      return Gewindebohren();
    case 72:
      return Rechtecktasche(ar);
    case 73:
      return Kreistasche(ar);
    case 74:
      return Nut(ar);
    case 75:
      return Kreisnut(ar);
    default:
      return {};
  }
}

}  // namespace tessaro
