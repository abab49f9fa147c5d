/*
 * Test helpers that put a small blank and a tool into a Lauf's controller state, then drive the
 * simulation in one of two ways. Simulieren runs the whole program in one call. Beginnen,
 * Ausfuehren and Beenden must be called in that order, and each Ausfuehren appends one element to
 * the simulation queue and executes it at once. Both paths turn the run's outcome "nichts" into
 * "ok". Material counts filled voxels and V turns millimetres into voxel indices, so a caller can
 * check what was cut away.
 */
#include "Simulationsprobe.h"

#include <cmath>

#include "cli/Elementlauf.h"

namespace tessaro::test {

void SetzeWerkzeug(Lauf& l, int nummer, int typ, const std::string& durchmesser,
                   const std::string& zaehne) {
  auto& t = l.st->einrichtung.Werkzeugtabelle;
  // Grows the table so that index nummer exists. For example, nummer 5 on a 3-row table resizes it
  // to 6 rows, and rows 3 and 4 stay default-constructed.
  if (static_cast<int>(t.size()) <= nummer) t.resize(nummer + 1);
  // The row has 13 columns. Only number, type, diameter and teeth come from the arguments; the
  // other 9 are fixed values.
  t[nummer] = {std::to_string(nummer),
               std::to_string(typ),
               "2,5",
               "0,6",
               "Test",
               durchmesser,
               "50",
               "",
               "",
               zaehne,
               "",
               "",
               ""};
}

void KleinesTeil(Lauf& l) {
  l.st->einrichtung.rohteil = {0, "40", "30", "20", {}, false};
  SetzeWerkzeug(l, 5, 3, "6");
}

Simulationsprobe::Simulationsprobe(std::vector<std::string> programm) : lauf(std::move(programm)) {
  // The window layout is set at construction, so the blank is built for the same "winzig" size
  // that Simulieren passes on.
  lauf.st->werkstueck.SetzeFenster(LayoutFuer(Fenstergroesse::Winzig));
}

std::string Simulationsprobe::Simulieren() {
  tessaro::Simulieren(st(), StandardSatzGrenze, Fenstergroesse::Winzig);
  const std::string e = lauf.Ergebnis();
  // Any result other than "nichts" is passed on verbatim.
  return e == "nichts" ? "ok" : e;
}

void Simulationsprobe::Beginnen() {
  Steuerung& s = st();
  s.pruefung.StartPruefen();
  s.pruefung.PHASESimulation_Ein();
  s.werkstueck.BaueWerkstueck();
  s.simulation.SimStart();
}

void Simulationsprobe::Ausfuehren(const TMaschinenElement& e) {
  st().bahn.Simulationsschlange.Anhaengen(e);
  st().simulation.ElementAusfuehren();
}

std::string Simulationsprobe::Beenden() {
  st().simulation.SimEnde();
  const std::string e = lauf.Ergebnis();
  return e == "nichts" ? "ok" : e;
}

long Simulationsprobe::Material() const {
  const Voxelfeld& f = lauf.st->voxelfeld;
  long n = 0;
  // The grid is indexed from 1 up to and including each Max. A voxel counts as material when its
  // layer-0 byte is nonzero.
  for (int x = 1; x <= f.MaxX; ++x)
    for (int y = 1; y <= f.MaxY; ++y)
      for (int z = 1; z <= f.MaxZ; ++z) n += f.LiesVoxelByte(x, y, z, 0) != 0;
  return n;
}

int Simulationsprobe::V(double mm) const {
  // Rounds to the nearest voxel. For example, with PixelProMm 2, 12.3 mm gives 24.6, which becomes
  // 25.
  return static_cast<int>(std::nearbyint(lauf.st->voxelfeld.PixelProMm * mm));
}

TMaschinenElement Bewegung(int nummer, std::array<double, 3> ziel, int achsen, double at,
                           double bt) {
  TMaschinenElement e;
  e.Programm = 0;
  e.Art = 'G';
  e.Nummer = nummer;
  e.Achsen = achsen;
  // Koord slots 1 to 3 take x, y and z, and slot 0 is left alone. Slots 6 and 7 carry at and bt,
  // and every slot written is mirrored into WkstKoord.
  for (int i = 0; i < 3; ++i) e.Koord[i + 1] = e.WkstKoord[i + 1] = ziel[i];
  e.Koord[6] = e.WkstKoord[6] = at;
  e.Koord[7] = e.WkstKoord[7] = bt;
  return e;
}

// Sets only program, kind, number and value; every other field keeps its default.
TMaschinenElement Element(char art, int nummer, double wert) {
  TMaschinenElement e;
  e.Programm = 0;
  e.Art = art;
  e.Nummer = nummer;
  e.Wert = wert;
  return e;
}

}  // namespace tessaro::test
