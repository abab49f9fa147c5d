/*
 * Each output chooses among three cases in the same order. A differing blank comes first; next,
 * with no comparison, the learner's failed run is reported with its own result; otherwise a
 * verdict is given with its volumes, the tolerance and both machining times.
 */
#include "Vergleichsausgabe.h"

#include "Ausgabe.h"
#include "Endestatus.h"

namespace tessaro {

std::string VergleichJsonFelder(const Vergleichsausgang& a, const Ergebnis& lauf) {
  if (a.rohteilWeichtAb) return "\"result\": \"error\", \"message\": " + JsonText(RohteilWeichtAb);
  if (!a.vergleich) {
    // The run's own object, as simulate gives it: the class report's "collision" is an error there.
    Ergebnis e = lauf;
    if (e.art == "collision") e.art = "error";
    return ErgebnisJsonFelder(e);
  }
  const Teilevergleich& v = *a.vergleich;
  // Only an equal verdict reports "ok", and every other verdict reports "deviation". A missing
  // learner time is written as 0 minutes.
  return std::string("\"result\": ") + (v.urteil == Urteil::Gleich ? "\"ok\"" : "\"deviation\"") +
         ", \"verdict\": " + JsonText(UrteilName(v.urteil)) +
         ", \"overcut_mm3\": " + JsonZahl(v.zuvielMm3) +
         ", \"material_left_mm3\": " + JsonZahl(v.restMm3) +
         ", \"tolerance_mm\": " + JsonZahl(a.toleranzMm) +
         ", \"machining_time_min\": " + JsonZahl(lauf.zeit.value_or(0)) +
         ", \"reference_machining_time_min\": " + JsonZahl(a.musterZeit) +
         ", \"message\": " + JsonText(Vergleichstext(v));
}

std::string VergleichKlartext(const Vergleichsausgang& a, const Ergebnis& lauf) {
  if (a.rohteilWeichtAb) return std::string(RohteilWeichtAb) + "\n";
  if (!a.vergleich) return ErgebnisKlartext(lauf);
  return Vergleichstext(*a.vergleich) + "\nBearbeitungszeit: " + lauf.zeittext +
         "\nBearbeitungszeit der Musterlösung: " + a.musterZeittext + "\n";
}

int VergleichExitcode(const Vergleichsausgang& a) {
  // Every outcome without a comparison, including a differing blank, gives the program-error code.
  return a.vergleich && a.vergleich->urteil == Urteil::Gleich ? Ok : ProgrammFehler;
}

}  // namespace tessaro
