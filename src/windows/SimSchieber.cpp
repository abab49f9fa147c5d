#include "SimSchieber.h"

#include <QLabel>
#include <QMouseEvent>

#include "SimSymbole.h"

namespace tessaro {

namespace {
constexpr int SchieberBreite = 33;
// A click beside the slider moves it this far; with another button further.
constexpr int KlickSchritt = 4, KlickSchrittWeit = 10;
}  // namespace

TPnlSimGeschw::TPnlSimGeschw(QWidget* parent) : QFrame(parent) {
  setObjectName("PnlSimGeschw");
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(250, 250, 235));
  setPalette(pal);
  beschriftung_ = new QLabel("-   <<     Simulationsgeschwindigkeit     >>     +", this);
  beschriftung_->setObjectName("PnlSimGeschwText");
  beschriftung_->setAlignment(Qt::AlignCenter);
  beschriftung_->setFont(QFont("Arial", 7));
  beschriftung_->setAttribute(Qt::WA_TransparentForMouseEvents);
  schieber_ = new QLabel(this);
  schieber_->setObjectName("ImgSchieben");
  schieber_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int TPnlSimGeschw::Bereich() const {
  return std::max(width() - SchieberBreite, 0);
}

void TPnlSimGeschw::Zeigen(int position) {
  position_ = position;
  schieber_->move(position, 0);
}

void TPnlSimGeschw::resizeEvent(QResizeEvent*) {
  beschriftung_->setGeometry(rect());
  schieber_->setPixmap(SymbolSchieber(SchieberBreite, height()));
  schieber_->resize(SchieberBreite, height());
  schieber_->move(position_, 0);
}

void TPnlSimGeschw::mousePressEvent(QMouseEvent* e) {
  setFocus();
  const int x = static_cast<int>(e->position().x());
  if (x >= position_ && x < position_ + SchieberBreite) {
    greifpunkt_ = e->button() == Qt::LeftButton ? x - position_ : -1;
    return;
  }
  greifpunkt_ = -1;
  const int schritt = e->button() == Qt::LeftButton ? KlickSchritt : KlickSchrittWeit;
  if (verschieben) verschieben(x < position_ ? position_ - schritt : position_ + schritt);
}

void TPnlSimGeschw::mouseMoveEvent(QMouseEvent* e) {
  if (greifpunkt_ < 0 || !(e->buttons() & Qt::LeftButton)) return;
  if (verschieben) verschieben(static_cast<int>(e->position().x()) - greifpunkt_);
}

}  // namespace tessaro
