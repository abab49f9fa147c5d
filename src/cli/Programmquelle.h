#pragma once
// A headless user-interface port: programs held in memory, questions answered
// by kind, and the reports kept for whoever prints them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controller/Bedienung.h"
#include "controller/simulation/Statusanzeige.h"

namespace tessaro {

struct OffenesProgramm {
  std::string pfad;  // as given, for the output
  std::vector<std::string> zeilen;
  std::vector<std::string> einrichtblock;
  bool hauptprogramm = true;
  std::string upNummer = "00";
};

class Programmquelle : public Bedienung {
 public:
  std::vector<OffenesProgramm> programme;
  int aktiv = 0;
  // Answers by question kind; the default stops endless loops and searches subprograms.
  std::function<Antwort(FrageArt)> antworten = [](FrageArt) { return Antwort::Ja; };
  // Finds the file of a subprogram number; nullopt when there is none.
  std::function<std::optional<OffenesProgramm>(const std::string&)> unterprogrammSuche;

  // What the run showed.
  std::optional<Bericht> fehler, hinweis;
  std::optional<std::string> ergebnis;
  std::vector<std::string> nachrichten;
  std::vector<FrageArt> fragen;

  // Nobody watches a headless run; a test may play the person at the window,
  // pressing buttons whenever the run processes events.
  bool sichtbar = false;
  std::function<void()> beiEreignissen;
  int bilder = 0;  // redraws asked for
  Simulationsstatus status;

  int ProgrammAnzahl() const override { return static_cast<int>(programme.size()); }
  int ZeilenAnzahl(int p) const override;
  std::string Zeile(int p, int z) const override;
  bool IstHauptprogramm(int p) const override;
  std::string UPNummer(int p) const override;
  int AktiverTab() const override { return aktiv; }
  std::uint64_t TextStand(int) const override { return 0; }
  std::vector<std::string> Einrichtblock(int p) const override;
  void SetzeEinrichtblock(int p, const std::vector<std::string>& block) override;
  void UnterprogrammOeffnen(const std::string& nummer) override;

  Antwort Frage(FrageArt art, const std::string&, const std::string&,
                const std::vector<Knopf>&) override;
  void Nachricht(const std::string& text) override { nachrichten.push_back(text); }
  void Fehlerdialog(const Bericht& b) override { fehler = b; }
  void Ergebnisdialog(const std::string&, const std::string& text) override { ergebnis = text; }
  void Warnpanel(const Bericht& b) override { hinweis = b; }
  void Piep() override {}
  void Klang(const std::string&) override {}
  void EreignisseVerarbeiten() override {
    if (beiEreignissen) beiEreignissen();
  }
  void FehlerZeileZeigen(int, int) override {}
  void ParameterGeaendert(int, double) override {}
  void SimulationsfensterVerbergen() override {}
  bool SimSichtbar() const override { return sichtbar; }
  void SimNeuzeichnen(bool) override { ++bilder; }
  void SimAnzeige(const Simulationsstatus& s) override { status = s; }

 private:
  bool Gueltig(int p) const { return p >= 0 && p < ProgrammAnzahl(); }
};

}  // namespace tessaro
