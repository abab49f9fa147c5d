#pragma once
// Swivelled working planes: G15, G16 and G17 blocks become swivel elements at
// block time; the compensation stage turns the active system by them.

#include <array>
#include <string>

#include "Bahnelement.h"
#include "Drehmatrix.h"

namespace tessaro {

class Steuerung;

// A, B, C in 4..6, as in Verschiebung.
using Winkelsatz = std::array<double, 7>;

class Schwenkebenen {
 public:
  explicit Schwenkebenen(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();

  // Block time.
  void SchwenkZeilePruefen();
  void HWortLesen();
  void HAnwenden();
  // G15 and G17; false outside strict PAL, where the block sets up no element.
  bool EbeneWaehlen(int g);
  void RaumdrehungenLesen();
  void SchwenkenRelativ();  // G16, and G17 with AR, BR, CR

  // The swivel element at the head of Korrekturschlange.
  void Schwenken();
  // H3: n orientations between the old and the new angles (4..6), which it may change.
  void SchwenkInterpolieren(int n, const Winkelsatz& alt, Winkelsatz& neu);
  void SystemAnwenden(const Drehmatrix3& f);

  // Simulation time: a swivel element while G53 is active must not rotate;
  // true (and run error 119) when it would. Other elements pass.
  bool G53DrehungPruefen(const TMaschinenElement& e);

  std::array<double, 10> Ebenenpunkte{};  // 1..9: XD..ZF, or XB..ZN in 1..6
  bool RelativSchwenkErlaubt = true;

 private:
  void Schnittwinkel();
  void WoerterLesen(const char* const* namen, int anzahl);
  std::string Ebenenfehler() const;
  std::string WortVornNehmen(const std::string& wort);
  std::string Ausfuehren(int c, const TBahnElement& h);
  void Abschliessen(int c, bool h0, bool h3, Winkelsatz alt);
  bool KopieWeitergeben(int nummer, const Vektor3* punkt);

  Steuerung& st_;
  std::string hText_;  // value text of the block's H word, empty without one
};

}  // namespace tessaro
