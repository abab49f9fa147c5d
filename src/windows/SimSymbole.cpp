/*
 * Draws the window's small symbols in code, each on a fresh transparent pixmap with antialiasing,
 * and returns it by value. Quader gives the oblique box shared by two view icons, while the other
 * three views share a flat box with an arrow.
 */
#include "SimSymbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace tessaro {

namespace {

// A newly made QPixmap has undefined pixels, so the transparent fill is needed before anything is
// drawn.
QPixmap Leer(int breite, int hoehe) {
  QPixmap p(breite, hoehe);
  p.fill(Qt::transparent);
  return p;
}

void Glatt(QPainter& m) {
  m.setRenderHint(QPainter::Antialiasing);
}

// A box drawn as the oblique picture shows a workpiece: front, top and right face.
void Quader(QPainter& m, const QRectF& vorn, double tiefe, const QColor& farbe) {
  // v shifts a point right and up by tiefe; a negative tiefe shifts left and down, which the view
  // from below uses. Example: front (4, 12, 17, 15) with depth 7 gives a top face (4, 12), (11,
  // 5), (28, 5), (21, 12).
  const QPointF v(tiefe, -tiefe);
  const QPolygonF oben({vorn.topLeft(), vorn.topLeft() + v, vorn.topRight() + v, vorn.topRight()});
  const QPolygonF rechts(
      {vorn.topRight(), vorn.topRight() + v, vorn.bottomRight() + v, vorn.bottomRight()});
  m.setPen(QPen(Qt::black, 1));
  m.setBrush(farbe);
  m.drawRect(vorn);
  m.setBrush(farbe.lighter(130));
  m.drawPolygon(oben);
  m.setBrush(farbe.darker(130));
  m.drawPolygon(rechts);
}

}  // namespace

QPixmap SymbolSpindel(bool rechtsdrehend) {
  QPixmap p = Leer(28, 28);
  QPainter m(&p);
  Glatt(m);
  m.setPen(QPen(QColor(0, 110, 0), 3));
  const QRectF kreis(5, 5, 18, 18);
  // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock: the arc runs
  // from 60 to 360 degrees, leaving a gap at the upper right.
  m.drawArc(kreis, 60 * 16, 300 * 16);
  // The arrow head at the open end shows the sense of rotation.
  const QPointF spitze = rechtsdrehend ? QPointF(18.5, 6.2) : QPointF(9.5, 6.2);
  // r mirrors the triangle: with r = 1 its tip offset (4, 0.5) points right, with r = -1 left. The
  // clockwise tip (18.5, 6.2) lies on the circle of centre (14, 14) and radius 9 at 60 degrees.
  const double r = rechtsdrehend ? 1 : -1;
  m.setBrush(QColor(0, 110, 0));
  m.setPen(Qt::NoPen);
  m.drawPolygon(QPolygonF({spitze + QPointF(-4 * r, -4), spitze + QPointF(4 * r, 0.5),
                           spitze + QPointF(-4 * r, 5)}));
  m.setPen(QPen(Qt::black, 1));
  m.setFont(QFont("Arial", 7, QFont::Bold));
  m.drawText(kreis, Qt::AlignCenter, rechtsdrehend ? "M3" : "M4");
  return p;
}

QPixmap SymbolKuehlung() {
  QPixmap p = Leer(28, 28);
  QPainter m(&p);
  Glatt(m);
  QPainterPath tropfen;
  // The outline starts at the tip, curves down the right side, closes round the lower half of an
  // ellipse with a clockwise half-turn and curves back up to the tip.
  tropfen.moveTo(14, 3);
  tropfen.cubicTo(14, 3, 23, 14, 23, 18);
  tropfen.arcTo(5, 10, 18, 16, 0, -180);
  tropfen.cubicTo(5, 14, 14, 3, 14, 3);
  m.setPen(QPen(QColor(0, 60, 160), 1.5));
  m.setBrush(QColor(80, 170, 255));
  m.drawPath(tropfen);
  m.setPen(QPen(Qt::white, 2));
  // The white highlight is the quarter from nine o'clock round to six o'clock.
  m.drawArc(QRectF(9, 15, 8, 7), 180 * 16, 90 * 16);
  return p;
}

QPixmap SymbolWerkzeugwechsel() {
  QPixmap p = Leer(28, 28);
  QPainter m(&p);
  Glatt(m);
  // A cutter with an arrow round it: the tool is being exchanged.
  m.setPen(QPen(Qt::black, 1));
  m.setBrush(QColor(150, 150, 150));
  m.drawRect(QRectF(11, 2, 6, 10));
  m.setBrush(QColor(220, 220, 220));
  m.drawRect(QRectF(12, 12, 4, 13));
  m.setPen(QPen(QColor(200, 0, 0), 2));
  // The arc spans 200 to 340 degrees, below the cutter, and the triangle at its right end turns it
  // into an arrow.
  m.drawArc(QRectF(3, 6, 22, 16), 200 * 16, 140 * 16);
  m.setBrush(QColor(200, 0, 0));
  m.setPen(Qt::NoPen);
  m.drawPolygon(QPolygonF({QPointF(22, 9), QPointF(27, 13), QPointF(20, 15)}));
  return p;
}

