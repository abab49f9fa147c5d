// Calling the defined cycle at a point (G79) and at a polar point (G78).

#include <cmath>

#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"
#include "controller/geometry/Winkel.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

// Without a defined cycle (ZyklusProgramm below 0) the call reports message 68 and builds nothing.
// Otherwise G78 and G79 take Punktaufruf and lower G numbers take Lochbild. The routine is kept in
// ablauf_, and one Weiter runs it to its first pause, because the routine does not start until it
// is resumed.
void Zyklen::Aufruf() {
  if (ZyklusProgramm < 0) {
    st_.meldungen.MeldeFehler(Katalog(68));
    return;
  }
  ZyklusOffen = false;
  RueckzugAufStart = false;
  const int g = st_.interpreter.AktG;
  ablauf_ = g >= 78 ? Punktaufruf(g) : Lochbild(g);
  ablauf_.Weiter();
}

// Outside the simulation phase, an index below n jumps straight to n; for example i = 2 and n = 10
// give 10, then 11. During simulation every index advances by one.
std::int64_t Zyklen::NaechsterSchritt(std::int64_t i, std::int64_t n) const {
  return !st_.pruefung.SimPhase && i < n ? n : i + 1;
}

void Zyklen::KoordinateLesen(const char* l, double& ziel) {
  Zyklusleser p(st_, st_.interpreter.SatzText);
  const std::string name = l;
  double v = 0.0;
  if (p.Reell(name, v))
    ziel = st_.bahn.AbsolutModus ? v : ziel + v;
  else if (p.Reell(name + "I", v))
    ziel += v;
  else if (p.Reell(name + "A", v))
    ziel = v;
}

// Koord[4] and [5] carry the cycle's program and line on the opening marker only; the saved
// coordinates are put back so later motions do not inherit them.
void Zyklen::Eroeffnen(int g) {
  TBahnElement& e = st_.bahn.AktElement;
  const auto koord = e.Koord;
  e.Koord[4] = ZyklusProgramm;
  e.Koord[5] = ZyklusZeile;
  zyklus::Marke(st_.bahn, g);
  e.Koord = koord;
}

void Zyklen::Aufrufende(const std::string& rest) {
  if (rest.size() > 1) st_.meldungen.MeldeFehler(rest + Katalog(17));
  zyklus::Marke(st_.bahn, 7);
}

// For G78, the pole I, J defaults to the current X, Y target and AP is in degrees. Example: pole
// 0, 0 with RP10 and AP90 gives X ≈ 0, Y 10.
Zyklusablauf Zyklen::Punktaufruf(int g) {
  Bahn& b = st_.bahn;
  std::string& satz = st_.interpreter.SatzText;
  Zyklusleser p(st_, satz);
  auto& ziel = b.Zielwerte;
  if (g == 79) {
    KoordinateLesen("X", ziel[1]);
    KoordinateLesen("Y", ziel[2]);
    KoordinateLesen("Z", ziel[3]);
  } else {
    KoordinateLesen("Z", ziel[3]);
    double i = ziel[1], j = ziel[2], rp = 0.0, ap = 0.0;
    KoordinateLesen("I", i);
    KoordinateLesen("J", j);
    p.Reell("RP", rp);
    p.Reell("AP", ap);
    ziel[1] = i + rp * std::cos(ap * Pi / 180.0);
    ziel[2] = j + rp * std::sin(ap * Pi / 180.0);
  }
  double ar = 0.0, w = 0.0;
  p.Reell("AR", ar);
  const bool mitW = p.Reell("W", w);
  // The call text is moved out and cleared, so the cycle's own readers never see the call's words;
  // Aufrufende reports whatever is left.
  const std::string rest = std::move(satz);
  satz.clear();

  Eroeffnen(g);
  // A tool below the start height counts as standing at it: the positioning is a move in the plane.
  if (b.alteWegKoor.Akt[3] < ziel[3]) b.alteWegKoor.Akt[3] = ziel[3];
  zyklus::Bewegung(b, 0, ziel[1], ziel[2], ziel[3]);
  Zyklusablauf zyklus = ZyklusLaufen(ar);
  while (zyklus.Weiter()) co_await Pause;
  const auto& letzte = b.AktElement.Koord;
  if (mitW) zyklus::Bewegung(b, 0, letzte[1], letzte[2], w);
  // The next call starts from the Z height the cycle last emitted.
  ziel[3] = letzte[3];
  Aufrufende(rest);
}

}  // namespace tessaro
