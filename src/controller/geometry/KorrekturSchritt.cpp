// The compensation stage: tool data, radius compensation, zero points, swivels
// and passing elements on.

#include <string>

#include "Korrektur.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

// Empty cells and cells of only spaces both count as empty.
bool LeereZelle(const std::string& s) {
  return s.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void Korrektur::Zuruecksetzen() {
  // Until the first tool call the start tool's radius applies.
  KorrRadius = AktWerkzeug{}.WkzRadius;
  Bahnkorrektur.KorrekturEnde();
}

// A number out of range or an empty first cell is a run error at the T element. Otherwise the
// radius is half of column 5, and KorrRadius adds column 7, Koord 4 and the G60 radius. For
// example, a diameter of 10, column 7 at 0.1, Koord 4 at 0.2 and G60 radius 0 give 5.3.
bool Korrektur::Werkzeugaufruf(const TBahnElement& t) {
  const auto& tabelle = st_.einrichtung.Werkzeugtabelle;
  const int n = t.Nummer;
  if (n < 0 || n >= static_cast<int>(tabelle.size())) {
    st_.bahn.LaufFehlerAm(t, "T" + std::to_string(n) + Katalog(137));
    return false;
  }
  const Werkzeugzeile& z = tabelle[n];
  if (LeereZelle(z[0])) {
    st_.bahn.LaufFehlerAm(t, "T" + std::to_string(n) + Katalog(99));
    return false;
  }
  const Bahn& b = st_.bahn;
  double& radius = st_.technologie.werkzeug.WkzRadius;
  radius = Zellwert(z[5]) / 2;
  KorrRadius = Zellwert(z[7]) + radius + t.Koord[4] + b.G60Radius;
  st_.nullpunkte.ZVersatz = Zellwert(z[8]) + b.LaengenKorrektur + t.Koord[5];
  return true;
}

// Without a valid current tool number the radius stays as it was, and only the G60 radius and the
// length correction apply.
void Korrektur::WerkzeugdatenG60() {
  const auto& tabelle = st_.einrichtung.Werkzeugtabelle;
  const int n = st_.technologie.werkzeug.WkzNr;
  const Bahn& b = st_.bahn;
  double& radius = st_.technologie.werkzeug.WkzRadius;
  double vr = 0.0, vl = 0.0;
  if (n >= 0 && n < static_cast<int>(tabelle.size())) {
    radius = Zellwert(tabelle[n][5]) / 2;
    vr = Zellwert(tabelle[n][7]);
    vl = Zellwert(tabelle[n][8]);
  }
  KorrRadius = vr + radius + b.G60Radius;
  st_.nullpunkte.ZVersatz = vl + b.LaengenKorrektur;
}

void Korrektur::KorrekturSchritt() {
  Bahn& b = st_.bahn;
  const TBahnElement& h = b.Korrekturschlange.Kopf();
  if (h.Art == 'T') {
    if (Werkzeugaufruf(h)) b.Uebergeben();
    return;
  }
  if (h.Art == 'G') {
    if (h.Nummer == 60) WerkzeugdatenG60();
    // An element taken up by radius compensation is not passed on here.
    if (Bahnkorrektur.Schritt(h)) return;
    if (h.Nummer >= 16 && h.Nummer <= 18) {
      st_.schwenken.Schwenken();
      // On a run error the element stays at the head.
      if (st_.meldungen.LaufFehlerGesetzt()) return;
    }
    if (h.Nummer >= 50 && h.Nummer <= 59) {
      st_.nullpunkte.NullpunktWaehlen(h);
      st_.nullpunkte.AnzeigewinkelBerechnen();
      if (st_.meldungen.LaufFehlerGesetzt()) return;
    }
  }
  b.Uebergeben();
}

// Each round handles one head element, reading ahead when Korrekturschlange is empty; any run or
// block error ends the loop.
bool Korrektur::NaechstesMaschinenElement() {
  Bahn& b = st_.bahn;
  const Meldungen& m = st_.meldungen;
  while (b.Simulationsschlange.Leer()) {
    if (m.LaufFehlerGesetzt() || m.SatzFehlerGesetzt()) return false;
    if (b.Korrekturschlange.Leer() && !b.Vorauslesen()) return false;
    KorrekturSchritt();
  }
  // An element that arrives together with a run error is not counted as delivered.
  return !m.LaufFehlerGesetzt();
}

}  // namespace tessaro