QPixmap SymbolKollision() {
  QPixmap p = Leer(40, 40);
  QPainter m(&p);
  Glatt(m);
  QPolygonF stern;
  // Sixteen points, 22.5 degrees apart, alternate between radius 19 and 8 around (20, 20), giving
  // an eight-pointed star; i = 0 lies at (39, 20).
  for (int i = 0; i < 16; ++i) {
    const double w = i * 3.14159265358979 / 8;
    const double r = i % 2 ? 8 : 19;
    stern << QPointF(20 + r * std::cos(w), 20 + r * std::sin(w));
  }
  m.setPen(QPen(QColor(160, 0, 0), 1.5));
  m.setBrush(QColor(255, 220, 0));
  m.drawPolygon(stern);
  // The lightning bolt of a crash.
  m.setBrush(QColor(220, 0, 0));
  m.setPen(Qt::NoPen);
  m.drawPolygon(QPolygonF({QPointF(22, 6), QPointF(13, 22), QPointF(19, 22), QPointF(16, 34),
                           QPointF(27, 16), QPointF(21, 16)}));
  return p;
}

QPixmap SymbolPunkt(const QColor& farbe, int durchmesser) {
  QPixmap p = Leer(durchmesser, durchmesser);
  QPainter m(&p);
  Glatt(m);
  m.setPen(QPen(farbe.darker(160), 1));
  m.setBrush(farbe);
  // The half-pixel inset and the diameter minus one keep the 1-pixel outline inside the pixmap;
  // diameter 9 gives an ellipse from 0.5 to 8.5.
  m.drawEllipse(QRectF(0.5, 0.5, durchmesser - 1, durchmesser - 1));
  return p;
}

QPixmap SymbolSchieber(int breite, int hoehe) {
  QPixmap p = Leer(breite, hoehe);
  QPainter m(&p);
  Glatt(m);
  QLinearGradient verlauf(0, 0, 0, hoehe);
  verlauf.setColorAt(0, QColor(255, 240, 160));
  verlauf.setColorAt(1, QColor(220, 150, 0));
  m.setPen(QPen(QColor(90, 60, 0), 1));
  m.setBrush(verlauf);
  m.drawRoundedRect(QRectF(0.5, 0.5, breite - 1, hoehe - 1), 4, 4);
  m.setPen(QPen(QColor(120, 80, 0), 1));
  // Three centred grip lines, 4 pixels apart; width 33 puts them at x 12, 16 and 20.
  for (int x = breite / 2 - 4; x <= breite / 2 + 4; x += 4) m.drawLine(x, 4, x, hoehe - 5);
  return p;
}

QIcon SymbolAnsicht(Ansicht ansicht) {
  QPixmap p = Leer(32, 32);
  QPainter m(&p);
  Glatt(m);
  const QColor holz(200, 170, 120), blick(210, 0, 0);
  switch (ansicht) {
    case Ansicht::Schraeg:
      Quader(m, QRectF(4, 12, 17, 15), 7, holz);
      break;
    case Ansicht::Unten:
      // Seen from below: the box upside down, the bottom face shaded.
      Quader(m, QRectF(11, 5, 17, 15), -7, holz.darker(115));
      break;
    case Ansicht::Oben:
    case Ansicht::Vorn:
    case Ansicht::Seite: {
      m.setPen(QPen(Qt::black, 1));
      m.setBrush(holz);
      m.drawRect(QRectF(6, 10, 20, 18));
      // The arrow says where the eye looks from.
      m.setPen(QPen(blick, 2.5));
      const QPointF von = ansicht == Ansicht::Oben   ? QPointF(16, 1)
                          : ansicht == Ansicht::Vorn ? QPointF(16, 30)
                                                     : QPointF(1, 19);
      const QPointF nach = ansicht == Ansicht::Oben   ? QPointF(16, 14)
                           : ansicht == Ansicht::Vorn ? QPointF(16, 20)
                                                      : QPointF(12, 19);
      m.drawLine(von, nach);
      m.setBrush(blick);
      m.setPen(Qt::NoPen);
      // d is the unit vector along the arrow and q its perpendicular; the head's tip lies 2 beyond
      // nach and its base 4 back, 4 to each side. Example, top view from (16, 1) to (16, 14): d =
      // (0, 1), head (16, 16), (12, 10), (20, 10).
      const QPointF d = (nach - von) / std::hypot((nach - von).x(), (nach - von).y());
      const QPointF q(-d.y(), d.x());
      m.drawPolygon(QPolygonF({nach + d * 2, nach - d * 4 + q * 4, nach - d * 4 - q * 4}));
      break;
    }
  }
  return QIcon(p);
}

}  // namespace tessaro
