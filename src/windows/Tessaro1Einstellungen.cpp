// The settings file of the main window: read at start, written at exit.

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "Tessaro1.h"
#include "TessaroSim.h"
#include "files/Dateizugriff.h"
#include "myObjecte.h"

namespace tessaro {

namespace {

QFont Schrift(const Einstellungen& e) {
  QFont f(QString::fromStdString(e.Name), e.Size);
  f.setBold(e.Style & 1);
  f.setItalic(e.Style & 2);
  f.setUnderline(e.Style & 4);
  f.setStrikeOut(e.Style & 8);
  return f;
}

// Colours are stored as 0x00BBGGRR; other values name system colours.
QColor Farbe(int wert) {
  if (wert < 0 || wert > 0xFFFFFF) return QColor(Qt::black);
  return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

// A rectangle stored on a screen that is gone is moved onto the one there is.
QRect AufBildschirm(const Fensterlage& l) {
  QRect rechteck(l.Left, l.Top, l.Width, l.Height);
  if (QScreen* bildschirm = QGuiApplication::primaryScreen();
      bildschirm && !QGuiApplication::screenAt(rechteck.center())) {
    const QRect frei = bildschirm->availableGeometry();
    rechteck.setSize(rechteck.size().boundedTo(frei.size()));
    rechteck.moveCenter(frei.center());
  }
  return rechteck;
}

Fensterlage Lage(const QRect& r) {
  return {r.top(), r.height(), r.left(), r.width()};
}

}  // namespace

void TTessaro_Main::EinstellungenLaden() {
  std::string text, fehler;
  if (QFileInfo::exists(einstellungsDatei_) &&
      DateiLesen(einstellungsDatei_.toStdString(), text, fehler))
    EinstellungenLesen(text, einst_);
  editorSchrift_ = Schrift(einst_);
  schriftfarbe_ = Farbe(einst_.Color);
}

void TTessaro_Main::FensterlageAnwenden() {
  setGeometry(AufBildschirm(einst_.haupt));
  // Until a run chooses its size the simulation window keeps the remembered one.
  sim_->setGeometry(AufBildschirm(einst_.simulation));
}

void TTessaro_Main::EinstellungenSichern() {
  einst_.haupt = Lage(isMaximized() || isFullScreen() ? normalGeometry() : geometry());
  einst_.simulation = Lage(sim_->geometry());
  QDir().mkpath(QFileInfo(einstellungsDatei_).absolutePath());
  std::string fehler;
  // A settings file that cannot be written costs the person nothing but the
  // window positions: the exit goes on, and standard error says why.
  if (!DateiSchreiben(einstellungsDatei_.toStdString(), EinstellungenSchreiben(einst_), fehler))
    qWarning().noquote() << "Einstellungen nicht gespeichert, die bisherigen bleiben:"
                         << QString::fromStdString(fehler);
}

}  // namespace tessaro
