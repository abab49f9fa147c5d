/*
 * Provides a find-and-replace panel floating inside the main window at fixed positions, working on
 * whatever editor the supplied function returns at the time, which may be null. Oeffnen shows it
 * with the editor's selection as search word; the buttons search forward with Finden, replace one
 * hit, or replace all in one undo step. Keys reach Taste both through an event filter on the
 * search field and through keyPressEvent. Dragging moves the panel within the main window's
 * bounds.
 */
#include "SuchBox.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "Dialoge.h"
#include "Hilfe.h"

namespace tessaro {

namespace {
// With the replace option off, the height ends where the two replace buttons begin at y 102, so
// they are cut off rather than hidden.
constexpr int Breite = 369, HoeheMitErsetzen = 136, HoeheOhne = 103;
}

TSuchBox::TSuchBox(QWidget* hauptfenster, Dialoge& dialoge, std::function<QsciScintilla*()> editor)
    : QFrame(hauptfenster),
      dialoge_(dialoge),
      editor_(std::move(editor)),
      EditSuchwort(new QLineEdit(this)),
      CheckBoxErsetz(new QCheckBox("ersetzen durch ...", this)),
      EditErsetzWort(new QLineEdit(this)),
      BitBtnSuche(new QPushButton("F3  suche", this)),
      BitBtnAlleErs(new QPushButton("ersetze alle  !", this)),
      BitBtnErsetzEinzl(new QPushButton("    ersetze einzeln", this)) {
  setObjectName("SuchBox");
  HilfeAnbinden(this, HilfeThema::Suchen);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(204, 255, 204));
  setPalette(p);
  setGeometry(320, 160, Breite, HoeheMitErsetzen);

  auto* titel = new QLabel("  Suchen (u. Ersetzen)  ", this);
  QFont fett = titel->font();
  fett.setBold(true);
  titel->setFont(fett);
  titel->setGeometry(8, 4, 250, 20);
  auto* zu = new QToolButton(this);
  zu->setObjectName("ImageSucheZu");
  zu->setText("X");
  zu->setToolTip(" Formatierung  Abbrechen ");
  zu->setAutoRaise(true);
  zu->setGeometry(Breite - 26, 4, 20, 20);
  auto* wort = new QLabel("Suchwort:", this);
  wort->setGeometry(8, 32, 70, 24);
  EditSuchwort->setObjectName("EditSuchwort");
  EditSuchwort->setGeometry(80, 32, 170, 24);
  BitBtnSuche->setObjectName("BitBtnSuche");
  BitBtnSuche->setGeometry(258, 30, 100, 28);
  auto* ersetzen = new QFrame(this);
  ersetzen->setFrameShape(QFrame::Panel);
  ersetzen->setFrameShadow(QFrame::Sunken);
  ersetzen->setGeometry(6, 64, Breite - 12, 32);
  CheckBoxErsetz->setObjectName("CheckBoxErsetz");
  // Reparenting to the sunken frame makes the geometries of these two widgets relative to that
  // frame.
  CheckBoxErsetz->setParent(ersetzen);
  CheckBoxErsetz->setGeometry(4, 4, 150, 24);
  EditErsetzWort->setObjectName("EditErsetzWort");
  EditErsetzWort->setParent(ersetzen);
  EditErsetzWort->setGeometry(160, 4, Breite - 12 - 168, 24);
  EditErsetzWort->setEnabled(false);
  BitBtnAlleErs->setObjectName("BitBtnAlleErs");
  BitBtnAlleErs->setGeometry(8, 102, 160, 28);
  BitBtnErsetzEinzl->setObjectName("BitBtnErsetzEinzl");
  BitBtnErsetzEinzl->setGeometry(180, 102, 178, 28);

