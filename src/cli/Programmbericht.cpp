/*
 * Produces one row of the class report for a main program. The program and its subprograms are
 * loaded, checked through the same handler as the GUI's check button, and only a check without
 * error is simulated while the tools used are collected. The outcome merges the check's warning
 * with the run's result, a failed run with a collision is marked as such, and the machining time
 * is added. Then the tools, subprogram paths and the slanted and top pictures are filled in, and
 * with a sample solution the finished part is compared last.
 */
#include "Programmbericht.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Bildausgabe.h"
#include "Elementlauf.h"
#include "Laden.h"
#include "Musterloesung.h"
#include "PngDatei.h"
#include "Programmquelle.h"
#include "Vorschaubild.h"
#include "controller/Steuerung.h"
#include "controller/simulation/Werkzeugtabelle.h"

namespace tessaro {

namespace {

Ergebnis Fehler(const std::string& meldung) {
  return {"error", meldung, {}, 0, {}, {}, {}, {}};
}

constexpr int Vorschaukante = 200;  // pixels

// The picture of a view and its small one, named after the stem; empty when
// they could not be written.
std::string Bild(Steuerung& st, const Berichtsauftrag& a, Ansicht ansicht, const char* name) {
  Bildwunsch w;
  w.ansicht = ansicht;
  // Example: stem "bilder/003_GUT" and name "oben" give "bilder/003_GUT_oben.png", relative to the
  // report folder.
  const std::string datei = a.bildstamm + "_" + name + ".png";
  const std::filesystem::path ordner(a.berichtsordner);
  Pixelpuffer bild;
  std::string fehler;
  // The picture, the full file and the small file are made in turn; the first failure stops the
  // rest, and its message is dropped.
  const bool geschrieben =
      BildZeichnen(st, w, bild, fehler) && PngSchreiben(bild, (ordner / datei).string(), fehler) &&
      PngSchreiben(Vorschau(bild, Vorschaukante), (ordner / Vorschaudatei(datei)).string(), fehler);
  return geschrieben ? datei : std::string();
}

// After the learner's own pictures, as the comparison puts material back into the part.
void Vergleichen(const Musterloesung& m, const Berichtsauftrag& a, Steuerung& st,
                 Berichtszeile& z) {
  Vergleichsausgang v{{}, false, m.ToleranzMm(), m.Bearbeitungszeit(), m.Zeittext()};
  // As compare, which looks at the blank before the run.
  v.rohteilWeichtAb = !GleichesRohteil(st.einrichtung.rohteil, m.Setup().rohteil);
  // Only a run that ended without error is compared.
  if (!v.rohteilWeichtAb && (z.ergebnis.art == "ok" || z.ergebnis.art == "warning")) {
    v.vergleich = m.Vergleichen(st, st);
    // A grid that does not match the sample's also counts as a deviating blank.
    v.rohteilWeichtAb = !v.vergleich;
    if (v.vergleich) z.bildVergleich = Bild(st, a, Ansicht::Oben, "vergleich");
  }
  z.vergleich = v;
}

}  // namespace

Berichtszeile ProgrammBerichten(const Berichtsauftrag& a) {
  Berichtszeile z;
  z.programm = a.programm;
  auto quelle = std::make_unique<Programmquelle>();
  std::string fehler;
  // A load failure gives an error row without check, run or pictures.
  if (!ProgrammeLaden({a.programm}, *quelle, fehler)) {
    z.ergebnis = Fehler(fehler);
    return z;
  }
  auto st = std::make_unique<Steuerung>(*quelle);
  st->StrengPALAus = a.nichtStreng;
  st->pruefung.SpeedBtn_SyntaxPrClick();
  // The check has been done, so its outcome is read as though it ran.
  const auto pruefung = ErgebnisLesen(*quelle, Laufart::Pruefung, true);
  if (!pruefung || pruefung->art == "error") {
    z.ergebnis = pruefung ? *pruefung : Fehler("Prüfung wurde nicht gestartet.");
    return z;
  }
  // The check's warning is cleared so that the run's outcome is not taken for that warning; it
  // comes back below through `pruefung` when the run ends ok.
  quelle->hinweis.reset();

  std::vector<int> werkzeuge;
  // Collects each tool number once, in the order of its first T element.
  st->simulation.beiElement = [&](const TMaschinenElement& e) {
    if (e.Art == 'T' && std::find(werkzeuge.begin(), werkzeuge.end(), e.Nummer) == werkzeuge.end())
      werkzeuge.push_back(e.Nummer);
  };
  const bool gelaufen = Simulieren(*st, StandardSatzGrenze, a.groesse);
  // The explicit size, or else the window size from the program's setup.
  z.groesse = a.groesse.value_or(st->einrichtung.SimFenster);
  const auto lauf = ErgebnisLesen(*quelle, Laufart::Simulation, gelaufen);
  if (!lauf)
    z.ergebnis = Fehler("Lauf wurde nicht gestartet.");
  else if (lauf->art == "ok" && pruefung->art == "warning")
    z.ergebnis = *pruefung;
  else
    z.ergebnis = *lauf;
  // A failed run whose controller saw a collision is reported as a collision.
  if (z.ergebnis.art == "error" && st->kollision.Kollidiert) z.ergebnis.art = "collision";
  ZeitEintragen(*st, z.ergebnis);

  for (const int n : werkzeuge) {
    const Werkzeugdaten w = LiesWerkzeug(st->einrichtung, n);
    z.werkzeuge.push_back({n, WerkzeugTypName(w.WkzTypIndex), w.Durchmesser});
  }
  // Index 0 is the main program; every later entry is a subprogram that was opened.
  for (int p = 1; p < quelle->ProgrammAnzahl(); ++p)
    z.unterprogramme.push_back(quelle->programme[p].pfad);
  // Pictures are only drawn when the controller's views are ready.
  if (st->bilder.Bereit()) {
    z.bildSchraeg = Bild(*st, a, Ansicht::Schraeg, "schraeg");
    z.bildOben = Bild(*st, a, Ansicht::Oben, "oben");
  }
  if (a.muster) Vergleichen(*a.muster, a, *st, z);
  return z;
}

}  // namespace tessaro
