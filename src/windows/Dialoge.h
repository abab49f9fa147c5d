#pragma once
// Everything the windows ask of the person or let them hear goes through this
// layer: message boxes, file dialogs, sounds and waits. The application uses the
// Qt form; tests put in scripted answers and record what was shown.

#include <QString>
#include <vector>

#include "controller/Bedienung.h"

class QFont;
class QPrinter;

namespace tessaro {

enum class Dialogart { Schlicht, Frage, Warnung, Fehler, Bestaetigung };

class Dialoge {
 public:
  virtual ~Dialoge() = default;

  // A message box with the given buttons; the answer of the button pressed,
  // Antwort::Geschlossen when the box was closed otherwise.
  virtual Antwort Frage(Dialogart art, const QString& titel, const QString& text,
                        const std::vector<Knopf>& knoepfe) = 0;
  // A message box with one OK button.
  virtual void Meldung(Dialogart art, const QString& titel, const QString& text) = 0;
  // File dialogs; an empty name when cancelled. Filters in the form
  // "Beschreibung (*.NC5)|*.NC5|…".
  virtual QString DateiOeffnen(const QString& titel, const QString& filter,
                               const QString& ordner) = 0;
  virtual QString DateiSpeichern(const QString& titel, const QString& filter, const QString& ordner,
                                 const QString& name) = 0;

  // The print dialog: chooses and sets up `drucker`; false when cancelled.
  virtual bool DruckerWaehlen(QPrinter& drucker) = 0;
  // The font dialog, starting from `schrift`; false when cancelled.
  virtual bool SchriftWaehlen(QFont& schrift) = 0;

  virtual void Piep() = 0;
  // Starts a sound by its name, e.g. "Sounds\\Oh_oh1.wav"; never waits for it.
  virtual void Klang(const QString& name) = 0;
  // Lets the given time pass while the windows keep painting.
  virtual void Warten(int millisekunden) = 0;
};

}  // namespace tessaro
