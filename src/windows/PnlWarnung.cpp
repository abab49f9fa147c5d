/*
 * Shows a warning text in a panel over the editor and blocks the caller in a nested event loop
 * until OK is pressed. A warning that arrives during a wait is dropped rather than queued, and the
 * call returns at once.
 */
#include "PnlWarnung.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaro {

TPnlWarnung::TPnlWarnung(QTabWidget* seiten)
    : TUeberEditorPanel(seiten), LabelWarnung(new QLabel(this)), ok_(new QPushButton("OK", this)) {
  setObjectName("PnlWarnung");
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 236, 200));
  setPalette(p);
  auto* kopf = new QLabel("Hinweis  bzw.       W A R N U N G  ", this);
  QFont fett("Arial");
  fett.setPixelSize(16);
  fett.setBold(true);
  fett.setUnderline(true);
  kopf->setFont(fett);
  QPalette rot = kopf->palette();
  rot.setColor(QPalette::WindowText, QColor(128, 0, 0));  // maroon
  kopf->setPalette(rot);
  QFont text("Arial");
  text.setPixelSize(15);
  LabelWarnung->setFont(text);
  LabelWarnung->setObjectName("LabelWarnung");
  LabelWarnung->setWordWrap(true);
  LabelWarnung->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ok_->setObjectName("BitBtnWarnungOK");
  ok_->setAutoDefault(true);  // Enter presses OK, as in a dialog
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kopf);
  layout->addWidget(LabelWarnung);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok_);
  layout->addLayout(knoepfe);
  connect(ok_, &QPushButton::clicked, this, &TPnlWarnung::OkClick);
}

void TPnlWarnung::Zeigen(const QString& text) {
  if (schleife_) return;  // one warning at a time
  LabelWarnung->setText(text);
  show();
  ok_->setFocus();
  QEventLoop schleife;
  schleife_ = &schleife;
  // Events go on while waiting; OkClick quits the loop.
  schleife.exec();
  schleife_ = nullptr;
}

void TPnlWarnung::OkClick() {
  // The text is cleared and the panel hidden before the loop quits, so Zeigen returns with the
  // panel gone.
  LabelWarnung->clear();
  hide();
  // Without a wait, OK still clears and hides the panel.
  if (schleife_) schleife_->quit();
}

}  // namespace tessaro
