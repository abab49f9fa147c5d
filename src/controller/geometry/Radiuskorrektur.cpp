#include "Radiuskorrektur.h"

#include <cmath>
#include <string>

#include "Eckengeometrie.h"
#include "Schnittpunkte.h"
#include "Vorlauf.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

using namespace ecke;
using namespace korrektur;

namespace {

constexpr double Glatt = 1e-9;  // rad of normal turn below which the contour runs on smoothly

bool GleichesXY(const TBahnElement& e, const Pkt& p) {
  return e.Koord[1] == p.x && e.Koord[2] == p.y;
}

// G words that would change the coordinate system or the contour's meaning under way.
bool NichtErlaubt(int g) {
  return g == 16 || g == 17 || (g >= 49 && g <= 90) || g == 170;
}

// The opening marker of a cycle call: cycles run on the programmed path only.
bool IstZyklusaufruf(int g) { return g >= 76 && g <= 79; }

std::string Verboten(int g) {
  return IstZyklusaufruf(g) ? Katalog(83) : "G" + std::to_string(g) + Katalog(95);
}

}  // namespace

void Radiuskorrektur::KorrekturEnde() {
  vorlauf_ = -1;
  KorrZustand = 0;
  Seite = 40;
}

bool Radiuskorrektur::Schritt(const TBahnElement& h) {
  const int g = h.Nummer;
  if ((KorrZustand == 1 || KorrZustand == 2) && IstZyklusaufruf(g)) {
    Fehler(h, Katalog(83));
    return true;
  }
  switch (KorrZustand) {
    case 0:
      if (g != 41 && g != 42) return false;
      Seite = g;
      KorrZustand = 1;
      KopfUebergeben();
      return true;
    case 1:
      if (g == 1 || g == 4 || g == 45 || g == 47) {
        if (Anfahren()) KorrZustand = 2;
      } else if (g == 40) {
        Fehler(h, "G40" + Katalog(78));
      } else if (g == 41 || g == 42) {
        Fehler(h, "G" + std::to_string(Seite) + Katalog(76));
      } else {
        Fehler(h, "G41-" + Katalog(79) + "\r" + Katalog(80));
      }
      return true;
    case 2:
      if (g == 0) Hinweis(h, 94);
      if (g <= 4) {
        EckeAufloesen();
      } else if (g == 40) {
        AbwahlElement();
        KorrZustand = 3;
      } else {
        return false;
      }
      return true;
    default:
      if (g == 16 || g == 17 || g == 170) {
        Fehler(h, Katalog(142));
        return true;
      }
      if (g > 4 && g != 46 && g != 48) return false;
      if (g == 46) WegfahrenGerade();
      if (g == 48) WegfahrenBogen();
      KorrekturEnde();
      KopfUebergeben();
      return true;
  }
}

bool Radiuskorrektur::NaechsteBewegung() {
  Bahn& b = st_.bahn;
  const auto& q = b.Korrekturschlange;
  for (std::size_t i = vorlauf_ < 0 ? 0 : static_cast<std::size_t>(vorlauf_) + 1;; ++i) {
    if (!VorlaufErlaubt(b, q, i)) return false;
    while (i >= q.Groesse())
      if (!b.Vorauslesen()) return false;
    // A long way to the next motion stays interruptible.
    if (i % 1024 == 1023) {
      st_.ui.EreignisseVerarbeiten();
      if (st_.meldungen.LaufFehlerGesetzt()) return false;
    }
    const TBahnElement& e = q[i];
    if (e.Art != 'G' || (e.Nummer >= 4 && e.Nummer != 40)) continue;
    vorlauf_ = static_cast<std::ptrdiff_t>(i);
    return e.Nummer != 40;
  }
}

bool Radiuskorrektur::Fortsetzung(const Pkt& p) {
  do {
    if (!NaechsteBewegung()) return false;
  } while (GleichesXY(st_.bahn.Korrekturschlange[vorlauf_], p));
  return true;
}

bool Radiuskorrektur::Versetzen(const TBahnElement& e, const Pkt& p, Versatz& v) {
  const double k = st_.korrektur.KorrRadius;
  const int fehler = IstBogen(e.Nummer) ? BogenVersetzen(p, Ende(e), {e.Koord[4], e.Koord[5], 0.0},
                                                         e.Nummer, Seite, k, v)
                                        : LinieVersetzen(p, Ende(e), Seite, k, v);
  if (fehler != 0) Fehler(e, Katalog(fehler));
  return fehler == 0;
}

