/*
 * Keeps feed, spindle speed, cutting speed, spindle and coolant state of the run and derives
 * missing values from one another. Ausfuehren stores F and S in the value of the active G94/G95 or
 * G96/G97 mode and recomputes the partner; a tool change sets radius and teeth and recomputes as
 * well; Vorschubpruefung reports what is still missing.
 */
#include "Technologie.h"

#include <cmath>
#include <string>

#include "Werkzeugtabelle.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
constexpr double Pi2Durch1000 = 0.002 * 3.14159265358979323846;
constexpr double TausendDurch2Pi = 159.15494;
}  // namespace

void Technologie::SimStart() {
  // Negative values mark "not programmed"; the rules below skip them by testing for positive
  // values.
  VorschubMin = -100000.0;
  VorschubUmdr = Schnittgeschwindigkeit = Drehzahl = -0.001;
  werkzeug.WkzZaehne = -1;
  Spindel = 0;
  Kuehlung = false;
}

void Technologie::Ausfuehren(const TMaschinenElement& e) {
  switch (e.Art) {
    case 'F':
      (G94Aktiv ? VorschubMin : VorschubUmdr) = e.Wert;
      VorschubRegel();
      break;
    case 'S':
      (G97Aktiv ? Drehzahl : Schnittgeschwindigkeit) = e.Wert;
      DrehzahlRegel();
      break;
    case 'G':
      if (e.Nummer == 94 || e.Nummer == 95) G94Aktiv = e.Nummer == 94;
      if (e.Nummer == 96 || e.Nummer == 97) G97Aktiv = e.Nummer == 97;
      break;
    default:
      break;
  }
}

// The mode's own value is programmed; the other one follows when n is known.
void Technologie::VorschubRegel() {
  if (Drehzahl <= 0) return;
  if (G94Aktiv)
    VorschubUmdr = VorschubMin / Drehzahl;
  else
    VorschubMin = Drehzahl * VorschubUmdr;
}

void Technologie::DrehzahlRegel() {
  const double r = werkzeug.WkzRadius;
  if (G97Aktiv)
    Schnittgeschwindigkeit = Pi2Durch1000 * r * Drehzahl;
  else if (r > 0)
    Drehzahl = Schnittgeschwindigkeit * TausendDurch2Pi / r;
  // A feed known only in the other form is filled in before the usual rule runs.
  if (VorschubMin <= 0 && VorschubUmdr > 0) VorschubMin = Drehzahl * VorschubUmdr;
  if (VorschubUmdr <= 0 && VorschubMin > 0 && Drehzahl != 0) VorschubUmdr = VorschubMin / Drehzahl;
  VorschubRegel();
}

void Technologie::MFunktion(int nummer) {
  switch (nummer) {
    case 3: case 4: Spindel = nummer; break;
    case 5: Spindel = 0; break;
    case 7: case 8: Kuehlung = true; break;
    case 9: Kuehlung = false; break;
    // M13 and M14 start spindle 3 or 4 together with coolant.
    case 13: case 14: Spindel = nummer - 10; Kuehlung = true; break;
    case 15: Spindel = 0; Kuehlung = false; break;
    default: break;
  }
}

bool Technologie::Vorschubpruefung() {
  Meldungen& m = st_.meldungen;
  // All three checks run, so several errors may be reported at once.
  if (VorschubMin < 0.0001) m.MeldeLaufFehler(Katalog(103));
  // A speed never programmed (or worked out from one) is a negative marker: as
  // good as none, and a learner who forgot S must hear of it.
  if (Drehzahl < 0.001) m.MeldeLaufFehler(Katalog(105));
  if (Spindel == 0) m.MeldeLaufFehler(Katalog(104));
  return !m.LaufFehlerGesetzt();
}

bool Technologie::Werkzeugwechsel(int nummer) {
  // The number is taken even when the tool table lacks that tool.
  werkzeug.WkzNr = nummer;
  const Werkzeugdaten w = LiesWerkzeug(st_.einrichtung, nummer);
  if (!w.vorhanden) {
    st_.meldungen.MeldeLaufFehler("T" + std::to_string(nummer) + ": " + Katalog(100));
    return false;
  }
  werkzeug.WkzRadius = w.Durchmesser / 2;
  werkzeug.WkzZaehne = w.Zaehne;
  werkzeug.WkzTypIndex = w.WkzTypIndex;
  DrehzahlRegel();
  return true;
}

}  // namespace tessaro
