#include "Musterloesung.h"

#include "controller/vergleich/Toleranzzonen.h"

namespace tessaro {

const char* const MusterVorsatz = "Musterlösung: ";

bool Musterloesung::Laden(const std::string& pfad, bool nichtStreng, std::string& fehler) {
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
      lauf.ergebnis.value_or(Ergebnis{"error", "Lauf wurde nicht gestartet.", {}, 0, {}, {}, {}});
  if (e.art == "error") e.meldung = MusterVorsatz + e.meldung;
  return e;
}

double Musterloesung::Bearbeitungszeit() const {
  return lauf.st->abtrag.Bearbeitungszeit;
}

const std::string& Musterloesung::Zeittext() const {
  static const std::string leer;
  return lauf.ergebnis ? lauf.ergebnis->zeittext : leer;
}

void Musterloesung::Vorbereiten(double toleranzMm) {
  Steuerung& st = *lauf.st;
  // The part as the window shows it after the run: the full redraw drops loose voxels.
  st.bilder.Aktualisieren();
  const Voxelfeld& f = st.voxelfeld;
  const int t = ToleranzVoxel(toleranzMm, f.PixelProMm);
  toleranzMm_ = t / f.PixelProMm;
  ToleranzzonenAnlegen(st.voxelfeld, t);
}

std::optional<Teilevergleich> Musterloesung::Vergleichen(Steuerung& lern, Steuerung& bild) const {
  if (!GleichesGitter(lauf.st->voxelfeld, lern.voxelfeld)) return std::nullopt;
  lern.bilder.Aktualisieren();
  const Teilevergleich v = TeileVergleichen(lauf.st->voxelfeld, lern.voxelfeld, bild.voxelfeld);
  bild.bilder.NachVergleich();
  return v;
}

}  // namespace tessaro
