/*
 * Sitzung keeps the page's state between calls: the programs in ui_, the controller st_, the last
 * answer and whether a window run is active. Befehl and LaufBeginnen each start on a fresh
 * controller. LaufBeginnen only builds the simulation; the page then calls Lauf once, which runs
 * slice by slice and stores its result in ende_ for Zustand to report. While laeuft_ is set, both
 * commands are refused. Answers and pictures live in antwort_ and bild_ and are overwritten by the
 * next call.
 */
#include "Sitzung.h"

#include "Statusjson.h"
#include "cli/Ausgabe.h"
#include "cli/Bildausgabe.h"
#include "cli/Elementausgabe.h"
#include "cli/Laden.h"

namespace tessaro {

namespace {
const char* const Belegt = "Eine Simulation läuft: erst beenden (ESC).";
}

// ui_ is declared before st_, so it is already constructed when the controller receives it.
Sitzung::Sitzung() : st_(std::make_unique<Steuerung>(ui_)) {}

void Sitzung::ProgrammeLeeren() {
  ui_.programme.clear();
}

// Every command on a fresh controller, as every tessaro5-cli is a fresh
// process: the result of a program never depends on what ran before it (the
// setup of a program without a setup block, the tool of a program without T).
void Sitzung::NeueSteuerung() {
  // Clearing the reports keeps an earlier command's messages out of this one's error text.
  // Vergessen makes the next Laufbild go out whole.
  st_ = std::make_unique<Steuerung>(ui_);
  ui_.BerichteLeeren();
  wechsel_.Vergessen();
}

void Sitzung::ProgrammHinzufuegen(const std::string& name, const std::string& bytes) {
  // The program added while the list is still empty is flagged as the main program.
  ui_.programme.push_back(ProgrammAusBytes(name, bytes, ui_.programme.empty()));
}

std::string Sitzung::ErgebnisJson(const std::optional<Ergebnis>& e, bool mitStatus) const {
  if (!e) {
    // Without a result, the latest message gives the reason; with none at all, a fixed text is
    // used.
    const std::string grund =
        ui_.nachrichten.empty() ? "Lauf wurde nicht gestartet." : ui_.nachrichten.back();
    return "{\"result\": \"error\", \"message\": " + JsonText(grund) + "}";
  }
  std::string j = "{" + ErgebnisJsonFelder(*e);
  if (mitStatus) j += ", \"status\": " + StatusJson(ui_.status);
  return j + "}";
}

const std::string& Sitzung::Befehl(const Laufauftrag& a) {
  if (laeuft_) {
    antwort_ = "{\"result\": \"error\", \"message\": " + JsonText(Belegt) + "}\n";
    return antwort_;
  }
  NeueSteuerung();
  antwort_.clear();
  const auto e = BefehlAusfuehren(*st_, ui_, a, [&](const TMaschinenElement& el) {
    // An element whose program index is out of range gets an empty path instead of indexing past
    // the list.
    const bool bekannt = el.Programm >= 0 && el.Programm < ui_.ProgrammAnzahl();
    antwort_ +=
        ElementJson(el, bekannt ? ui_.programme[el.Programm].pfad : std::string(), el.Zeile + 1);
    antwort_ += "\n";
  });
  // The status fields are added only for a simulation.
  antwort_ += ErgebnisJson(e, a.art == Laufart::Simulation) + "\n";
  return antwort_;
}

const std::string& Sitzung::LaufBeginnen(const Laufauftrag& a) {
  if (laeuft_) {
    antwort_ = "{\"gestartet\": false, \"ergebnis\": {\"result\": \"error\", \"message\": " +
               JsonText(Belegt) + "}}";
    return antwort_;
  }
  NeueSteuerung();
  // Dropping the old result keeps Zustand from reporting a previous run's ergebnis.
  ende_.reset();
  if (!SimulationAufbauen(*st_, a)) {
    antwort_ = "{\"gestartet\": false, \"ergebnis\": " +
               ErgebnisJson(LaufErgebnis(*st_, ui_, Laufart::Simulation, false, false), true) + "}";
    return antwort_;
  }
  laeuft_ = true;
  antwort_ = "{\"gestartet\": true}";
  return antwort_;
}

void Sitzung::Lauf() {
  if (!laeuft_) return;
  // With visibility on, EreignisseVerarbeiten and Warten hand control back to the page during the
  // run. Turning it off afterwards lets later commands run straight through.
  ui_.Scheibenweise(true);
  SimulationLaufen(*st_);
  ui_.Scheibenweise(false);
  // As simulate --json gives it, with the volumes of the part.
  ende_ = LaufErgebnis(*st_, ui_, Laufart::Simulation, true, true);
  // laeuft_ is cleared only after ende_ is set, so a Zustand showing laeuft false also carries the
  // result.
  laeuft_ = false;
}

const std::string& Sitzung::Zustand() {
  antwort_ = "{\"laeuft\": " + std::string(laeuft_ ? "true" : "false") +
             ", \"status\": " + StatusJson(ui_.status) + ", \"klaenge\": [";
  for (std::size_t i = 0; i < ui_.klaenge.size(); ++i)
    antwort_ += (i ? ", " : "") + JsonText(ui_.klaenge[i]);
  // The sounds are cleared once written, so each one is handed out a single time.
  ui_.klaenge.clear();
  antwort_ += "], \"schieber\": " + std::to_string(st_->tempo.Schieberposition) +
              ", \"bereich\": " + std::to_string(st_->tempo.SchieberBereich);
  if (!laeuft_ && ende_) antwort_ += ", \"ergebnis\": " + ErgebnisJson(ende_, false);
  antwort_ += "}";
  return antwort_;
}

void Sitzung::Bedienen(Bedienaktion aktion, int wert) {
  Simulationslauf& lauf = st_->simulation;
  switch (aktion) {
    case Bedienaktion::Leertaste:
      lauf.Leertaste();
      break;
    case Bedienaktion::Enter:
      lauf.EnterTaste();
      break;
    case Bedienaktion::Esc:
      lauf.EscTaste();
      break;
    case Bedienaktion::M0Aufheben:
      lauf.BitBtnM0Click();
      break;
    case Bedienaktion::Einzelsatz:
      lauf.EinzelsatzWaehlen(wert != 0);
      break;
    case Bedienaktion::Freigabe:
      lauf.EinzelFreigabe = wert != 0;
      break;
    case Bedienaktion::Schieber:
      st_->tempo.TempoAusSchieber(wert);
      break;
    case Bedienaktion::SchieberBereich:
      // A narrower panel pushes the slider back to its end, as the window's does.
      st_->tempo.SchieberBereich = wert;
      // With the slider at 300 and a new range of 250, the speed is set again from position 250.
      if (st_->tempo.Schieberposition > wert) st_->tempo.TempoAusSchieber(wert);
      break;
  }
}

const Bildausschnitt& Sitzung::Laufbild() {
  // Before the pictures are ready, an empty 0×0 picture goes out.
  if (st_->bilder.Bereit())
    wechsel_.Uebernehmen(st_->bilder, bild_);
  else
    bild_.Fuellen(Pixelpuffer(), 0, 0, 0, 0);
  return bild_;
}

const Bildausschnitt* Sitzung::Ansichtsbild(const std::string& ansicht,
                                            const std::string& schnitt) {
  meldung_.clear();
  Bildwunsch w;
  w.png = "-";  // checked as the command line checks it; nothing is written
  if ((!ansicht.empty() && !BildoptionLesen("--view", ansicht, w, meldung_)) ||
      (!schnitt.empty() && !BildoptionLesen("--section", schnitt, w, meldung_)) ||
      !BildwunschPruefen(w, meldung_))
    return nullptr;
  Bildaufbau& b = st_->bilder;
  // Oblique is switched to only when another view is shown and the pictures are ready.
  if (w.ansicht == Ansicht::Schraeg && b.GezeigteAnsicht() != Ansicht::Schraeg && b.Bereit())
    b.ZeigeAnsicht(Ansicht::Schraeg);
  Pixelpuffer p;
  if (!BildZeichnen(*st_, w, p, meldung_)) return nullptr;
  // bild_ now holds a different picture, so the next Laufbild must send the whole area.
  wechsel_.Vergessen();
  bild_.Fuellen(p, p.Breite(), p.Hoehe(), 0, 0);
  return &bild_;
}

}  // namespace tessaro
