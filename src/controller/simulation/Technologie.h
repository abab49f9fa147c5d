#pragma once
// The current tool, spindle, coolant and the technology values as the
// simulation keeps them while it executes elements; later blocks and stages read them.

#include "controller/geometry/Bahnelement.h"

namespace tessaro {

class Steuerung;

struct AktWerkzeug {
  int WkzNr = 2;
  int WkzTypIndex = 1;  // WkzTyp - 1; 255: no tool
  double WkzRadius = 4.0;
  int WkzZaehne = 0;
};

class Technologie {
 public:
  explicit Technologie(Steuerung& st) : st_(st) {}

  void SimStart();  // the values a simulation starts from
  // Values not set by the program yet hold negative markers (vf -100000, the
  // others -0.001), and so does every value worked out from one of them.
  static bool Definiert(double wert) { return wert >= 0; }
  // F, S, G94..G97 of an element being executed.
  void Ausfuehren(const TMaschinenElement& e);
  // The data of tool T from the tool table; false (message 100) for an empty row.
  bool Werkzeugwechsel(int nummer);
  void MFunktion(int nummer);  // spindle and coolant
  // Before every feed motion: messages 103, 105, 104; true when all is set.
  bool Vorschubpruefung();

  AktWerkzeug werkzeug;
  double Drehzahl = -0.001;                // n, 1/min
  double Schnittgeschwindigkeit = -0.001;  // vc, m/min
  double VorschubMin = -100000.0;          // vf, mm/min
  double VorschubUmdr = -0.001;            // f, mm
  bool G94Aktiv = true;
  bool G97Aktiv = true;
  int Spindel = 0;  // 3 clockwise, 4 counter-clockwise, 0 stopped
  bool Kuehlung = false;

 private:
  void VorschubRegel();
  void DrehzahlRegel();

  Steuerung& st_;
};

}  // namespace tessaro
