/*
 * Builds cycle path elements by filling the path's shared current element and emitting it, and
 * holds the frame a cycle works in. A Zyklusrahmen takes its start point from the path targets
 * when it is constructed. Lesen then derives the top depth zT, the bottom depth zB and the retract
 * height W from the definition. Eilgang, Vorschub and Rueckzug emit Z moves at the start X, Y, and
 * Abschliessen checks what is left of the definition text.
 */
#include "Zyklusrahmen.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/geometry/Winkel.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace zyklus {

// Only Art, Nummer and Koord[1..3] are overwritten; other fields keep their previous values, which
// Bogen relies on for the arc centre.
void Bewegung(Bahn& b, int g, double x, double y, double z, bool merken) {
  TBahnElement& e = b.AktElement;
  e.Art = 'G';
  e.Nummer = g;
  e.Koord[1] = x;
  e.Koord[2] = y;
  e.Koord[3] = z;
  b.ElementAusgeben();
  if (merken) b.alteWegKoor.Aktualisiere(x, y, z);
}

void Bogen(Bahn& b, double x, double y, double z, double i, double j, int g) {
  b.AktElement.Koord[4] = i;
  b.AktElement.Koord[5] = j;
  Bewegung(b, g, x, y, z);
}

void Vorschubwert(Bahn& b, double f) {
  b.AktElement.Art = 'F';
  b.AktElement.Wert = f;
  b.ElementAusgeben();
}

void Verweilen(Bahn& b, double minuten) {
  b.AktElement.Art = 'G';
  b.AktElement.Nummer = 4;
  b.AktElement.Wert = minuten;
  b.ElementAusgeben();
}

double Bogenmass(double grad) {
  // Examples: -30 becomes 330, 725 loses 720 and becomes 5, and exactly 360 stays 360.
  if (grad < 0) grad += 360.0 * std::ceil(-grad / 360.0);
  if (grad > 360.0) grad -= 360.0 * std::ceil((grad - 360.0) / 360.0);
  return grad * Pi / 180.0;
}

void Marke(Bahn& b, int nummer) {
  b.AktElement.Art = 'G';
  b.AktElement.Nummer = nummer;
  b.ElementAusgeben();
}

}  // namespace zyklus

Zyklusrahmen::Zyklusrahmen(Steuerung& st, int g)
    : G(g),
      X0(st.bahn.Zielwerte[1]),
      Y0(st.bahn.Zielwerte[2]),
      Z0(st.bahn.Zielwerte[3]),
      W(Z0),
      st_(st) {}

void Zyklusrahmen::Lesen(Zyklusleser& p, bool bohrung) {
  p.Betrag("V", V);
  // The working depth starts the safety distance V below the start height.
  zT = Z0 - V;
  const char* wort = nullptr;
  // When several of these words are present, the last one in this order wins.
  for (const char* w : {"Z", "ZI", "ZA"})
    if (p.Da(w)) wort = w;
  double tiefe = zT;
  if (wort) {
    p.Pflicht(wort, tiefe);
    // An absolute depth is made relative to zT. Example: zT 9 with ZA-5 gives -14, so zB becomes
    // -5.
    if (wort[1] == 'A') tiefe -= zT;
    if (tiefe > 0) st_.zyklen.AnDefinitionMelden(Katalog(64));
  } else if (bohrung) {
    st_.zyklen.AnDefinitionMelden(Katalog(132));
  }
  // Without a depth word tiefe equals zT, so zB is 0 for any zT of at least 0.
  zB = zT - std::fabs(tiefe);
  p.Reell("W", W);
}

void Zyklusrahmen::Abschliessen() {
  std::string& text = st_.zyklen.ZyklusText;
  // A text of at most one character counts as empty.
  if (text.size() <= 1) return;
  Scanner& sc = st_.scanner;
  // M is listed twice so that two M words can be dropped.
  for (const char* w : {"M", "S", "F", "M"})
    if (sc.HatAdresse(w, text)) sc.WertNehmen(w, text);
  if (text.size() > 1) st_.zyklen.AnDefinitionMelden(text + Katalog(17));
}

bool Zyklusrahmen::Fehler() const { return st_.meldungen.SatzFehlerGesetzt(); }

void Zyklusrahmen::Achsen(int code) { st_.bahn.AktElement.Achsen = code; }

void Zyklusrahmen::Eilgang(double z) { zyklus::Bewegung(st_.bahn, 0, X0, Y0, z); }

void Zyklusrahmen::Vorschub(double z, bool merken) {
  zyklus::Bewegung(st_.bahn, 1, X0, Y0, z, merken);
}

void Zyklusrahmen::Rueckzug() {
  // The lift code holds only for the retract move; 0 is restored afterwards.
  Achsen(AchsenHeben);
  Eilgang(st_.zyklen.RueckzugAufStart ? Z0 : W);
  Achsen(0);
}

}  // namespace tessaro
