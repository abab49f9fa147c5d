/*
 * Paints a fixed-size design, scaled uniformly and centred, into whatever room the widget gets.
 */
#include "Skizze.h"

#include <QPainter>

namespace tessaro {

TSkizze::TSkizze(QWidget* eltern, QSize entwurf) : QWidget(eltern), entwurf_(entwurf) {
  setMinimumSize(entwurf);
}

void TSkizze::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(200, 200, 200));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // The smaller ratio keeps the whole design visible; 200x100 in 400x100 gives s = 1 and an x
  // offset of 100.
  const double s =
      std::min(double(width()) / entwurf_.width(), double(height()) / entwurf_.height());
  p.translate((width() - entwurf_.width() * s) / 2, (height() - entwurf_.height() * s) / 2);
  p.scale(s, s);
  Zeichnen(p);
}

}  // namespace tessaro