  // The filter lets Esc, F3 and Enter reach Taste before the line edit takes them.
  EditSuchwort->installEventFilter(this);
  connect(zu, &QToolButton::clicked, this, &TSuchBox::Schliessen);
  connect(BitBtnSuche, &QPushButton::clicked, this, &TSuchBox::BitBtnSucheClick);
  connect(BitBtnErsetzEinzl, &QPushButton::clicked, this, &TSuchBox::BitBtnErsetzEinzlClick);
  connect(BitBtnAlleErs, &QPushButton::clicked, this, &TSuchBox::BitBtnAlleErsClick);
  connect(CheckBoxErsetz, &QCheckBox::toggled, this, &TSuchBox::CheckBoxErsetzChange);
  hide();
}

void TSuchBox::Oeffnen() {
  QsciScintilla* ed = editor_();
  // The selection is read before the panel takes focus; an empty one keeps the previous search
  // word.
  const QString auswahl = ed ? ed->selectedText() : QString();
  setEnabled(true);
  show();
  raise();
  if (!auswahl.isEmpty()) EditSuchwort->setText(auswahl);
  EditSuchwort->setFocus();
}

bool TSuchBox::Finden(QsciScintilla* ed) {
  // Plain text, any case, anywhere in a line, forward from the caret, no wrap.
  return ed->findFirst(EditSuchwort->text(), false, false, false, false, true);
}

void TSuchBox::NichtGefunden() {
  dialoge_.Meldung(Dialogart::Schlicht, window()->windowTitle(),
                   QString("Suchbegriff %1 wurde nicht gefunden !").arg(EditSuchwort->text()));
}

void TSuchBox::BitBtnSucheClick() {
  QsciScintilla* ed = editor_();
  if (!ed) return;
  if (EditSuchwort->text().isEmpty()) {
    dialoge_.Meldung(Dialogart::Schlicht, window()->windowTitle(),
                     "Zuerst Suchbegriff mit Strg+F eingeben!");
    return;
  }
  // The panel closes and the editor gets focus back whether or not the word was found.
  if (!Finden(ed)) NichtGefunden();
  hide();
  ed->setFocus();
}

void TSuchBox::BitBtnErsetzEinzlClick() {
  QsciScintilla* ed = editor_();
  if (!ed) return;
  // An empty word would match everywhere and nowhere: nothing to replace.
  if (EditSuchwort->text().isEmpty()) {
    NichtGefunden();
    return;
  }
  int von = 0, vonSpalte = 0, bis = 0, bisSpalte = 0;
  // With no selection QScintilla reports -1, which leaves anfang at -1 and the caret where it is.
  ed->getSelection(&von, &vonSpalte, &bis, &bisSpalte);
  const int anfang = von < 0 ? -1 : ed->positionFromLineIndex(von, vonSpalte);
  // Setting the caret one place before the selected text lets the forward search hit that same
  // text again. Example: a selection starting at position 10 puts the caret at 9, and the search
  // selects from 10 again.
  if (anfang > 1) {  // finds again what the last search selected
    int zeile = 0, spalte = 0;
    ed->lineIndexFromPosition(anfang - 1, &zeile, &spalte);
    ed->setCursorPosition(zeile, spalte);
  }
  if (!Finden(ed)) {
    NichtGefunden();
    return;
  }
  ed->getSelection(&von, &vonSpalte, &bis, &bisSpalte);
  ed->replaceSelectedText(EditErsetzWort->text());
  int zeile = 0, spalte = 0;
  ed->getCursorPosition(&zeile, &spalte);
  // The inserted text ends up selected, from the old start to the caret behind it.
  ed->setSelection(von, vonSpalte, zeile, spalte);
}

