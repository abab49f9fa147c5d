#pragma once
// A main window under test: its own folder, its own settings file and the
// scripted dialog layer. Commands are given through the window's actions.

#include <QByteArray>
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "Tessaro1.h"
#include "TestDialoge.h"

class QsciScintilla;
class QWidget;

namespace tessaro {

class TmyTabSheet;

// Sets what a test run needs before the application object exists.
void TestUmgebung();

// As a person does it: the mouse and the keys go through the window system,
// clicks to the window under them, keys to the window in front and there to
// whatever has the focus.
void Klicken(QWidget* w, QPoint stelle = {});  // the middle of w without a place
void Tippen(const QString& text);
void Taste(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier);

class Fensterprobe {
 public:
  Fensterprobe();
  ~Fensterprobe();

  TTessaro_Main& fenster() { return *fenster_; }
  TestDialoge dialoge;

  QString Pfad(const QString& name) const { return ordner_.filePath(name); }
  QString Einstellungsdatei() const { return Pfad("config/Tessaro5.tsr"); }
  QString Schreiben(const QString& name, const QByteArray& bytes) const;  // returns the path
  QByteArray Lesen(const QString& name) const;
  static QByteArray Testdaten(const QString& name);

  void Ausloesen(const char* aktion);
  QAction* Aktion(const char* name);
  TmyTabSheet* Tab(int i) { return fenster_->Tab(i); }
  TmyTabSheet* Aktiv() { return fenster_->Tab(fenster_->AktiverTab()); }
  QString Beschriftung(int i);
  // A new subprogram with the number typed into the panel.
  void NeuesUnterprogramm(const QString& nummer);
  // A control of the simulation window by its name; the test stops when it is missing.
  template <typename T = QWidget>
  T* SimTeil(const char* name) {
    T* w = Simulationsfenster().findChild<T*>(name);
    if (!w) qFatal("%s fehlt", name);
    return w;
  }
  // The control would be seen with the simulation window.
  bool SimGezeigt(const char* name) { return SimTeil(name)->isVisibleTo(&Simulationsfenster()); }
  QWidget& Simulationsfenster();
  // Closes the window as the person would; true when it closed.
  bool Schliessen();
  // Starts the window again on the same folder and settings.
  void NeuStarten();

 private:
  QTemporaryDir ordner_;
  std::unique_ptr<TTessaro_Main> fenster_;
};

}  // namespace tessaro

// A QtTest main that runs offscreen with a private runtime folder.
#define TESSARO_FENSTERTEST(Klasse)         \
  int main(int argc, char** argv) {         \
    tessaro::TestUmgebung();                \
    QApplication app(argc, argv);           \
    Klasse test;                            \
    return QTest::qExec(&test, argc, argv); \
  }
