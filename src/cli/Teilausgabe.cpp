/*
 * Both outputs first check that a blank exists and, if so, run the full redraw, so that loose
 * voxels are gone before the volume is read or the mesh is written.
 */
#include "Teilausgabe.h"

#include "Laufergebnis.h"
#include "controller/Steuerung.h"
#include "files/StlDatei.h"

namespace tessaro {

namespace {
bool Fertigteil(Steuerung& st) {
  if (!st.bilder.Bereit()) return false;
  st.bilder.Aktualisieren();
  return true;
}
}  // namespace

void VolumenEintragen(Steuerung& st, Ergebnis& e) {
  if (Fertigteil(st)) e.volumen = st.werkstueck.Volumen();
}

bool TeilSchreiben(Steuerung& st, const std::string& pfad, std::string& fehler) {
  if (!Fertigteil(st)) {
    fehler = "Kein Teil: es wurde kein Rohteil gebaut.";
    return false;
  }
  return StlSchreiben(st.werkstueck.Netz(false), pfad, fehler);
}

}  // namespace tessaro
