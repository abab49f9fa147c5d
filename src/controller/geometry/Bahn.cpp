/*
 * Moves path elements through the queues of a run. ElementAusgeben turns AktElement into an
 * emitted element in Satzschlange, applying mirroring and scaling. NaechstesElement moves the head
 * into Konturschlange and interprets blocks while Satzschlange is empty. Vorauslesen completes
 * motion contours and hands each element to Korrekturschlange. Uebergeben then transforms that
 * head into a machine element in Simulationsschlange. Zielwerte and alteWegKoor carry the modal
 * target and the last positions from block to block.
 */
#include "Bahn.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

void Bahn::Zuruecksetzen() {
  Zielwerte = {0.0, 0.09, 0.09, 0.09, 0.0, 0.0};
  alteWegKoor = T_alteWegKoor{};
  // alteWegKoor is seeded with the start target, so the first motion already has a start point.
  alteWegKoor.Aktualisiere(Zielwerte[1], Zielwerte[2], Zielwerte[3]);
  AbsolutModus = true;
  SpiegelX = SpiegelY = false;
  MassstabAktiv = false;
  Massstab = 1.0;
  MassstabEbene = 1;
  LaengenKorrektur = 0.0;
  G60Radius = 0.0;
  WinkelZaehler = 0;
  for (int i = 1; i <= 3; ++i) LetzterKonturpunkt[i] = Zielwerte[i];
  satzZaehler_ = 0;
}

void Bahn::SchlangenLeeren() {
  Satzschlange.Leeren();
  Konturschlange.Leeren();
  ProgEnde = false;
  Korrekturschlange.Leeren();
  Simulationsschlange.Leeren();
  st_.nullpunkte.LetzterPunkt = {};
}

void Bahn::ZielwerteAnheben() {
  Zielwerte[1] += 0.0003;
  Zielwerte[2] += 0.0003;
  alteWegKoor.Aktualisiere(Zielwerte[1], Zielwerte[2], Zielwerte[3]);
}

void Bahn::ElementAusgeben() {
  TBahnElement e = AktElement;
  // An Achsen value above 10 is a preset mask offset by 100, so 103 gives X and Y. Otherwise, for
  // G0..G3, the mask counts axes that moved more than 0.1 against alteWegKoor.Akt. Example: moves
  // of X 5, Y 0.05 and Z 1 give 1 + 4 = 5.
  if (AktElement.Achsen > 10) {
    e.Achsen = AktElement.Achsen - 100;
  } else {
    AktElement.Achsen = 0;
    if (e.Art == 'G' && e.Nummer < 4) {
      const auto& akt = alteWegKoor.Akt;
      int maske = 0;
      if (std::fabs(e.Koord[1] - akt[1]) > 0.1) maske += 1;
      if (std::fabs(e.Koord[2] - akt[2]) > 0.1) maske += 2;
      if (std::fabs(e.Koord[3] - akt[3]) > 0.1) maske += 4;
      e.Achsen = maske;
    } else {
      e.Achsen = 0;
    }
  }
  e.Programm = st_.speicher.AktProgramm();
  e.Zeile = st_.speicher.AktZeile();
  if (e.Art == 'G' && e.Nummer < 5) {
    if (SpiegelX) {
      e.Koord[1] = -e.Koord[1];
      e.Koord[4] = -e.Koord[4];
    }
    if (SpiegelY) {
      e.Koord[2] = -e.Koord[2];
      e.Koord[5] = -e.Koord[5];
    }
    // Mirroring exactly one axis reverses the arc direction: 5 − Nummer swaps G2 and G3.
    if (SpiegelX != SpiegelY && (e.Nummer == 2 || e.Nummer == 3)) e.Nummer = 5 - e.Nummer;
    if (MassstabAktiv) {
      // MassstabEbene 1 scales X, Y, Z and the centre, 2 scales only the plane, and 3 or above
      // scales only Z.
      if (MassstabEbene < 3)
        for (int i : {1, 2, 4, 5}) e.Koord[i] *= Massstab;
      if (MassstabEbene != 2) e.Koord[3] *= Massstab;
    }
  }
  if (e.Art == 'R' && MassstabAktiv && MassstabEbene < 3) e.Wert *= Massstab;
  for (int i = 1; i <= 3; ++i) LetzterAusgegebenerPunkt[i] = e.Koord[i];
  Satzschlange.Anhaengen(e);
}

bool Bahn::NaechstesElement() {
  if (Satzschlange.Leer()) {
    if (ProgEnde || st_.meldungen.SatzFehlerGesetzt()) return false;
    // One block may emit nothing (a skipped call): ask until it does or stops.
    while (Satzschlange.Leer()) {
      // satzZaehler_ is reset only in Zuruecksetzen, so the limit counts interpreter calls over
      // the whole run.
      if (SatzGrenze > 0 && ++satzZaehler_ > SatzGrenze) {
        // As ESC would: at the element being executed; after a jump the
        // interpreter's own position names no line.
        st_.meldungen.MeldeLaufFehler(Katalog(53));
        return false;
      }
      // This stops only when the interpreter fails and has emitted nothing. An element emitted
      // before the failure still ends the loop normally.
      if (!st_.interpreter.SatzInterpretieren() && Satzschlange.Leer()) return false;
      if (st_.meldungen.SatzFehlerGesetzt()) return false;
    }
  }
  Konturschlange.Anhaengen(Satzschlange.Kopf());
  Satzschlange.KopfEntfernen();
  return true;
}

bool Bahn::Vorauslesen() {
  if (Konturschlange.Leer() && !NaechstesElement()) return false;
  if (Konturschlange.Kopf().Art == 'G' && Konturschlange.Kopf().Nummer < 4) {
    // Completing the contour may rewrite the head, so k is read only afterwards.
    st_.kontur.KonturVervollstaendigen();
    if (st_.meldungen.LaufFehlerGesetzt()) return false;
  }
  const TBahnElement& k = Konturschlange.Kopf();
  // Only motions move the contour on; swivel elements carry angles there.
  if (k.Art == 'G' && k.Nummer < 4) {
    for (int i = 1; i <= 3; ++i) LetzterKonturpunkt[i] = k.Koord[i];
  }
  Korrekturschlange.Anhaengen(k);
  Konturschlange.KopfEntfernen();
  return true;
}

void Bahn::Uebergeben(bool entfernen) {
  const TBahnElement& k = Korrekturschlange.Kopf();
  TMaschinenElement m;
  // On a failed transformation, the error is located at the element's block and the head stays in
  // the queue.
  if (!st_.nullpunkte.Transformieren(k, m)) {
    LaufFehlerAm(k, NichtBerechenbar);
    return;
  }
  Simulationsschlange.Anhaengen(m);
  if (entfernen) Korrekturschlange.KopfEntfernen();
}

void Bahn::LaufFehlerAm(const TBahnElement& e, std::string_view text) {
  st_.meldungen.SetzeLaufOrt(e.Programm, e.Zeile);
  st_.meldungen.MeldeLaufFehler(text);
}

}  // namespace tessaro
