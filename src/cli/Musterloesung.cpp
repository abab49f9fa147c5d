/*
 * Holds the run of the sample solution and the tolerance zones made from its finished part. The
 * calls go in order: Laden, Simulieren, Vorbereiten while the controller still exists, then
 * FeldFreigeben, after which Vergleichen works from the zones alone.
 */
#include "Musterloesung.h"

namespace tessaro {

const char* const MusterVorsatz = "Musterlösung: ";

bool Musterloesung::Laden(const std::string& pfad, bool nichtStreng, std::string& fehler) {
  // The sample is loaded as a single main program.
  if (!TeilLaden({pfad}, nichtStreng, lauf, fehler)) {
    fehler = MusterVorsatz + fehler;
    return false;
  }
  setup_ = TeilEinrichtung(lauf);
  return true;
}

bool Musterloesung::Simulieren(const Fensterlayout& layout, std::int64_t satzGrenze) {
  TeilSimulieren(lauf, layout, satzGrenze);
  return !lauf.Fehlgeschlagen();
}

Ergebnis Musterloesung::Ausgang() const {
  Ergebnis e =
      lauf.ergebnis.value_or(Ergebnis{"error", "Lauf wurde nicht gestartet.", {}, 0, {}, {}, {}, {}});
  // Only failures get the prefix; ok and warning messages stay as they are.
  if (e.art == "error") e.meldung = MusterVorsatz + e.meldung;
  return e;
}

double Musterloesung::Bearbeitungszeit() const {
  // Zero when the run never produced an outcome or the outcome has no time.
  return lauf.ergebnis ? lauf.ergebnis->zeit.value_or(0) : 0;
}

const std::string& Musterloesung::Zeittext() const {
  // A static empty string keeps the returned reference valid when there is no outcome.
  static const std::string leer;
  return lauf.ergebnis ? lauf.ergebnis->zeittext : leer;
}

void Musterloesung::Vorbereiten(double toleranzMm) {
  const Voxelfeld& f = lauf.st->voxelfeld;
  const int t = ToleranzVoxel(toleranzMm, f.PixelProMm);
  // The tolerance in force is whole voxels converted back to millimetres: with 10 voxels per mm, t
  // = 2 gives 0.2.
  toleranzMm_ = t / f.PixelProMm;
  zonen_.Anlegen(f, t);
}

void Musterloesung::FeldFreigeben(Voxelfeld* erbe) {
  // The voxel memory is handed over before the controller is destroyed, and only when there still
  // is one.
  if (erbe && lauf.st) erbe->SpeicherUebernehmen(lauf.st->voxelfeld);
  lauf.st.reset();
}

std::optional<Teilevergleich> Musterloesung::Vergleichen(Steuerung& lern, Steuerung& bild) const {
  // Both the learner's grid and the picture's grid must match the zones.
  if (!zonen_.PasstZu(lern.voxelfeld) || !zonen_.PasstZu(bild.voxelfeld)) return std::nullopt;
  // The learner's part as the window shows it after the run: the full redraw drops loose voxels.
  lern.bilder.Aktualisieren();
  const Teilevergleich v = TeileVergleichen(zonen_, lern.voxelfeld, bild.voxelfeld);
  bild.bilder.NachVergleich();
  return v;
}

}  // namespace tessaro
