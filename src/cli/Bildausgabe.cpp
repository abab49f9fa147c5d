/*
 * Reads and checks the picture options of the command line, then draws the finished part after a
 * run. BildoptionLesen fills a Bildwunsch one option at a time, and BildwunschPruefen checks the
 * combination once all options are read. BildZeichnen turns the view and the section in
 * millimetres into a voxel layer for the picture builder of the Steuerung, then composes the
 * image. BildSchreiben adds the PNG file.
 */
#include "Bildausgabe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "PngDatei.h"
#include "controller/Steuerung.h"
#include "controller/Zahlwandlung.h"

namespace tessaro {

namespace {
// Each name's index is cast to Ansicht, so this order must match the order of the enum.
constexpr std::array<const char*, 5> Namen = {"oblique", "below", "top", "front", "side"};

bool MitSchnitt(Ansicht a) {
  return a == Ansicht::Oben || a == Ansicht::Vorn || a == Ansicht::Seite;
}

// The voxel axis a section of the view runs across: x for the side, y for the front, z for the top.
int Schnittachse(Ansicht a) {
  return a == Ansicht::Seite ? 0 : a == Ansicht::Vorn ? 1 : 2;
}
}  // namespace

bool BildoptionLesen(const std::string& option, const std::string& wert, Bildwunsch& w,
                     std::string& fehler) {
  if (option == "--png") {
    w.png = wert;
    return true;
  }
  if (option == "--view") {
    for (std::size_t i = 0; i < Namen.size(); ++i)
      if (wert == Namen[i]) {
        w.ansicht = static_cast<Ansicht>(i);
        return true;
      }
    fehler = "--view braucht oblique, below, top, front oder side.";
    return false;
  }
  // Any other option is taken as --section. A comma becomes a point, so "12,5" reads as 12.5.
  std::string t = wert;
  std::replace(t.begin(), t.end(), ',', '.');
  double mm = 0;
  const auto r = GleitzahlLesen(t.data(), t.data() + t.size(), mm);
  // Trailing text, infinity and NaN are all refused.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(mm)) {
    fehler = "--section braucht eine Zahl (mm).";
    return false;
  }
  w.schnitt = mm;
  w.schnittText = wert;
  return true;
}

bool BildwunschPruefen(const Bildwunsch& w, std::string& fehler) {
  if (w.png.empty()) {
    if (w.ansicht || w.schnitt) fehler = "--view und --section brauchen --png DATEI.";
    // The result is taken from fehler, so a fehler that was already set on entry makes this false.
    return fehler.empty();
  }
  if (w.schnitt && !(w.ansicht && MitSchnitt(*w.ansicht))) {
    fehler = "--section braucht --view top, front oder side.";
    return false;
  }
  return true;
}

bool BildZeichnen(Steuerung& st, const Bildwunsch& w, Pixelpuffer& bild, std::string& fehler) {
  const Voxelfeld& f = st.voxelfeld;
  if (!st.bilder.Bereit()) {
    fehler = "Kein Bild: es wurde kein Rohteil gebaut.";
    return false;
  }
  Bildaufbau& b = st.bilder;
  const Ansicht ansicht = w.ansicht.value_or(Ansicht::Schraeg);
  if (w.schnitt) {
    const int achse = Schnittachse(ansicht);
    const int max = achse == 0 ? f.MaxX : achse == 1 ? f.MaxY : f.MaxZ;
    // The part's thickness along the axis in whole millimetres. For example, MaxZ 199 at 4 pixels
    // per mm gives 200 / 4 = 50 mm.
    const double dicke = std::round((max + 1) / f.PixelProMm);
    if (!(*w.schnitt >= 0 && *w.schnitt <= dicke)) {
      fehler = "--section " + w.schnittText + ": die Ebene liegt außerhalb des Werkstücks (0 bis " +
               std::to_string(static_cast<long>(dicke)) + " mm).";
      return false;
    }
    // The plane becomes a voxel layer held within 1..max; for example, 12.5 mm at 4 per mm is
    // layer 50. The top view counts the layer from the bottom as v - 1, while front and side count
    // it from the far end as max - v.
    const int v = std::clamp(static_cast<int>(std::nearbyint(*w.schnitt * f.PixelProMm)), 1, max);
    b.ZeigeAnsicht(ansicht, achse == 2 ? v - 1 : max - v);
  } else if (ansicht != Ansicht::Schraeg) {
    b.ZeigeAnsicht(ansicht);
  }
  b.Zusammensetzen(bild);
  return true;
}

bool BildSchreiben(Steuerung& st, const Bildwunsch& w, std::string& fehler) {
  Pixelpuffer bild;
  return BildZeichnen(st, w, bild, fehler) && PngSchreiben(bild, w.png, fehler);
}

}  // namespace tessaro
