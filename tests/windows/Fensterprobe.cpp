/*
 * Drives the application's main window from tests the way a person would, and gives each test a
 * fresh window on its own temporary folder. TestUmgebung prepares the process before QApplication
 * exists. Klicken, Tippen and Taste send input through QTest to window handles: keys go to
 * whichever window has the focus. A Fensterprobe builds the main window in its constructor from
 * the scripted dialog layer and a settings file inside its folder, and NeuStarten rebuilds it on
 * that same folder, so files written with Schreiben outlive a restart. Actions and controls are
 * found by object name, and the test stops with qFatal when one is missing.
 */
#include "Fensterprobe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdlib>

#include "TessaroSim.h"
#include "myObjecte.h"

namespace tessaro {

void TestUmgebung() {
  // Set only when unset, so a platform chosen from outside still wins; offscreen lets windows
  // exist without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // Static, so the folder lives until the process ends; a local one would be deleted on return
    // while the variable still names it.
    static QTemporaryDir laufzeit;
    // The runtime folder gets owner-only rights, the mode the XDG base directory rules ask of it.
    QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", laufzeit.path().toUtf8());
  }
  // Test mode moves the standard locations to test folders, so a run does not read or write the
  // real settings of the machine.
  QStandardPaths::setTestModeEnabled(true);
}

namespace {
// With no focused window the whole test stops here, instead of sending keys nowhere.
QWindow* Vorne() {
  QWindow* f = QGuiApplication::focusWindow();
  if (!f) qFatal("kein Fenster vorne");
  return f;
}
}  // namespace

void Klicken(QWidget* w, QPoint stelle) {
  QWidget* fenster = w->window();
  // A null point stands for "no place given"; an explicit (0,0) is therefore also taken as the
  // middle.
  if (stelle.isNull()) stelle = w->rect().center();
  // The click goes to the top-level window's handle at the point mapped into that window, so the
  // window system delivers it to whatever widget lies there.
  QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    w->mapTo(fenster, stelle));
}

void Tippen(const QString& text) {
  // Each character is its own key click, and the front window is asked for again each time, so a
  // focus change mid-text is followed.
  for (QChar z : text) QTest::keyClick(Vorne(), z.toLatin1());
}

void Taste(Qt::Key taste, Qt::KeyboardModifiers mit) {
  QTest::keyClick(Vorne(), taste, mit);
}

Fensterprobe::Fensterprobe() {
  NeuStarten();
}

Fensterprobe::~Fensterprobe() = default;

void Fensterprobe::NeuStarten() {
  // Resetting first destroys the old window before the new one opens the same settings file;
  // without it both would exist for a moment.
  fenster_.reset();
  fenster_ = std::make_unique<TTessaro_Main>(dialoge, Einstellungsdatei());
  fenster_->show();
}

QString Fensterprobe::Schreiben(const QString& name, const QByteArray& bytes) const {
  QFile f(Pfad(name));
  // The parent folder is created first, so names with subfolders such as "config/..." can be
  // written.
  QDir().mkpath(QFileInfo(f).absolutePath());
  // A failed open or a short write stops the test rather than leaving a partial file.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("Testdatei");
  return f.fileName();
}

QByteArray Fensterprobe::Lesen(const QString& name) const {
  // Absolute paths, like the one Schreiben returns, are read as given; relative names lie in the
  // test folder. A missing file gives an empty array.
  QFile f(QDir::isAbsolutePath(name) ? name : Pfad(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Fensterprobe::Testdaten(const QString& name) {
  // TESSARO_TESTDATEN is a string literal that the compiler joins with "/".
  QFile f(QStringLiteral(TESSARO_TESTDATEN "/") + name);
  if (!f.open(QIODevice::ReadOnly)) qFatal("Testdaten fehlen");
  return f.readAll();
}

QWidget& Fensterprobe::Simulationsfenster() {
  return fenster_->Simulationsfenster();
}

QAction* Fensterprobe::Aktion(const char* name) {
  QAction* a = fenster_->findChild<QAction*>(name);
  if (!a) qFatal("Aktion %s fehlt", name);
  return a;
}

void Fensterprobe::Ausloesen(const char* aktion) {
  Aktion(aktion)->trigger();
}

QString Fensterprobe::Beschriftung(int i) {
  return fenster_->findChild<QTabWidget*>("PageControl1")->tabText(i);
}

void Fensterprobe::NeuesUnterprogramm(const QString& nummer) {
  // The filling is queued before the action fires, so it runs once events are processed after
  // MenuNeuU has brought up the number panel: it types the number into Ed_UProg and clicks the OK
  // toggle.
  QTimer::singleShot(0, fenster_.get(), [this, nummer] {
    fenster_->findChild<QLineEdit*>("Ed_UProg")->setText(nummer);
    fenster_->findChild<QPushButton*>("Toggle_UProgOK")->click();
  });
  Ausloesen("MenuNeuU");
}

bool Fensterprobe::Schliessen() {
  // close may be refused by the window; processEvents lets work queued by closing run before the
  // result is returned.
  const bool zu = fenster_->close();
  QApplication::processEvents();
  return zu;
}

}  // namespace tessaro
