#pragma once
// The controller: owns all state of the NC language, the geometry pipeline,
// the cycles and the simulation. One object per window or test; no globals.

#include "Bedienung.h"
#include "Einrichtung.h"
#include "cycles/Zyklen.h"
#include "geometry/Achsschwenken.h"
#include "geometry/Bahn.h"
#include "geometry/Kontur.h"
#include "geometry/Korrektur.h"
#include "geometry/Nullpunkte.h"
#include "geometry/Schwenkebenen.h"
#include "language/Ablauf.h"
#include "language/Dialekt.h"
#include "language/Formel.h"
#include "language/Interpreter.h"
#include "language/Meldungen.h"
#include "language/Parameter.h"
#include "language/Programmspeicher.h"
#include "language/Pruefung.h"
#include "language/Scanner.h"
#include "language/Sprungziele.h"
#include "quaternions/Quaternions.h"
#include "simulation/Abtrag.h"
#include "simulation/Bildaufbau.h"
#include "simulation/Kollision.h"
#include "simulation/Simulationslauf.h"
#include "simulation/Statusanzeige.h"
#include "simulation/Technologie.h"
#include "simulation/Tempo.h"
#include "simulation/Voxelfeld.h"
#include "simulation/Werkstueck.h"
#include "simulation/Werkzeugraster.h"

namespace tessaro {

class Steuerung {
 public:
  explicit Steuerung(Bedienung& bedienung);
  Steuerung(const Steuerung&) = delete;
  Steuerung& operator=(const Steuerung&) = delete;

  // Makes the setup's dialect settings the ones in force.
  void DialektAnwenden();
  // Resets everything a run starts from (program position and modal state).
  void LaufStart();

  Bedienung& ui;
  Einrichtung einrichtung;
  // Headless runs may switch strict PAL off whatever the setup says.
  bool StrengPALAus = false;

  // NC language
  Meldungen meldungen{*this};
  Dialekt dialekt;
  Scanner scanner{*this};
  Formel formel{*this};
  Parameter parameter{*this};
  Programmspeicher speicher{*this};
  Sprungziele sprungziele{*this};
  Ablauf ablauf{*this};
  Interpreter interpreter{*this};
  Pruefung pruefung{*this};

  // Geometry and cycles
  Bahn bahn{*this};
  Kontur kontur{*this};
  Nullpunkte nullpunkte{*this};
  Schwenkebenen schwenken{*this};
  Achsschwenken achsschwenken{*this};
  Orientierungen orientierungen;
  Korrektur korrektur{*this};
  Zyklen zyklen{*this};

  // Simulation
  Technologie technologie{*this};
  Abtrag abtrag{*this};
  Kollision kollision{*this};
  Tempo tempo{*this};
  Statusanzeige status{*this};
  Simulationslauf simulation{*this};
  Voxelfeld voxelfeld;
  Werkstueck werkstueck{*this};
  Werkzeugraster werkzeugraster{*this};
  Bildaufbau bilder{*this};
};

}  // namespace tessaro
