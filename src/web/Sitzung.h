#pragma once
// The controller for the page: the open programs, the check, the element
// list and the simulation as tessaro5-cli gives them, and the run of the
// simulation window in slices with its buttons and keys, status and pictures.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Bildausschnitt.h"
#include "Webbedienung.h"
#include "cli/Befehlslauf.h"
#include "controller/Steuerung.h"

namespace tessaro {

// What the page's buttons and keys ask of a run (the simulation window's handlers).
enum class Bedienaktion {
  Leertaste,       // pause / continue
  Enter,           // continue, release the next block, or back after the end
  Esc,             // abort, or end an M0 stop
  M0Aufheben,      // "aufheben"
  Einzelsatz,      // wert 1: single block ("E"), 0: continuous ("F")
  Freigabe,        // wert 1: release the next block ("W", F8), 0: hold it ("H")
  Schieber,        // the speed slider to position `wert`
  SchieberBereich  // the slider's range in pixels (the window's panel width minus the slider)
};

class Sitzung {
 public:
  Sitzung();

  void ProgrammeLeeren();
  // The next open program (the first is the main program) from the bytes of its file.
  void ProgrammHinzufuegen(const std::string& name, const std::string& bytes);

  // check or simulate: the JSON object of tessaro5-cli --json, a simulation's
  // with the status fields ("status"); elements: one JSON line per element,
  // then that object. A run in the window refuses them.
  const std::string& Befehl(const Laufauftrag& a);

  // The run of the simulation window: builds the blank; the JSON object
  // {"gestartet": true} or {"gestartet": false, "ergebnis": {...}}.
  const std::string& LaufBeginnen(const Laufauftrag& a);
  // The run itself, called once by the page after LaufBeginnen; it comes back
  // at the end of each slice and is woken for the next one (asyncify).
  void Lauf();
  void ScheibeBeginnen(double ms, std::int64_t schritte) { ui_.ScheibeBeginnen(ms, schritte); }
  bool Laeuft() const { return laeuft_; }
  // {"laeuft": b, "status": {...}, "klaenge": [...], "schieber": p, "bereich": r,
  //  "ergebnis": {...} once the run has ended}. The sounds are handed out once.
  const std::string& Zustand();
  void Bedienen(Bedienaktion aktion, int wert);

  // The drawing area as the window shows it now, only the part changed since the last call.
  const Bildausschnitt& Laufbild();
  // A view after the run as tessaro5-cli simulate --view/--section draws it
  // ("oblique" after another view: as its button, without the tool); nullptr
  // with a message in Meldung() when the view or section is unusable.
  const Bildausschnitt* Ansichtsbild(const std::string& ansicht, const std::string& schnitt);
  const std::string& Meldung() const { return meldung_; }

 private:
  void NeueSteuerung();
  std::string ErgebnisJson(const std::optional<Ergebnis>& e, bool mitStatus) const;

  Webbedienung ui_;
  std::unique_ptr<Steuerung> st_;
  std::string antwort_, meldung_;
  bool laeuft_ = false;
  std::optional<Ergebnis> ende_;
  Bildwechsel wechsel_;
  Bildausschnitt bild_;
};

}  // namespace tessaro
