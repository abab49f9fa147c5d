#include "SimBild.h"

#include <QImage>
#include <QPainter>

#include "controller/simulation/Bildaufbau.h"

namespace tessaro {

namespace {
constexpr QColor Hintergrundfarbe(0, 0, 60);

// The buffer's bytes are blue, green, red, alpha per pixel: Qt's ARGB32 on a
// little-endian machine, so the picture is shown without a copy.
QImage Umhuellen(const Pixelpuffer& p) {
  return QImage(p.Bytes(), p.Breite(), p.Hoehe(), p.Breite() * 4, QImage::Format_ARGB32);
}
}  // namespace

TSimBild::TSimBild(Bildaufbau& bilder, QWidget* parent) : QWidget(parent), bilder_(&bilder) {
  setObjectName("ZeichenBild");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSimBild::Quelle(Bildaufbau& bilder) {
  bilder_ = &bilder;
  update();
}

void TSimBild::paintEvent(QPaintEvent*) {
  QPainter m(this);
  m.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  const std::vector<Bildebene> ebenen = bilder_->Ebenen();
  const Pixelpuffer& flaeche = bilder_->ZeichenBild;
  const QRect bereich(Bildaufbau::Rand, Bildaufbau::Rand, flaeche.Breite(), flaeche.Hoehe());
  if (bereich.isEmpty()) return;
  m.fillRect(bereich, Hintergrundfarbe);
  m.setClipRect(bereich);
  for (const Bildebene& e : ebenen) {
    if (e.bild->Breite() == 0 || e.bild->Hoehe() == 0) continue;
    m.setCompositionMode(e.deckend ? QPainter::CompositionMode_Source
                                   : QPainter::CompositionMode_SourceOver);
    m.drawImage(bereich.topLeft() + QPoint(e.links, e.oben), Umhuellen(*e.bild));
  }
}

}  // namespace tessaro
