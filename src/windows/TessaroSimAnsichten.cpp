// The views of the finished part and the section scroll bars beside them.

#include <QScrollBar>
#include <QSignalBlocker>

#include "Sim3D.h"
#include "SimBild.h"
#include "SimVergleich.h"
#include "TessaroSim.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {
// The scroll bar of a section view: top, front, side; -1 for the others.
int Schnittleiste(Ansicht a) {
  // The result is an index into schnitte_; -1 means the view has no section bar.
  switch (a) {
    case Ansicht::Oben: return 0;
    case Ansicht::Vorn: return 1;
    case Ansicht::Seite: return 2;
    default: return -1;
  }
}
// LeistenBreite is the bar width in pixels, and LeistenZugabe is added to the section range when
// the bar height is worked out.
constexpr int LeistenBreite = 18, LeistenZugabe = 51;
}  // namespace

Bildaufbau& TSimFstr::Bilder() {
  return vergleich_->Bilder();
}

void TSimFstr::AnsichtZeigen(Ansicht a) {
  // Every bar and the 3D view are hidden first, so only the bar of the chosen section view is
  // shown again.
  for (QScrollBar* s : schnitte_) s->hide();
  if (dreiD_) dreiD_->hide();
  Bilder().ZeigeAnsicht(a);
  const int i = Schnittleiste(a);
  if (i >= 0) {
    QScrollBar* s = schnitte_[i];
    const int max = Bilder().schnitt.SchnittMax(a);
    {
      // The blocker keeps the bar from emitting valueChanged while its range and start value are
      // reset.
      const QSignalBlocker still(s);
      s->setRange(0, max);
      // A new section view starts one step below the top of its range.
      s->setValue(max - 1);
    }
    // The bar height is the range plus 52 px, capped 8 px below the picture height. For example,
    // with max 200 and a 400 px picture, the height is min(252, 392) = 252 and the top edge is
    // (400 - 252) / 2 = 74.
    const int hoehe = std::min(max + 1 + LeistenZugabe, bild_->height() - 8);
    s->setGeometry(bild_->width() - LeistenBreite - 6, (bild_->height() - hoehe) / 2,
                   LeistenBreite, hoehe);
    s->show();
    s->raise();
  }
  bild_->update();
}

void TSimFstr::SchnittGeaendert(Ansicht a, int p) {
  Bilder().ZeigeAnsicht(a, p);
  bild_->update();
}

void TSimFstr::BildquelleGewechselt() {
  bild_->Quelle(Bilder());
}

// AnsichtZeigen resets a section bar to max - 1, so the old position is read first and restored
// afterwards. Unlike the reset inside AnsichtZeigen, this setValue is not blocked, so the bar's
// signal fires.
void TSimFstr::AnsichtErneuern(Ansicht a) {
  const int i = Schnittleiste(a);
  const bool geschnitten = i >= 0 && schnitte_[i]->isVisibleTo(this);
  const int p = geschnitten ? schnitte_[i]->value() : 0;
  AnsichtZeigen(a);
  if (geschnitten && p != schnitte_[i]->value()) schnitte_[i]->setValue(p);
}

}  // namespace tessaro
