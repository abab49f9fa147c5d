/*
 * Asks for a subprogram number in a panel over the editor and blocks the caller in a nested event
 * loop. The loop ends on OK with a whole number, on ESC, or when the page being asked about is
 * destroyed. While schleife_ is set a question is running; OK, Return, the ESC button, the Esc
 * shortcut and Abbrechen act only then, setting ergebnis_ and quitting the loop.
 */
#include "PnlUProg.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "controller/UIMeldung.h"

namespace tessaro {

namespace {
const char* const Aufforderung = "Nummer des Unterprogramms eingeben:";
}

TPnlUProg::TPnlUProg(QTabWidget* seiten)
    : TUeberEditorPanel(seiten),
      label_(new QLabel(Aufforderung, this)),
      Ed_UProg(new QLineEdit(this)),
      Toggle_UProgOK(new QPushButton("OK", this)),
      Toggle_UProgESC(new QPushButton("ESC", this)) {
  setObjectName("Pnl_UProg");
  Ed_UProg->setObjectName("Ed_UProg");
  Ed_UProg->setMaximumWidth(120);
  Toggle_UProgOK->setObjectName("Toggle_UProgOK");
  Toggle_UProgESC->setObjectName("Toggle_UProgESC");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(Ed_UProg);
  layout->addWidget(Toggle_UProgOK);
  layout->addWidget(Toggle_UProgESC);
  layout->addStretch();
  connect(Toggle_UProgOK, &QPushButton::clicked, this, &TPnlUProg::Toggle_UProgOKClick);
  connect(Ed_UProg, &QLineEdit::returnPressed, this, &TPnlUProg::Toggle_UProgOKClick);
  connect(Toggle_UProgESC, &QPushButton::clicked, this, &TPnlUProg::Abbrechen);
  // Esc works anywhere in the panel or its children, not just in the field.
  connect(new QShortcut(Qt::Key_Escape, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
          &QShortcut::activated, this, &TPnlUProg::Abbrechen);
}

std::optional<QString> TPnlUProg::Abfragen(QWidget* fuer) {
  // A second question while one is running returns nothing at once.
  if (schleife_) return std::nullopt;
  // Closed while the number is asked for: the question has nothing left to name.
  const QMetaObject::Connection geschlossen =
      connect(fuer, &QObject::destroyed, this, &TPnlUProg::Abbrechen);
  fuer_ = fuer;
  label_->setText(Aufforderung);
  Ed_UProg->clear();
  // Cleared so a result from an earlier question cannot be returned.
  ergebnis_.reset();
  show();
  Ed_UProg->setFocus();
  QEventLoop schleife;
  schleife_ = &schleife;
  schleife.exec();
  // Cleared after the loop ends, so later clicks on OK or ESC do nothing.
  schleife_ = nullptr;
  fuer_ = nullptr;
  disconnect(geschlossen);
  hide();
  return ergebnis_;
}

void TPnlUProg::Toggle_UProgOKClick() {
  if (!schleife_) return;
  const QString text = Ed_UProg->text().trimmed();
  bool ganz = false;
  // "12" and "-3" pass, while "12a" and an empty field fail. A failure replaces the prompt with
  // message 21 and keeps the panel waiting; a success returns the trimmed text.
  text.toLongLong(&ganz);
  if (!ganz) {
    label_->setText(QString::fromStdString(UIMeldung(21)));
    Ed_UProg->setFocus();
    return;
  }
  ergebnis_ = text;
  schleife_->quit();
}

void TPnlUProg::Abbrechen() {
  if (!schleife_) return;
  ergebnis_.reset();
  schleife_->quit();
}

}  // namespace tessaro