void TSuchBox::BitBtnAlleErsClick() {
  QsciScintilla* ed = editor_();
  if (!ed) return;
  const QString wort = EditSuchwort->text();
  const QString ersatz = EditErsetzWort->text();
  int anzahl = 0;
  if (!wort.isEmpty()) {
    // The run starts at the document's beginning; since the caret ends behind each inserted text,
    // a replacement containing the word is not found again.
    ed->setCursorPosition(0, 0);
    int von = 0, vonSpalte = 0, bis = 0, bisSpalte = 0;
    ed->beginUndoAction();  // one Strg+Z takes back the whole run
    while (Finden(ed)) {
      ed->getSelection(&von, &vonSpalte, &bis, &bisSpalte);
      ed->replaceSelectedText(ersatz);  // the caret is behind the new text
      ++anzahl;
    }
    ed->endUndoAction();
    if (anzahl > 0) {
      int zeile = 0, spalte = 0;
      ed->getCursorPosition(&zeile, &spalte);
      // findFirst after the last miss may have left the caret; the last
      // inserted text starts where the last occurrence started.
      const int ende = ed->positionFromLineIndex(von, vonSpalte) + ersatz.toUtf8().size();
      ed->lineIndexFromPosition(ende, &zeile, &spalte);
      ed->setSelection(von, vonSpalte, zeile, spalte);
    }
  }
  const QString titel = window()->windowTitle();
  // Example: three hits of "G0" replaced by "G00" report "G0 wurde 3 mal durch G00 ersetzt."; an
  // empty word reports not found without touching the text.
  if (anzahl == 0)
    dialoge_.Meldung(Dialogart::Schlicht, titel, wort + " nicht gefunden!");
  else
    dialoge_.Meldung(
        Dialogart::Schlicht, titel,
        QString("%1 wurde %2 mal durch %3 ersetzt.").arg(wort).arg(anzahl).arg(ersatz));
}

void TSuchBox::CheckBoxErsetzChange() {
  EditErsetzWort->setEnabled(CheckBoxErsetz->isChecked());
  resize(Breite, CheckBoxErsetz->isChecked() ? HoeheMitErsetzen : HoeheOhne);
}

void TSuchBox::Schliessen() {
  hide();
  // Pending events are handled before the caller goes on, so the hide takes effect at once.
  QApplication::processEvents();
}

// Returns true when the key was used, so neither the filter nor keyPressEvent passes it on.
bool TSuchBox::Taste(QKeyEvent* ereignis) {
  const int k = ereignis->key();
  if (k == Qt::Key_Escape) {
    Schliessen();
    return true;
  }
  if (k == Qt::Key_F3 || k == Qt::Key_Return || k == Qt::Key_Enter) {
    BitBtnSucheClick();
    return true;
  }
  if (ereignis->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(EditErsetzWort->selectedText());
    return true;
  }
  return false;
}

bool TSuchBox::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Only key presses on the search field are checked; everything else goes on to QFrame.
  if (objekt == EditSuchwort && ereignis->type() == QEvent::KeyPress &&
      Taste(static_cast<QKeyEvent*>(ereignis)))
    return true;
  return QFrame::eventFilter(objekt, ereignis);
}

void TSuchBox::keyPressEvent(QKeyEvent* ereignis) {
  if (!Taste(ereignis)) QFrame::keyPressEvent(ereignis);
}

void TSuchBox::mousePressEvent(QMouseEvent* ereignis) {
  // griff_ holds the press point in the panel's own coordinates.
  if (ereignis->button() == Qt::LeftButton) griff_ = ereignis->position().toPoint();
  QFrame::mousePressEvent(ereignis);
}

void TSuchBox::mouseMoveEvent(QMouseEvent* ereignis) {
  if (!(ereignis->buttons() & Qt::LeftButton)) return;
  const QPoint zeiger = ereignis->position().toPoint();
  // The new position is the old one plus the pointer's shift from griff_; it is then kept inside
  // the main window, at least 25 from its top and 20 from its bottom. Example: an 800x600 window
  // and a 369x136 panel allow x 0 to 431 and y 25 to 444.
  int links = x() + zeiger.x() - griff_.x();
  int oben = y() + zeiger.y() - griff_.y();
  const QWidget* haupt = parentWidget();
  // The upper bound is applied second, so it wins where the two conflict.
  links = std::min(std::max(links, 0), haupt->width() - width());
  oben = std::min(std::max(oben, 25), haupt->height() - height() - 20);
  move(links, oben);
}

}  // namespace tessaro
