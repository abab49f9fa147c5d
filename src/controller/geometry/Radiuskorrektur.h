#pragma once
// Tool radius compensation at run time: G40/G41/G42 as a state machine on
// the head of Korrekturschlange, the look-ahead to the next motion and the
// contour offset corner by corner between approach and departure.

#include <cstddef>
#include <string_view>

#include "Bahnelement.h"
#include "Versatz.h"

namespace tessaro {

class Steuerung;

namespace korrektur {
inline Pkt Ende(const TBahnElement& e) {
  return {e.Koord[1], e.Koord[2], e.Koord[3]};
}
// Compensation moves end points in XY only; Z stays as programmed.
inline void SetzeXY(TBahnElement& e, const Pkt& p) {
  e.Koord[1] = p.x;
  e.Koord[2] = p.y;
}
}  // namespace korrektur

class Radiuskorrektur {
 public:
  explicit Radiuskorrektur(Steuerung& st) : st_(st) {}

  // Off, as a run starts.
  void KorrekturEnde();
  // The 'G' element at the head of Korrekturschlange as far as the
  // compensation is concerned; false leaves it to the plain stage.
  bool Schritt(const TBahnElement& h);

  int KorrZustand = 0;  // 0 off, 1 selected, 2 active, 3 deselected
  int Seite = 40;

 private:
  bool NaechsteBewegung();
  // NaechsteBewegung until a motion ends elsewhere in XY than p.
  bool Fortsetzung(const Pkt& p);
  bool Versetzen(const TBahnElement& e, const Pkt& p, Versatz& v);
  void EckeAufloesen();
  // Passes on the elements ahead of Vorlauf; those that ended at p now end at ziel.
  void Weitergeben(const Pkt& p, const Pkt& ziel);
  void KopfUebergeben();

  bool Anfahren();
  void AnfahrenOhneKontur(const TBahnElement& h);
  void AbwahlElement();
  void WegfahrenGerade();
  void WegfahrenBogen();
  Pkt Abfahrpunkt(double l) const;  // l along the travel direction from the last offset's end
  void PositionUebernehmen(const TBahnElement& e);

  void Fehler(const TBahnElement& e, std::string_view text);
  void Hinweis(const TBahnElement& e, int nummer);

  std::ptrdiff_t vorlauf_ = -1;  // index in Korrekturschlange; -1 unset
  Versatz aktuell_;              // offset of the element at Vorlauf
  Steuerung& st_;
};

}  // namespace tessaro
