/*
 * Turns the run's state into display texts in daten and hands them to the window through Melden.
 * Each Zeige method reads one source, such as technology values, zero point and angles, machining
 * time or the tool change point, and overwrites its fields. Those for the zero point, kinematics
 * and tool change call Melden themselves; the others only change fields and rely on a later
 * Melden.
 */
#include "Statusanzeige.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/Zahlentexte.h"

namespace tessaro {

namespace {
// A value the program has not set yet shows an empty field, not its marker.
std::string Technikfeld(double v, int stellen) {
  return Technologie::Definiert(v) ? Technikwert(v, stellen) : std::string();
}
}  // namespace

void Statusanzeige::ZeigeNullpunktStart() {
  daten.NullpunktName = "G53";
  const std::string null = Koordinatentext(0);
  daten.NullpunktVersatz = {null, null, null};
  daten.Werkzeugwinkel = {null, null};
  daten.Raumwinkel = {null, null, null};
  daten.KinematikHinweis.clear();
  // G53 means no rotation, so the axis cross is reset to identity.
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
  // Whole minutes come from the integer part, seconds from the rest, e.g. 2.75 gives 2 min and 45
  // s.
  const double minuten = std::trunc(t);
  daten.ZeitMin = std::to_string(static_cast<long long>(minuten)) + "  min";
  daten.ZeitS = Technikwert((t - minuten) * 60, 0) + "   s";
}

void Statusanzeige::ZeigeTechnik() {
  const Technologie& t = st_.technologie;
  daten.d = Technikwert(2 * t.werkzeug.WkzRadius, 1);
  daten.n = Technikfeld(t.Drehzahl, 1);
  daten.vc = Technikfeld(t.Schnittgeschwindigkeit, 1);
  daten.vf = Technikfeld(t.VorschubMin, 1);
  daten.f = Technikfeld(t.VorschubUmdr, 3);
  // Feed per tooth is f divided by the teeth, blank while the tool has no positive tooth count, as
  // after SimStart's -1.
  daten.fz = t.werkzeug.WkzZaehne > 0 ? Technikfeld(t.VorschubUmdr / t.werkzeug.WkzZaehne, 3)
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
    // Offsets sit at 1..3 and angles at 4..6 of the same array.
    daten.NullpunktVersatz[i] = Koordinatentext(n.Verschiebung[i + 1]);
    daten.Raumwinkel[i] = Koordinatentext(n.Verschiebung[i + 4]);
  }
  daten.Werkzeugwinkel = {Koordinatentext(st_.abtrag.WkzWinkelA),
                          Koordinatentext(st_.abtrag.WkzWinkelB)};
  st_.bilder.achsen.Setzen(n.Nullpunkt == 53 ? Einheitsmatrix : n.Drehmatrix);
  int gedreht = 0;
  // Counts angles of at least 0.01 in size; two or more turned angles add the hint with the
  // display angles.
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
    // During a change the target shows the change point and both tool angles zero.
    for (int i = 0; i < 3; ++i) daten.Ziel[i] = Koordinatentext(Zellwert(w[i]));
    daten.Werkzeugwinkel.fill(Koordinatentext(0));
  }
  Melden();
}

void Statusanzeige::Melden() {
  const Simulationslauf& s = st_.simulation;
  // Run flags are copied just before the hand-over, so every Melden shows the current pause and
  // stop state.
  daten.Pausiert = s.Pausiert;
  daten.Einzelsatz = s.Einzelsatz;
  daten.M0Stop = s.M0Stop;
  st_.ui.SimAnzeige(daten);
}

}  // namespace tessaro
