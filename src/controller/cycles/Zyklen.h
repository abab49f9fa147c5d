#pragma once
// Fixed cycles: the cycle memory, definition and calls, the running
// expansion, and the HAAS/Fanuc drilling cycles.

#include <cstdint>
#include <string>
#include <string_view>

#include "Zyklusablauf.h"

namespace tessaro {

class Steuerung;
class Zyklusrahmen;

// The HAAS/Fanuc drilling cycle that motion blocks repeat until G80.
struct FanucZyklus {
  bool aktiv = false;
  int programm = -1, zeile = -1;  // the block that started it
  double start = 0.0;             // height before that block
  double r = 0.0;                 // R plane
  double tiefe = 0.0;
  double vorschub = 0.0;          // feed in force before the block
};

class Zyklen {
 public:
  explicit Zyklen(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();
  void Definition();  // G72..G75, G81..G85
  void Aufruf();      // G76..G79

  // A call is still expanding; the interpreter resumes it before reading on.
  bool Laeuft() const { return ablauf_.Laeuft(); }
  bool Fortsetzen();

  // A message about the cycle's own words: at the definition, with message 70 here.
  void AnDefinitionMelden(std::string_view text);

  // The step after i of n points, levels, loops or rows; a syntax check looks
  // at the first and the last only.
  std::int64_t NaechsterSchritt(std::int64_t i, std::int64_t n) const;

  bool FanucAktiv() const { return fanuc_.aktiv; }
  void FanucAus() { fanuc_.aktiv = false; }
  // After a motion block while the HAAS/Fanuc cycle is active; `satz` is the
  // block's text before the motion took its words.
  void FanucNachBewegung(const std::string& satz);

  bool ZyklusOffen = false;
  int ZyklusNummer = -1;
  int ZyklusProgramm = -1, ZyklusZeile = -1;
  // The definition's words while a cycle runs; readers remove what they take.
  std::string ZyklusText;
  // Set by G76/G77: the cycle retracts to its start height instead of W.
  bool RueckzugAufStart = false;

 private:
  // Calls (Zyklusaufruf.cpp, Lochbilder.cpp).
  // Both read the call block's words before their first pause.
  Zyklusablauf Punktaufruf(int g);
  Zyklusablauf Lochbild(int g);
  void KoordinateLesen(const char* l, double& ziel);
  // The opening marker names the defining block for the cycle label.
  void Eroeffnen(int g);
  void Aufrufende(const std::string& rest);

  // Fetches the defining block again and runs its cycle at the tool position.
  Zyklusablauf ZyklusLaufen(double ar);
  Zyklusablauf Bohren();         // G81..G83
  Zyklusablauf Gewindebohren();  // G84, G85
  void Spanschritt(Zyklusrahmen& r, double z, double vb, double verweilen);
  // Pockets and slots, turned by the call's angle AR.
  Zyklusablauf Rechtecktasche(double ar);  // G72
  Zyklusablauf Kreistasche(double ar);     // G73
  Zyklusablauf Nut(double ar);             // G74
  Zyklusablauf Kreisnut(double ar);        // G75
  // A stepover DB of nothing would never clear the pocket: the message at the definition.
  bool StepoverPruefen(double db);

  void FanucBohren();
  Zyklusablauf FanucWiederholung(double dx, double dy, double dz, int l);
  void FanucLoch(double x, double y, double z);

  Steuerung& st_;
  Zyklusablauf ablauf_;
  FanucZyklus fanuc_;
};

}  // namespace tessaro
