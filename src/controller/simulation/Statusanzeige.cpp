#include "Statusanzeige.h"

#include <cmath>
#include <cstdio>

#include "controller/Steuerung.h"

namespace tessaro {

namespace {
constexpr double Winzig = 0.000001;

std::string MitKomma(std::string s) {
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string Gerundet(double v, int stellen) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, v);
  return MitKomma(puffer);
}
}  // namespace

std::string Koordinatentext(double v) {
  if (std::fabs(v) < Winzig) return "0.000";
  return Gerundet(v, 3);
}

std::string Technikwert(double v, int stellen) {
  if (std::fabs(v) < Winzig) return "0.000";
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.15g", v);
  std::string s = MitKomma(puffer);
  const std::size_t komma = s.find(',');
  if (komma == std::string::npos || s.find('e') != std::string::npos) return s;
  return s.substr(0, stellen == 0 ? komma : std::min(s.size(), komma + 1 + stellen));
}

void Statusanzeige::ZeigeNullpunktStart() {
  daten.NullpunktName = "G53";
  daten.NullpunktVersatz = {"0,000", "0,000", "0,000"};
  daten.Werkzeugwinkel = {"0,000", "0,000"};
  daten.Raumwinkel = {"0,000", "0,000", "0,000"};
  daten.KinematikHinweis.clear();
  st_.bilder.achsen.Setzen(Einheitsmatrix);
  Melden();
}

void Statusanzeige::ZeigeZielLeer() {
  daten.Bewegung.clear();
  daten.ZielAktiv = false;
}

void Statusanzeige::ZeigeZiel(const TMaschinenElement& e) {
  for (int i = 0; i < 3; ++i) daten.Ziel[i] = Koordinatentext(e.WkstKoord[i + 1]);
  daten.ZielAktiv = true;
}

void Statusanzeige::ZeigeZeit() {
  const double t = st_.abtrag.Bearbeitungszeit;
  const double minuten = std::trunc(t);
  daten.ZeitMin = std::to_string(static_cast<long long>(minuten)) + "  min";
  daten.ZeitS = Technikwert((t - minuten) * 60, 0) + "   s";
}

void Statusanzeige::ZeigeTechnik() {
  const Technologie& t = st_.technologie;
  daten.d = Technikwert(2 * t.werkzeug.WkzRadius, 1);
  daten.n = Technikwert(t.Drehzahl, 1);
  daten.vc = Technikwert(t.Schnittgeschwindigkeit, 1);
  daten.vf = Technikwert(t.VorschubMin, 1);
  daten.f = Technikwert(t.VorschubUmdr, 3);
  daten.fz = t.werkzeug.WkzZaehne > 0 ? Technikwert(t.VorschubUmdr / t.werkzeug.WkzZaehne, 3)
                                      : std::string(" ");
  daten.G97 = t.G97Aktiv;
  daten.G94 = t.G94Aktiv;
  daten.Spindel = t.Spindel;
  daten.Kuehlung = t.Kuehlung;
  ZeigeZeit();
}

void Statusanzeige::ZeigeKinematik() {
  const Nullpunkte& n = st_.nullpunkte;
  daten.NullpunktName = "G" + std::to_string(n.Nullpunkt);
  for (int i = 0; i < 3; ++i) {
    daten.NullpunktVersatz[i] = Koordinatentext(n.Verschiebung[i + 1]);
    daten.Raumwinkel[i] = Koordinatentext(n.Verschiebung[i + 4]);
  }
  daten.Werkzeugwinkel = {Koordinatentext(st_.abtrag.WkzWinkelA),
                          Koordinatentext(st_.abtrag.WkzWinkelB)};
  st_.bilder.achsen.Setzen(n.Nullpunkt == 53 ? Einheitsmatrix : n.Drehmatrix);
  int gedreht = 0;
  for (int i = 4; i <= 6; ++i) gedreht += std::fabs(n.Verschiebung[i]) >= 0.01;
  daten.KinematikHinweis.clear();
  if (gedreht >= 2)
    daten.KinematikHinweis = "Achswinkel z.B. bei \"TAB\"-Kinematik:  A=" +
                             Gerundet(n.Anzeigewinkel[1], 1) + "   B=" +
                             Gerundet(n.Anzeigewinkel[2], 1) + "     ( virt. C=" +
                             Gerundet(n.Anzeigewinkel[3], 1) + "  )";
  Melden();
}

void Statusanzeige::ZeigeWerkzeugwechsel(bool an) {
  daten.Werkzeugwechsel = an;
  if (an) {
    const auto& w = st_.einrichtung.Wechselpunkt;
    daten.Ziel = {w[0], w[1], w[2]};
    daten.Werkzeugwinkel = {"0,000", "0,000"};
  }
  Melden();
}

void Statusanzeige::Melden() {
  const Simulationslauf& s = st_.simulation;
  daten.Pausiert = s.Pausiert;
  daten.Einzelsatz = s.Einzelsatz;
  daten.M0Stop = s.M0Stop;
  st_.ui.SimAnzeige(daten);
}

}  // namespace tessaro
