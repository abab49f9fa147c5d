/*
 * Turns what the headless port recorded during a check or run into one outcome and prints it
 * either as JSON fields or as the plain lines of the GUI. ErgebnisLesen picks the outcome by
 * priority from the port's reports. LaufErgebnis then adds, for simulations only, the machining
 * time and optionally the part volumes from the controller.
 */
#include "Laufergebnis.h"

#include <cmath>

#include "Ausgabe.h"
#include "Programmquelle.h"
#include "Teilausgabe.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
// Volumes to a thousandth of a cubic millimetre: the voxels are far coarser,
// and the sums of their sizes should not print their rounding noise.
std::string Volumen(double mm3) {
  // Example: 12.34567 mm³ becomes 12345.67, rounds to 12346 and prints as 12.346.
  return JsonZahl(std::round(mm3 * 1000) / 1000);
}

Ergebnis MitOrt(const std::string& art, const Programmquelle& q, const Bericht& b) {
  Ergebnis e{art, b.meldung, {}, 0, {}, {}, {}, {}};
  if (b.programm >= 0 && b.programm < q.ProgrammAnzahl() && b.zeile >= 0) {
    e.datei = q.programme[b.programm].pfad;
    e.zeile = b.zeile + 1;
    e.quelltext = b.zeilentext;
  }
  return e;
}
}  // namespace

// The order is the priority: an error beats a warning, and a warning beats the check's success. A
// run that produced a warning therefore reports the warning even when it reached its end. It
// returns nullopt for a check without a result and for a run that did not happen.
std::optional<Ergebnis> ErgebnisLesen(const Programmquelle& q, Laufart art, bool gelaufen) {
  if (q.fehler) return MitOrt("error", q, *q.fehler);
  if (q.hinweis) return MitOrt("warning", q, *q.hinweis);
  if (art == Laufart::Pruefung && q.ergebnis)
    return Ergebnis{"ok", "Keine Syntaxfehler festgestellt!", {}, 0, {}, {}, {}, {}};
  // Stopped by the person (ESC, back to the editor): no dialog, and no success either.
  if (art != Laufart::Pruefung && gelaufen && q.status.Ende == Simulationsende::Abbruch)
    return Ergebnis{"error", Katalog(7), {}, 0, {}, {}, {}, {}};
  if (art != Laufart::Pruefung && gelaufen)
    return Ergebnis{"ok", "f e r t i g   !!", {}, 0, {}, {}, {}, {}};
  return std::nullopt;
}

std::string ErgebnisJsonFelder(const Ergebnis& e) {
  std::string j = "\"result\": " + JsonText(e.art) + ", \"message\": " + JsonText(e.meldung);
  // The file, line and source fields come together, and only when the outcome has a file.
  if (!e.datei.empty())
    j += ", \"file\": " + JsonText(e.datei) + ", \"line\": " + std::to_string(e.zeile) +
         ", \"source\": " + JsonText(e.quelltext);
  if (e.zeit) j += ", \"machining_time_min\": " + JsonZahl(*e.zeit);
  if (e.volumen)
    j += ", \"removed_volume_mm3\": " + Volumen(e.volumen->abgetragen) +
         ", \"part_volume_mm3\": " + Volumen(e.volumen->teil);
  return j;
}

std::string ErgebnisKlartext(const Ergebnis& e) {
  std::string t;
  // With a place, e.g. `prog.NC5:5: Hinweis: text`, followed by the program line itself on its own
  // line.
  if (e.datei.empty())
    t = Zeilenumbrueche(e.meldung) + "\n";
  else
    t = e.datei + ":" + std::to_string(e.zeile) + ": " + (e.art == "warning" ? "Hinweis: " : "") +
        Zeilenumbrueche(e.meldung) + "\n" + e.quelltext + "\n";
  if (e.zeit) t += "Bearbeitungszeit: " + e.zeittext + "\n";
  return t;
}

void ZeitEintragen(Steuerung& st, Ergebnis& e) {
  e.zeit = st.abtrag.Bearbeitungszeit;
  // The time text is read from the status data only after ZeigeZeit has filled it, so this call
  // must come first.
  st.status.ZeigeZeit();
  e.zeittext = st.status.daten.ZeitMin + " " + st.status.daten.ZeitS;
}

std::optional<Ergebnis> LaufErgebnis(Steuerung& st, const Programmquelle& q, Laufart art,
                                     bool gelaufen, bool mitVolumen) {
  auto e = ErgebnisLesen(q, art, gelaufen);
  // Error outcomes of a simulation also get the time and volumes; checks and element runs never
  // do.
  if (e && art == Laufart::Simulation) {
    ZeitEintragen(st, *e);
    if (mitVolumen) VolumenEintragen(st, *e);
  }
  return e;
}

}  // namespace tessaro
