// Approach to the contour (G1, G45 line, G47 quarter circle) and departure
// from it (G40, G46 line, G48 quarter circle) under radius compensation.

#include <cmath>

#include "Eckengeometrie.h"
#include "Radiuskorrektur.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

using namespace ecke;
using namespace korrektur;

namespace {

// Unit vector of a direction angle.
Pkt Einheit(double w) {
  return {std::cos(w), std::sin(w), 0.0};
}

}  // namespace

bool Radiuskorrektur::Anfahren() {
  auto& q = st_.bahn.Korrekturschlange;
  const TBahnElement h = q.Kopf();
  // G45 and G47 need the following motion as the lead-in move V and aim at its end point. Any
  // other approach aims directly at the end of the head.
  const bool tangential = h.Nummer == 45 || h.Nummer == 47;
  Pkt p1 = Ende(h);
  std::ptrdiff_t zuleitung = -1;  // V: the move to the first contour point
  if (tangential) {
    if (!NaechsteBewegung()) {
      AnfahrenOhneKontur(h);
      return false;
    }
    zuleitung = vorlauf_;
    if (IstBogen(q[zuleitung].Nummer)) {
      // The lead-in V must not be an element for which IstBogen holds; such an element stops the
      // approach with error 86.
      Fehler(q[zuleitung], Katalog(86));
      return false;
    }
    p1 = Ende(q[zuleitung]);
  }
  if (!Fortsetzung(p1)) {
    AnfahrenOhneKontur(h);
    return false;
  }
  Versatz v;
  if (!Versetzen(q[vorlauf_], p1, v)) return false;
  const Pkt c = v.Anfang;
  const Pkt n = Einheit(v.NormaleAnfang);
  // t is the contour direction at the offset start: the start normal turned +90° for Seite 41 and
  // −90° otherwise.
  const Pkt t = Einheit(v.NormaleAnfang + (Seite == 41 ? Pi / 2 : -Pi / 2));
  const double l = std::fabs(h.Wert);
  TBahnElement& kopf = q.Kopf();
  kopf.Nummer = 1;
  if (h.Nummer == 45) {
    SetzeXY(kopf, {c.x + l * t.x, c.y + l * t.y, 0.0});
    q[zuleitung].Nummer = 1;
  } else if (h.Nummer == 47) {
    // For G47, the head goes to c + l·(n + t), and V becomes an arc with centre c + l·n ending at
    // c, a quarter circle of radius l. Example: c (0,0), n (0,1), t (1,0), l 5 gives start (5,5),
    // centre (0,5), end (0,0).
    SetzeXY(kopf, {c.x + l * (n.x + t.x), c.y + l * (n.y + t.y), 0.0});
    TBahnElement& bogen = q[zuleitung];
    bogen.Nummer = Seite == 41 ? 3 : 2;
    bogen.Koord[4] = c.x + l * n.x;
    bogen.Koord[5] = c.y + l * n.y;
  } else {
    SetzeXY(kopf, c);
  }
  if (tangential) SetzeXY(q[zuleitung], c);
  aktuell_ = v;
  Weitergeben(p1, c);
  // The approach only counts as done if passing the elements on raised no run error.
  return !st_.meldungen.LaufFehlerGesetzt();
}

// The look-ahead found no contour element to approach.
void Radiuskorrektur::AnfahrenOhneKontur(const TBahnElement& h) {
  const auto& q = st_.bahn.Korrekturschlange;
  const Meldungen& m = st_.meldungen;
  // A G40 found by the look-ahead is named in message 78. Otherwise message 96 is reported, but
  // only when no run or block error is already set, so an earlier message stays.
  if (vorlauf_ >= 0 && q[vorlauf_].Art == 'G' && q[vorlauf_].Nummer == 40)
    Fehler(q[vorlauf_], "G40" + Katalog(78));
  else if (!m.LaufFehlerGesetzt() && !m.SatzFehlerGesetzt())
    Fehler(h, Katalog(96));
}

void Radiuskorrektur::AbwahlElement() {
  TBahnElement& g40 = st_.bahn.Korrekturschlange.Kopf();
  SetzeXY(g40, aktuell_.Ende);
  vorlauf_ = -1;
  KopfUebergeben();
}

Pkt Radiuskorrektur::Abfahrpunkt(double l) const {
  // The departure point lies at distance l from the offset end, along the end normal turned −90°
  // for Seite 41 and +90° otherwise.
  const Pkt u = Einheit(aktuell_.NormaleEnde + (Seite == 41 ? -Pi / 2 : Pi / 2));
  return {aktuell_.Ende.x + l * u.x, aktuell_.Ende.y + l * u.y, 0.0};
}

void Radiuskorrektur::WegfahrenGerade() {
  TBahnElement& e = st_.bahn.Korrekturschlange.Kopf();
  e.Nummer = 1;
  SetzeXY(e, Abfahrpunkt(std::fabs(e.Wert)));
  PositionUebernehmen(e);
}

void Radiuskorrektur::WegfahrenBogen() {
  TBahnElement& e = st_.bahn.Korrekturschlange.Kopf();
  const double r = std::fabs(e.Wert);
  // The arc's centre is Ende + r·n, and its end is Abfahrpunkt(r) + r·n, which makes a quarter
  // circle of radius r. It runs as G3 for Seite 41 and as G2 otherwise.
  const Pkt n = Einheit(aktuell_.NormaleEnde), a = Abfahrpunkt(r);
  e.Nummer = Seite == 41 ? 3 : 2;
  e.Koord[4] = aktuell_.Ende.x + r * n.x;
  e.Koord[5] = aktuell_.Ende.y + r * n.y;
  SetzeXY(e, {a.x + r * n.x, a.y + r * n.y, 0.0});
  PositionUebernehmen(e);
}

// The next blocks go on from where the tool leaves the contour.
void Radiuskorrektur::PositionUebernehmen(const TBahnElement& e) {
  Bahn& b = st_.bahn;
  b.Zielwerte[1] = e.Koord[1];
  b.Zielwerte[2] = e.Koord[2];
  // Only X and Y are taken over; Z keeps the last programmed value.
  b.alteWegKoor.Aktualisiere(e.Koord[1], e.Koord[2], b.alteWegKoor.Akt[3]);
}

}  // namespace tessaro
