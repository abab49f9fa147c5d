/*
 * Answers the controller's questions about programs from the main window's editor tabs by tab
 * index. When no tab has that index, the answer is empty, zero or false. Messages, sounds and
 * questions go through the dialog layer; warnings and error lines go to the main window; display
 * calls go to its simulation window. EreignisseVerarbeiten lets the interface repaint and take
 * input from inside long controller loops, at most once per 10 ms.
 */
#include "FensterBedienung.h"

#include <QCoreApplication>

#include "Dialoge.h"
#include "Tessaro1.h"
#include "TessaroSim.h"
#include "myObjecte.h"

namespace tessaro {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Long loops ask often; answering more than every 10 ms costs more than it gives.
constexpr std::chrono::milliseconds EreignisTakt{10};

}  // namespace

int FensterBedienung::ProgrammAnzahl() const {
  return fenster_.TabAnzahl();
}

int FensterBedienung::ZeilenAnzahl(int programm) const {
  const TmyTabSheet* tab = fenster_.Tab(programm);
  return tab ? tab->ZeilenAnzahl() : 0;
}

std::string FensterBedienung::Zeile(int programm, int zeile) const {
  const TmyTabSheet* tab = fenster_.Tab(programm);
  return tab ? tab->Zeile(zeile) : std::string();
}

bool FensterBedienung::IstHauptprogramm(int programm) const {
  const TmyTabSheet* tab = fenster_.Tab(programm);
  return tab && tab->IstHauptprogramm;
}

std::string FensterBedienung::UPNummer(int programm) const {
  const TmyTabSheet* tab = fenster_.Tab(programm);
  return tab ? tab->UPNummer.toStdString() : std::string();
}

int FensterBedienung::AktiverTab() const {
  return fenster_.AktiverTab();
}

std::uint64_t FensterBedienung::TextStand(int programm) const {
  const TmyTabSheet* tab = fenster_.Tab(programm);
  return tab ? tab->TextStand() : 0;
}

std::vector<std::string> FensterBedienung::Einrichtblock(int programm) const {
  const TmyTabSheet* tab = fenster_.Tab(programm);
  return tab ? tab->myMemo : std::vector<std::string>();
}

void FensterBedienung::SetzeEinrichtblock(int programm, const std::vector<std::string>& block) {
  // An unknown tab index is ignored.
  if (TmyTabSheet* tab = fenster_.Tab(programm)) tab->myMemo = block;
}

// The number is not passed on to the window.
void FensterBedienung::UnterprogrammOeffnen(const std::string&) {
  fenster_.ProgrammOeffnen(false);
}

// The question kind is not passed on; every question is shown as a message box of kind Frage.
Antwort FensterBedienung::Frage(FrageArt, const std::string& titel, const std::string& text,
                                const std::vector<Knopf>& knoepfe) {
  return dialoge_.Frage(Dialogart::Frage, Q(titel), Q(text), knoepfe);
}

void FensterBedienung::Nachricht(const std::string& text) {
  dialoge_.Meldung(Dialogart::Schlicht, QCoreApplication::applicationName(), Q(text));
}

void FensterBedienung::Fehlerdialog(const Bericht& bericht) {
  dialoge_.Meldung(Dialogart::Fehler, Q(bericht.titel), Q(bericht.dialogtext));
}

void FensterBedienung::Ergebnisdialog(const std::string& titel, const std::string& text) {
  dialoge_.Meldung(Dialogart::Bestaetigung, Q(titel), Q(text));
}

void FensterBedienung::Warnpanel(const Bericht& bericht) {
  fenster_.WarnpanelZeigen(Q(bericht.meldung));
}

void FensterBedienung::Piep() {
  dialoge_.Piep();
}

void FensterBedienung::Klang(const std::string& datei) {
  dialoge_.Klang(Q(datei));
}

void FensterBedienung::EreignisseVerarbeiten() {
  const auto jetzt = std::chrono::steady_clock::now();
  // Calls that come within 10 ms of the last pass return at once. For example, calls at 0, 4 and
  // 11 ms give passes at 0 and 11.
  if (jetzt - letzteEreignisse_ < EreignisTakt) return;
  letzteEreignisse_ = jetzt;
  // Pending simulation drawing is brought up to date before Qt handles the queued events.
  fenster_.Simulationsfenster().AnzeigeNachholen();
  QCoreApplication::processEvents();
}

void FensterBedienung::FehlerZeileZeigen(int programm, int zeile1) {
  fenster_.FehlerZeileZeigen(programm, zeile1);
}

// The parameter list comes with its own window; until then there is nothing to update.
void FensterBedienung::ParameterGeaendert(int nummer, double wert) {
  fenster_.ParameterGeaendert(nummer, wert);
}

void FensterBedienung::SimulationsfensterVerbergen() {
  fenster_.Simulationsfenster().Verbergen();
  // Focus goes back to the main window once the simulation window is hidden.
  fenster_.activateWindow();
}

bool FensterBedienung::SimSichtbar() const {
  return fenster_.Simulationsfenster().isVisible();
}

// The flag is ignored; Neuzeichnen is called the same way in both cases.
void FensterBedienung::SimNeuzeichnen(bool) {
  fenster_.Simulationsfenster().Neuzeichnen();
}

void FensterBedienung::SimAnzeige(const Simulationsstatus& status) {
  fenster_.Simulationsfenster().Anzeigen(status);
  // Besides showing the status, the main window marks the program line being run.
  fenster_.LaufzeileZeigen(status.ZeileProgramm, status.ZeileNummer);
}

}  // namespace tessaro
