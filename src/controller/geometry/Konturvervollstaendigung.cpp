// Contour completion: corners with RN and lines given by two angles are
// resolved ahead of compensation into plain lines and arcs.

#include <cmath>

#include "Eckengeometrie.h"
#include "Kontur.h"
#include "Vorlauf.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

// Used as the cotangent when the second angle is 0 or 180 degrees, and as the divisor term when
// both directions are parallel.
constexpr double Unendlich = 9999999.0;

bool IstBewegung(const TBahnElement& e) {
  return e.Art == 'G' && e.Nummer < 4;
}
Pkt Ende(const TBahnElement& e) {
  return {e.Koord[1], e.Koord[2], e.Koord[3]};
}

}  // namespace

// Pulls elements into Konturschlange until it holds index, and stops when read-ahead is not
// allowed or no element comes.
bool Kontur::Nachladen(std::size_t index) {
  Bahn& b = st_.bahn;
  while (index >= b.Konturschlange.Groesse())
    if (!VorlaufErlaubt(b, b.Konturschlange, index) || !b.NaechstesElement()) return false;
  return true;
}

// Acts only when the element right after the head is an RN or AS entry. An AS pair is rewritten
// during the scan, and the corner is rounded only for RN.
void Kontur::KonturVervollstaendigen() {
  const auto& q = st_.bahn.Konturschlange;
  P1_ = Ende(q[0]);
  if (!Nachladen(1)) return;
  const char art = q[1].Art;
  if (art != 'R' && art != 'W') return;
  std::size_t naechstes = 0;
  if (KonturScan(naechstes) && art == 'R') Eckenbehandlung(naechstes);
}

// The next motion is the first one whose XY end leaves P1, so pure Z moves and non-motion elements
// in between are passed over.
bool Kontur::KonturScan(std::size_t& naechstes) {
  auto& q = st_.bahn.Konturschlange;
  for (std::size_t i = 1; Nachladen(i); ++i) {
    const TBahnElement& e = q[i];
    if (e.Art == 'W') return ZweiWinkel(i, naechstes);
    if (!IstBewegung(e)) continue;
    P2_ = Ende(e);
    if (P2_.x != P1_.x || P2_.y != P1_.y) {
      naechstes = i;
      return true;
    }
  }
  return false;
}

// Two AS entries, with at most one RN between them, define a line from P1 at the first angle that
// meets a line through the next XY target at the second angle.
bool Kontur::ZweiWinkel(std::size_t w1, std::size_t& naechstes) {
  Bahn& b = st_.bahn;
  auto& q = b.Konturschlange;
  std::size_t w2 = w1 + 1;
  if (!Nachladen(w2)) return false;
  if (q[w2].Art == 'R' && !Nachladen(++w2)) return false;
  if (q[w2].Art != 'W') {
    b.LaufFehlerAm(q[w1], Katalog(36));
    return false;
  }
  std::size_t ziel = w2 + 1;
  for (;; ++ziel) {
    if (!Nachladen(ziel)) return false;
    if (IstBewegung(q[ziel]) && (q[ziel].Koord[1] != P1_.x || q[ziel].Koord[2] != P1_.y)) break;
  }
  P2_ = Ende(q[ziel]);
  const double as1 = q[w1].Wert, as2 = q[w2].Wert;
  if (std::fabs(as1 - as2) < 1e-6) {
    b.LaufFehlerAm(q[w2], Katalog(37));
    return false;
  }
  const double a1 = as1 * Pi / 180, a2 = as2 * Pi / 180;
  const double k2 = (std::fabs(a2) <= 1e-7 || std::fabs(std::fabs(a2) - Pi) <= 1e-7)
                        ? Unendlich
                        : 1 / std::tan(a2);
  double m = std::tan(a1) * k2;
  if (std::fabs(1 - m) < 1e-7) m = Unendlich;
  // This is the intersection of y = tan(a1)·x with the line through P2 whose cotangent is k2. For
  // example, with a1 = 0, a2 = 90°, P1 (0, 0) and P2 (10, 5), the corner is at (10, 0).
  const double dx = ((P2_.x - P1_.x) - (P2_.y - P1_.y) * k2) / (1 - m);
  const double dy = std::tan(a1) * dx;

  TBahnElement& linie = q[w1];
  linie.Art = 'G';
  linie.Nummer = 1;
  linie.Koord[1] = P1_.x + dx;
  linie.Koord[2] = P1_.y + dy;
  linie.Achsen = 107;  // read as a move in X and Y
  P2_ = Ende(linie);
  q.Entfernen(w2);
  q[w2].Achsen = 0;  // its mask was taken against a point the line did not reach
  naechstes = w1;
  return true;
}

// The head's end becomes T1, and the RN entry becomes the connecting motion ending at T2. A corner
// error is reported at the RN entry and leaves both elements unchanged.
void Kontur::Eckenbehandlung(std::size_t naechstes) {
  Bahn& b = st_.bahn;
  auto& q = b.Konturschlange;
  TBahnElement& akt = q[0];
  TBahnElement& r = q[1];
  const TBahnElement& weiter = q[naechstes];
  Ecke k;
  k.P0 = {b.LetzterKonturpunkt[1], b.LetzterKonturpunkt[2], b.LetzterKonturpunkt[3]};
  k.P1 = P1_;
  k.P2 = P2_;
  k.G1 = akt.Nummer;
  k.G2 = weiter.Nummer;
  k.C1 = {akt.Koord[4], akt.Koord[5], 0};
  k.C2 = {weiter.Koord[4], weiter.Koord[5], 0};
  k.RN = r.Wert;
  if (k.G1 == 0 || k.G2 == 0)
    st_.meldungen.MeldeHinweis(weiter.Programm, weiter.Zeile, Katalog(38));
  Eckenergebnis e;
  const bool bogen1 = ecke::IstBogen(k.G1), bogen2 = ecke::IstBogen(k.G2);
  const int fehler = bogen1 ? (bogen2 ? EckeBogenBogen(k, e) : EckeBogenGerade(k, e))
                            : (bogen2 ? EckeGeradeBogen(k, e) : EckeGeradeGerade(k, e));
  if (fehler != 0) {
    b.LaufFehlerAm(r, Katalog(fehler));
    return;
  }
  akt.Koord[1] = e.T1.x;
  akt.Koord[2] = e.T1.y;
  akt.Koord[3] = e.T1.z;
  r.Art = 'G';
  r.Nummer = e.Nummer;
  r.Koord[1] = e.T2.x;
  r.Koord[2] = e.T2.y;
  r.Koord[3] = e.T2.z;
  if (e.Nummer != 1) {
    r.Koord[4] = e.M.x;
    r.Koord[5] = e.M.y;
  }
}

}  // namespace tessaro
