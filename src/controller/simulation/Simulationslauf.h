#pragma once
// The simulation driver: runs a program element by element against the
// workpiece, and the run states (pause, single block, M0 stop, abort) that the
// window's buttons and keys drive between steps.

#include <cstdint>
#include <functional>
#include <string>

namespace tessaro {

class Steuerung;
struct TMaschinenElement;

class Simulationslauf {
 public:
  explicit Simulationslauf(Steuerung& st) : st_(st) {}

  // The whole run; the port has seen the outcome when it returns.
  void StarteSimulation();
  void SimStart();
  bool ElementAusfuehren();  // false: stop
  void SimEnde();
  // Waits (processing events) while the run is paused; false once a run error is set.
  bool PauseAbwarten();

  // Buttons and keys of the simulation window.
  void BitBtn_HaltClick();
  void BitBtn_weiterClick();
  void BitBtnM0Click();
  void BitBtnEinzelSClick();
  void EinzelsatzWaehlen(bool einzeln);  // RadioButton_Einzelsatz / _Folgesatz
  void BitBtnzurueckEditClick();
  void EscTaste();
  void EnterTaste();
  void Leertaste();

  // Without a workpiece (tessaro5-cli elements): every element is executed
  // for the state later blocks read, motions are not carried out.
  bool OhneWerkstueck = false;
  // Sees each element just before it is executed.
  std::function<void(const TMaschinenElement&)> beiElement;

  bool Aktiv = false;  // a run is in progress
  bool Pausiert = false;
  bool Einzelsatz = false;
  bool EinzelFreigabe = false;
  bool M0Stop = false;
  bool ProgEnde = false;  // M2/M30 executed
  bool Beendet = false;   // the end label is shown
  int AngezeigteZeile = 0;

 private:
  void Ausfuehren(const TMaschinenElement& e);
  void ZeileAnzeigen(const TMaschinenElement& e);
  void GAusfuehren(const TMaschinenElement& e);
  void MAusfuehren(int nummer);
  void Werkzeugwechsel(int nummer);
  void Laufende();
  // Single block: waits for the release of the next line.
  bool WartetAufFreigabe() const;

  Steuerung& st_;
  int letzteArt_ = 0, letzteNummer_ = 0;
};

}  // namespace tessaro
