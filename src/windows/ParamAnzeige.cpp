#include "ParamAnzeige.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "Hilfe.h"

namespace tessaro {

namespace {

const QColor Hintergrund(218, 228, 219);
constexpr int ListenBreite = 152;
constexpr QSize PanelGroesse(242, 81);

void Einfaerben(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Hintergrund);
  p.setColor(QPalette::Base, Hintergrund);
  w->setPalette(p);
}

// A narrow face where the system has one; the list and the panel make room
// for whatever face they get.
QFont ArialNarrow(int pixel) {
  QFont f;
  f.setFamilies({"Arial Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed"});
  f.setPixelSize(pixel);
  return f;
}

}  // namespace

TMemoParamList::TMemoParamList(QWidget* parent, QWidget* tasten)
    : QPlainTextEdit(parent), tasten_(tasten) {
  setObjectName("MemoParamList");
  HilfeAnbinden(this, HilfeThema::Parameter);
  setReadOnly(true);
  setFixedWidth(ListenBreite);
  Einfaerben(this);
  setFont(ArialNarrow(16));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  hide();
}

void TMemoParamList::Fuellen(const std::vector<std::string>& zeilen, int markiert) {
  hide();  // filled out of sight
  QString text;
  for (const std::string& z : zeilen) text += QString::fromStdString(z) + '\n';
  setPlainText(text);
  BreiteAnpassen();
  show();
  if (markiert < 0) return;
  QTextCursor c(document()->findBlockByNumber(markiert));
  c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);  // with its line break
  setTextCursor(c);
  ensureCursorVisible();
  setFocus();
}

// At least the usual width, and as wide as the widest line up to a third of
// the window, so the heading and the values are not cut.
void TMemoParamList::BreiteAnpassen() {
  const QFontMetrics fm(font());
  int breitest = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    breitest = std::max(breitest, fm.horizontalAdvance(b.text()));
  const int rand = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin()) +
                   verticalScrollBar()->sizeHint().width() + cursorWidth();
  const int hoechstens = parentWidget()->width() / 3;
  setFixedWidth(std::max(ListenBreite, std::min(breitest + rand, hoechstens)));
}

void TMemoParamList::mouseDoubleClickEvent(QMouseEvent*) {
  hide();
}

void TMemoParamList::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton)
    hide();
  else
    QPlainTextEdit::mousePressEvent(e);
}

void TMemoParamList::wheelEvent(QWheelEvent* e) {
  QScrollBar* s = verticalScrollBar();
  s->setValue(s->value() + (e->angleDelta().y() < 0 ? 1 : -1));
}

void TMemoParamList::keyPressEvent(QKeyEvent* e) {
  // The simulation's keys work while the list has the focus.
  QKeyEvent kopie(e->type(), e->key(), e->modifiers(), e->text());
  QCoreApplication::sendEvent(tasten_, &kopie);
}

TPnlParam::TPnlParam(QWidget* parent) : QFrame(parent), LabelParam(new QLabel(this)) {
  setObjectName("PnlParam");
  HilfeAnbinden(this, HilfeThema::Parameter);
  Einfaerben(this);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setGeometry(QRect(QPoint(192, 32), PanelGroesse));
  LabelParam->setObjectName("LabelParam");
  LabelParam->setFont(ArialNarrow(21));
  QPalette p = LabelParam->palette();
  p.setColor(QPalette::WindowText, QColor(128, 0, 0));  // maroon
  LabelParam->setPalette(p);
  auto* schliessen = new QPushButton("schließen", this);
  schliessen->setObjectName("BitBtnParamSchliessen");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelParam);
  layout->addWidget(schliessen, 0, Qt::AlignRight);
  connect(schliessen, &QPushButton::clicked, this, &QWidget::hide);
  hide();
}

void TPnlParam::Zeigen(int n, const QString& text) {
  beobachtet_ = n;
  show();
  raise();
  Aktualisieren(text);
}

// The panel grows with its text so a long value is read in full; it keeps at
// least its usual size, and a text wider than the window wraps at its blanks.
void TPnlParam::Aktualisieren(const QString& text) {
  LabelParam->setText(text);
  LabelParam->setWordWrap(false);
  layout()->activate();
  QSize groesse = sizeHint().expandedTo(PanelGroesse);
  const int frei = parentWidget()->width() - x();
  if (groesse.width() > frei) {
    LabelParam->setWordWrap(true);
    groesse = QSize(frei, std::max(PanelGroesse.height(), layout()->totalHeightForWidth(frei)));
  }
  resize(groesse);
}

void TPnlParam::mousePressEvent(QMouseEvent*) {
  hide();
}

}  // namespace tessaro
