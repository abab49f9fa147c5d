#include "ParamAnzeige.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "Hilfe.h"

namespace tessaro {

namespace {

const QColor Hintergrund(218, 228, 219);

void Einfaerben(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Hintergrund);
  p.setColor(QPalette::Base, Hintergrund);
  w->setPalette(p);
}

QFont ArialNarrow(int pixel) {
  QFont f("Arial Narrow");
  f.setPixelSize(pixel);
  return f;
}

}  // namespace

TMemoParamList::TMemoParamList(QWidget* parent, QWidget* tasten)
    : QPlainTextEdit(parent), tasten_(tasten) {
  setObjectName("MemoParamList");
  HilfeAnbinden(this, HilfeThema::Parameter);
  setReadOnly(true);
  setFixedWidth(152);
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
  show();
  if (markiert < 0) return;
  QTextCursor c(document()->findBlockByNumber(markiert));
  c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);  // with its line break
  setTextCursor(c);
  ensureCursorVisible();
  setFocus();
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
  setGeometry(192, 32, 242, 81);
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
  LabelParam->setText(text);
  show();
  raise();
}

void TPnlParam::Aktualisieren(const QString& text) const {
  LabelParam->setText(text);
}

void TPnlParam::mousePressEvent(QMouseEvent*) {
  hide();
}

}  // namespace tessaro
