#pragma once
// What the status column and the bottom bar of the simulation window show,
// as texts ready to display. The driver fills it; the port shows it.

#include <array>
#include <string>

namespace tessaro {

class Steuerung;
struct TMaschinenElement;

enum class Simulationsende { Laeuft, Fertig, Abbruch };

struct Simulationsstatus {
  // Target point of the current motion, workpiece coordinates.
  std::array<std::string, 3> Ziel;
  bool ZielAktiv = false;  // coloured while a G0..G3 element runs, grey otherwise
  std::string Bewegung;    // "  G0 " .. "  G3 ", empty when no motion runs

  std::string NullpunktName = "G53";
  std::array<std::string, 3> NullpunktVersatz;
  std::array<std::string, 2> Werkzeugwinkel;  // AT, BT
  std::array<std::string, 3> Raumwinkel;      // A, B, C
  std::string KinematikHinweis;
  std::string Kinematik;  // the name of the machine kinematics in the setup
  std::string Zyklus;

  std::string Werkzeug = " T01 ";
  std::string d, n, vc, vf, f, fz;
  bool G97 = true;  // red dot at n (else vc)
  bool G94 = true;  // yellow dot at vf (else f)
  std::string ZeitMin, ZeitS;

  std::string Zeile;
  int ZeileProgramm = -1, ZeileNummer = 0;  // the line to mark in the editor, 1-based
  bool Inkremental = false;  // G91: the line panel turns yellow
  int Spindel = 0;           // 3, 4, or 0 when stopped
  bool Kuehlung = false;
  bool Werkzeugwechsel = false;
  int Korrektur = 40;  // 41 / 42 show their label

  bool Pausiert = false;
  bool Einzelsatz = false;
  bool M0Stop = false;
  Simulationsende Ende = Simulationsende::Laeuft;
  bool Kollidiert = false;
  std::array<int, 2> KollisionsPunkt{};  // where the collision was seen in the oblique image
};

class Statusanzeige {
 public:
  explicit Statusanzeige(Steuerung& st) : st_(st) {}

  void ZeigeNullpunktStart();
  void ZeigeZielLeer();
  void ZeigeZiel(const TMaschinenElement& e);
  void ZeigeTechnik();
  void ZeigeKinematik();
  void ZeigeZeit();
  void ZeigeWerkzeugwechsel(bool an);
  // Hands the current state to the port.
  void Melden();

  Simulationsstatus daten;

 private:
  Steuerung& st_;
};

}  // namespace tessaro
