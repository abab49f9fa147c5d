/*
 * Declares the main-window implementation of the controller's Bedienung port. It keeps references
 * to the main window and the dialog layer, and its only other state is the time of the last event
 * pass.
 */
#pragma once
// The controller's port answered by the main window: the editor tabs are the
// program source, the dialog layer shows and plays what the controller reports.

#include <chrono>

#include "controller/Bedienung.h"

namespace tessaro {

class Dialoge;
class TTessaro_Main;

class FensterBedienung : public Bedienung {
 public:
  // Only references are kept, so neither object is owned, and both must outlive this object.
  FensterBedienung(TTessaro_Main& fenster, Dialoge& dialoge)
      : fenster_(fenster), dialoge_(dialoge) {}

  int ProgrammAnzahl() const override;
  int ZeilenAnzahl(int programm) const override;
  std::string Zeile(int programm, int zeile) const override;
  bool IstHauptprogramm(int programm) const override;
  std::string UPNummer(int programm) const override;
  int AktiverTab() const override;
  std::uint64_t TextStand(int programm) const override;
  std::vector<std::string> Einrichtblock(int programm) const override;
  void SetzeEinrichtblock(int programm, const std::vector<std::string>& block) override;
  void UnterprogrammOeffnen(const std::string& nummer) override;

  Antwort Frage(FrageArt art, const std::string& titel, const std::string& text,
                const std::vector<Knopf>& knoepfe) override;
  void Nachricht(const std::string& text) override;
  void Fehlerdialog(const Bericht& bericht) override;
  void Ergebnisdialog(const std::string& titel, const std::string& text) override;
  void Warnpanel(const Bericht& bericht) override;
  void Piep() override;
  void Klang(const std::string& datei) override;

  void EreignisseVerarbeiten() override;
  void FehlerZeileZeigen(int programm, int zeile1) override;
  void ParameterGeaendert(int nummer, double wert) override;
  void SimulationsfensterVerbergen() override;
  bool SimSichtbar() const override;
  void SimNeuzeichnen(bool ganz) override;
  void SimAnzeige(const Simulationsstatus& status) override;

 private:
  TTessaro_Main& fenster_;
  Dialoge& dialoge_;
  // The time of the last pass of EreignisseVerarbeiten, used for its 10 ms throttle. It starts at
  // the clock's epoch.
  std::chrono::steady_clock::time_point letzteEreignisse_{};
};

}  // namespace tessaro
