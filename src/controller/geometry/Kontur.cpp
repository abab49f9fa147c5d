/*
 * Turns the contour words of the current block into path elements or block text. RN and AS each
 * leave an element of their own, in that order. A G61 with AT is rewritten as an AS angle placed
 * before the block's other words. G62 and G63 succeed when target handling sets no block error.
 */
#include "Kontur.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

void Kontur::KonturWorte() {
  Scanner& sc = st_.scanner;
  Bahn& b = st_.bahn;
  std::string& satz = st_.interpreter.SatzText;
  if (sc.HatAdresse("RN", satz)) {
    b.AktElement.Art = 'R';
    b.AktElement.Wert = sc.ZahlWert(sc.WertNehmen("RN", satz));
    b.ElementAusgeben();
  }
  if (sc.HatAdresse("AS", satz)) {
    b.AktElement.Art = 'W';
    b.AktElement.Wert = sc.ZahlWert(sc.WertNehmen("AS", satz));
    b.ElementAusgeben();
  }
}

bool Kontur::G61() {
  Scanner& sc = st_.scanner;
  Bahn& b = st_.bahn;
  std::string& satz = st_.interpreter.SatzText;
  if (!sc.HatAdresse("AT", satz)) return true;
  const double at = sc.ZahlWert(sc.WertNehmen("AT", satz));
  const TBahnElement& vorher = b.Satzschlange.Ende();
  if (vorher.Art == 'G' && (vorher.Nummer == 2 || vorher.Nummer == 3)) {
    st_.meldungen.MeldeFehler(Katalog(56));
    return false;
  }
  // AT is measured from the reversed previous direction: a previous direction of 90 with AT 30
  // gives AS -60.
  const double as = b.alteWegKoor.Richtungswinkel() - 180.0 + at;
  // An O1/O2 choice of the G61 block is the H1/H2 of the length construction.
  if (const std::size_t o = sc.WortPosition("O", satz); o != std::string::npos) satz[o] = 'H';
  satz.insert(0, "AS" + WertText(as));
  return true;
}

bool Kontur::TangentialBogen() {
  st_.bahn.Zielbehandlung();
  return !st_.meldungen.SatzFehlerGesetzt();
}

}  // namespace tessaro
