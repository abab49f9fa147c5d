#include "Technologie.h"

#include <string>

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
constexpr double Pi2Durch1000 = 0.002 * 3.14159265358979323846;
constexpr double TausendDurch2Pi = 159.15494;
constexpr int KeinWerkzeug = 255;

bool LeereZelle(const std::string& s) {
  return s.find_first_not_of(' ') == std::string::npos;
}
}  // namespace

void Technologie::SimStart() {
  VorschubMin = -100000.0;
  VorschubUmdr = Schnittgeschwindigkeit = Drehzahl = -0.001;
  werkzeug.WkzZaehne = -1;
}

void Technologie::Ausfuehren(const TMaschinenElement& e) {
  switch (e.Art) {
    case 'T':
      Werkzeugwechsel(e.Nummer);
      break;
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
  if (VorschubMin <= 0 && VorschubUmdr > 0) VorschubMin = Drehzahl * VorschubUmdr;
  if (VorschubUmdr <= 0 && VorschubMin > 0 && Drehzahl != 0) VorschubUmdr = VorschubMin / Drehzahl;
  VorschubRegel();
}

void Technologie::Werkzeugwechsel(int nummer) {
  werkzeug.WkzNr = nummer;
  const auto& tabelle = st_.einrichtung.Werkzeugtabelle;
  if (nummer < 0 || nummer >= static_cast<int>(tabelle.size()) || LeereZelle(tabelle[nummer][0])) {
    st_.meldungen.MeldeLaufFehler("T" + std::to_string(nummer) + ": " + Katalog(100));
    return;
  }
  const Werkzeugzeile& z = tabelle[nummer];
  werkzeug.WkzRadius = Zellwert(z[5]) / 2;
  werkzeug.WkzZaehne = static_cast<int>(Zellwert(z[9]));
  const int typ = static_cast<int>(Zellwert(z[1]));
  werkzeug.WkzTypIndex = typ >= 1 ? typ - 1 : KeinWerkzeug;
}

}  // namespace tessaro
