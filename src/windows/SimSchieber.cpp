#include "SimSchieber.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include "SimSymbole.h"

namespace tessaro {

namespace {
constexpr int SchieberBreite = 33;
// A click beside the slider moves it this far; with another button further.
constexpr int KlickSchritt = 4, KlickSchrittWeit = 10;
// The caption's largest and smallest size in points.
constexpr int SchriftGross = 7, SchriftKlein = 5;

bool Passt(const QLabel* l, const QFont& schrift) {
  const QRect platz = l->contentsRect();
  return platz.contains(
      QFontMetrics(schrift).boundingRect(platz, l->alignment() | Qt::TextWordWrap, l->text()));
}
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
  // In a narrow panel the caption breaks at the soft hyphen of its long word.
  beschriftung_ = new QLabel("-   <<     Simulations\u00ADgeschwindigkeit     >>     +", this);
  beschriftung_->setObjectName("PnlSimGeschwText");
  beschriftung_->setAlignment(Qt::AlignCenter);
  beschriftung_->setWordWrap(true);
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

// The largest font with which the whole caption, "-" and "+" too, fits the panel.
void TPnlSimGeschw::BeschriftungEinpassen() {
  beschriftung_->setGeometry(contentsRect());
  QFont schrift("Arial", SchriftGross, QFont::Normal);  // thin strokes read better this small
  while (schrift.pointSize() > SchriftKlein && !Passt(beschriftung_, schrift))
    schrift.setPointSize(schrift.pointSize() - 1);
  beschriftung_->setFont(schrift);
}

void TPnlSimGeschw::resizeEvent(QResizeEvent*) {
  BeschriftungEinpassen();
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
