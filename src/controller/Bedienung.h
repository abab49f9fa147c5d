#pragma once
// The controller's only way to the person in front of it. The GUI implements
// it with Qt; the CLI and the tests implement it headless with scripted answers.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

struct Simulationsstatus;

// What the person chose in a question dialog.
enum class Antwort { Ja, Nein, Abbrechen, Geschlossen };

// Which question is being asked, so headless front ends can answer by kind.
enum class FrageArt {
  Endlosschleife,       // syntax check: stop after many jumps?
  UnterprogrammSuchen,  // G22 number not open: search the file?
  Sonstige,
};

struct Knopf {
  std::string text;
  Antwort antwort;
};

// One report of an error channel or a warning, ready to be shown.
struct Bericht {
  std::string titel;       // dialog caption
  std::string dialogtext;  // the whole composed dialog text
  std::string meldung;     // the channel text alone (CR between two messages)
  int programm = -1;       // program index of the location, -1 without one
  int zeile = -1;          // 0-based line index of the location
  std::string zeilentext;  // the program line as it stands now
};

class Bedienung {
 public:
  virtual ~Bedienung() = default;

  // Program source: the open programs, read live.
  virtual int ProgrammAnzahl() const = 0;
  virtual int ZeilenAnzahl(int programm) const = 0;
  virtual std::string Zeile(int programm, int zeile) const = 0;
  virtual bool IstHauptprogramm(int programm) const = 0;
  virtual std::string UPNummer(int programm) const = 0;
  virtual int AktiverTab() const = 0;
  // Grows whenever the text of the program changes; lets the controller keep
  // what it found in a program (labels) until the text is edited.
  virtual std::uint64_t TextStand(int programm) const = 0;
  // The setup block held with the program (lines between the file markers).
  virtual std::vector<std::string> Einrichtblock(int programm) const = 0;
  virtual void SetzeEinrichtblock(int programm, const std::vector<std::string>& block) = 0;
  // Asks the person to open the file of subprogram `nummer`; may add a tab at the end.
  virtual void UnterprogrammOeffnen(const std::string& nummer) = 0;

  // Dialogs and sounds.
  virtual Antwort Frage(FrageArt art, const std::string& titel, const std::string& text,
                        const std::vector<Knopf>& knoepfe) = 0;
  virtual void Nachricht(const std::string& text) = 0;  // plain message box
  virtual void Fehlerdialog(const Bericht& bericht) = 0;
  virtual void Ergebnisdialog(const std::string& titel, const std::string& text) = 0;
  // Shows the warning panel and returns once the person has closed it.
  virtual void Warnpanel(const Bericht& bericht) = 0;
  virtual void Piep() = 0;
  virtual void Klang(const std::string& datei) = 0;  // e.g. "Sounds\\Oh_oh1.wav"

  // Called from long loops; the GUI rate-limits it.
  virtual void EreignisseVerarbeiten() = 0;
  // The run waits for the person (pause, single block, M0 stop, a slow
  // speed): handles events and gives the processor back for a moment.
  virtual void Warten();
  // Moves the editor of the program to the 1-based line and flashes it.
  virtual void FehlerZeileZeigen(int programm, int zeile1) = 0;
  virtual void ParameterGeaendert(int nummer, double wert) = 0;
  virtual void SimulationsfensterVerbergen() = 0;

  // The simulation display. Someone watching gets a paced run with redraws
  // and stops (pause, single block, M0) that wait for them; nobody watching
  // gets the run at full speed without pictures or waiting.
  virtual bool SimSichtbar() const = 0;
  // The picture of the workpiece and tool is due (`ganz`: the full redraw at the end).
  virtual void SimNeuzeichnen(bool ganz) = 0;
  // The status fields changed.
  virtual void SimAnzeige(const Simulationsstatus& status) = 0;
};

}  // namespace tessaro