void Radiuskorrektur::EckeAufloesen() {
  auto& q = st_.bahn.Korrekturschlange;
  const Pkt p = Ende(q.Kopf());
  if (!Fortsetzung(p)) {
    const Meldungen& m = st_.meldungen;
    if (vorlauf_ >= 0 && q[vorlauf_].Nummer == 40) {
      // The contour ends here: whatever waits at its end point stays at the offset's end.
      SetzeXY(q.Kopf(), aktuell_.Ende);
      Weitergeben(p, aktuell_.Ende);
    } else if (!m.LaufFehlerGesetzt() && !m.SatzFehlerGesetzt()) {
      Fehler(q.Kopf(), Katalog(96));
    }
    return;
  }
  Versatz naechster;
  if (!Versetzen(q[vorlauf_], p, naechster)) return;
  const double drehung = Norm2Pi(Norm2Pi(naechster.NormaleAnfang) - Norm2Pi(aktuell_.NormaleEnde));
  // A smooth transition (tangent arc, collinear line) has no corner to resolve:
  // searching an intersection of touching offsets would only find rounding noise.
  const bool glatt = drehung < Glatt || drehung > 2 * Pi - Glatt;
  const bool aussen = glatt || (Seite == 41 ? drehung >= Pi : drehung <= Pi);
  Pkt ziel;
  if (aussen) {
    const Pkt &b = aktuell_.Ende, &c = naechster.Anfang;
    SetzeXY(q.Kopf(), b);
    ziel = c;
    if (std::fabs(c.x - b.x) >= 0.002 || std::fabs(c.y - b.y) >= 0.002) {
      // The tool rolls around the corner on a circle of the compensation radius.
      TBahnElement bogen = q.Kopf();
      bogen.Nummer = Seite == 41 ? 2 : 3;
      SetzeXY(bogen, c);
      bogen.Koord[4] = p.x;
      bogen.Koord[5] = p.y;
      q.Einfuegen(1, bogen);
      ++vorlauf_;
      KopfUebergeben();
    }
  } else {
    const bool linie = !aktuell_.Bogen, linieDanach = !naechster.Bogen;
    const double k = st_.korrektur.KorrRadius;
    const Schnitt s = linie && linieDanach   ? SchnittLinieLinie(aktuell_, naechster)
                      : linie || linieDanach ? SchnittLinieBogen(aktuell_, naechster, k)
                                             : SchnittBogenBogen(aktuell_, naechster, k);
    if (s.Fehler != 0) {
      Fehler(q.Kopf(), Katalog(s.Fehler));
      return;
    }
    if (s.Hinweis != 0) Hinweis(s.HinweisAmNaechsten ? q[vorlauf_] : q.Kopf(), s.Hinweis);
    SetzeXY(q.Kopf(), s.S);
    // Anything waiting at the corner stays at the intersection: going on to C
    // would put the tool back into the contour.
    ziel = s.S;
  }
  aktuell_ = naechster;
  Weitergeben(p, ziel);
}

void Radiuskorrektur::Weitergeben(const Pkt& p, const Pkt& ziel) {
  auto& q = st_.bahn.Korrekturschlange;
  const Meldungen& m = st_.meldungen;
  while (vorlauf_ > 0 && !m.LaufFehlerGesetzt()) {
    TBahnElement& e = q.Kopf();
    if (e.Art == 'G') {
      if (GleichesXY(e, p)) SetzeXY(e, ziel);
      if (NichtErlaubt(e.Nummer)) {
        Fehler(e, Verboten(e.Nummer));
        return;
      }
      // A second side selection cannot be followed without leaving the contour first.
      if (e.Nummer == 41 || e.Nummer == 42) {
        Fehler(e, "G" + std::to_string(Seite) + Katalog(76));
        return;
      }
    }
    KopfUebergeben();
  }
}

void Radiuskorrektur::KopfUebergeben() {
  // The moved-axes mask comes from the programmed points; an axis the offset
  // path moves must count as moved, or the transform would keep its old machine
  // value and cut the programmed contour. A pure Z move waits where the tool is.
  TBahnElement& e = st_.bahn.Korrekturschlange.Kopf();
  if (e.Art == 'G' && e.Nummer < 2 && e.Achsen > 0 && e.Achsen != 4) {
    const auto& letzter = st_.nullpunkte.LetzterPunkt;
    if (e.Koord[1] != letzter[1]) e.Achsen |= 1;
    if (e.Koord[2] != letzter[2]) e.Achsen |= 2;
  }
  st_.bahn.Uebergeben();
  if (vorlauf_ >= 0) --vorlauf_;
}

void Radiuskorrektur::Fehler(const TBahnElement& e, std::string_view text) {
  st_.bahn.LaufFehlerAm(e, text);
}

void Radiuskorrektur::Hinweis(const TBahnElement& e, int nummer) {
  st_.meldungen.MeldeHinweis(e.Programm, e.Zeile, Katalog(nummer));
}

}  // namespace tessaro
