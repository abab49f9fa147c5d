#pragma once
// Context help: every window carries the number of its help topic, F1 opens
// the topic of the window that has the focus in the help window.

#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

class QPushButton;
class QWidget;

namespace tessaro {

class Steuerung;
class THilfeFenster;

namespace HilfeThema {
constexpr int Uebersicht = 100;
constexpr int Hauptfenster = 102;
constexpr int NeuesProgramm = 104;
constexpr int Speichern = 106;
constexpr int Oeffnen = 108;
constexpr int Werkstueck = 113;
constexpr int Extras = 115;
constexpr int Nummerieren = 116;  // the numbering panel
constexpr int Editor = 118;
constexpr int Simulation = 120;
constexpr int DreiD = 121;  // the 3D view of the finished part
constexpr int Stl = 123;    // saving the part as STL
constexpr int Info = 122;
constexpr int Befehle = 124;
constexpr int Suchen = 126;     // the search box
constexpr int Parameter = 128;  // parameter list and watched parameter
constexpr int Vergleich = 130;  // the comparison with the sample solution
constexpr int Nullpunkte = 132;
// Pages of the G words, the catalogue messages; the M words lie at 2000 + n.
constexpr int GBefehl(int n) {
  return 1000 + n;
}
constexpr int Meldung(int n) {
  return 3000 + n;
}
}  // namespace HilfeThema

// Gives `fenster` (and whatever lies in it without a topic of its own) the
// help topic `thema`; F1 there opens it.
void HilfeAnbinden(QWidget* fenster, int thema);

// Asks for the help of `w` as F1 there does.
void HilfeAnfordern(QWidget* w);

// A "Hilfe" button (BitBHilfe) for a dialog: opens the dialog's topic.
QPushButton* HilfeKnopf(QWidget* dialog);

// The topic of an editor line: 1000 + n for its G word Gn, the command
// overview when it has none or its G value is no whole number.
int EditorZeilenThema(Steuerung& st, std::string zeile);

// The help connection of the main window: opens the help window at a topic,
// and answers F1 in every window of the application with the topic of the
// widget that has the focus.
class THilfe : public QObject {
  Q_OBJECT
 public:
  THilfe(Steuerung& st, QString ordner, QObject* parent = nullptr);
  ~THilfe() override;

  const QString& Ordner() const { return ordner_; }
  // ZeigeHilfe: the help window at topic `thema`, created at its first use.
  void ZeigeHilfe(int thema);
  // FormHelp: the topic for the focus widget `w` (editor lines by their G word).
  int KontextThema(QWidget* w);
  THilfeFenster* Fenster() const;  // nullptr before the first help

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  Steuerung& st_;
  const QString ordner_;
  QPointer<THilfeFenster> fenster_;
};

}  // namespace tessaro
