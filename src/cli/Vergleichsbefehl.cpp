/*
 * The sample is loaded and simulated first, then prepared with the tolerance, and then the
 * learner's voxel field takes the sample's place. The learner then runs on the same layout. The
 * comparison is made only when both blanks match and the learner's run did not fail. The outcome
 * is printed, and a picture is written when one was asked for.
 */
#include "Vergleichsbefehl.h"

#include <iostream>

#include "Endestatus.h"
#include "Musterloesung.h"
#include "Vergleichsausgabe.h"
#include "Zieldatei.h"

namespace tessaro {

namespace {

void Ausgeben(const Vergleichsauftrag& a, const std::string& json, const std::string& text) {
  std::cout << (a.json ? "{" + json + "}\n" : text);
}

}  // namespace

int VergleichAusfuehren(const Vergleichsauftrag& a) {
  Musterloesung muster;
  Teillauf lern;
  std::string fehler;
  // The picture target is checked before either long run, so a bad path fails early.
  if (!muster.Laden(a.muster, a.nichtStreng, fehler) ||
      !TeilLaden(a.dateien, a.nichtStreng, lern, fehler) || !ZielPruefen(a.bild.png, fehler)) {
    std::cerr << fehler << "\n";
    return Bedienfehler;
  }
  // Both parts on one grid: the sample's blank at the sample's size.
  const Fensterlayout layout = LayoutFuer(a.groesse.value_or(muster.Setup().SimFenster));
  // A failed sample run is printed as the result and counts as a usage error, not a program error.
  if (!muster.Simulieren(layout, a.satzGrenze)) {
    const Ergebnis e = muster.Ausgang();
    Ausgeben(a, ErgebnisJsonFelder(e), ErgebnisKlartext(e));
    return Bedienfehler;
  }
  muster.Vorbereiten(a.toleranzMm);
  // The learner's part takes the place of the sample's: one field at a time.
  muster.FeldFreigeben(&lern.st->voxelfeld);

  Vergleichsausgang v{{}, false, muster.ToleranzMm(), muster.Bearbeitungszeit(), muster.Zeittext()};
  v.rohteilWeichtAb = !GleichesRohteil(TeilEinrichtung(lern).rohteil, muster.Setup().rohteil);
  if (!v.rohteilWeichtAb) {
    TeilSimulieren(lern, layout, a.satzGrenze);
    if (!lern.ergebnis) {
      std::cerr << "Lauf wurde nicht gestartet.\n";
      return InternerFehler;
    }
    if (!lern.Fehlgeschlagen()) {
      v.vergleich = muster.Vergleichen(*lern.st, *lern.st);
      // A comparison that yields nothing is reported as a differing blank.
      v.rohteilWeichtAb = !v.vergleich;
    }
  }
  const Ergebnis lauf = lern.ergebnis.value_or(Ergebnis{});
  Ausgeben(a, VergleichJsonFelder(v, lauf), VergleichKlartext(v, lauf));
  if (v.vergleich && !a.bild.png.empty() && !BildSchreiben(*lern.st, a.bild, fehler)) {
    std::cerr << fehler << "\n";
    return Bedienfehler;
  }
  return VergleichExitcode(v);
}

}  // namespace tessaro
