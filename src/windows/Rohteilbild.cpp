/*
 * Paints the picture of the blank in fixed coordinates: a block by default, or a tube upright,
 * lying, or lying and turned, chosen by form_. Faces are filled polygons and ellipses in three
 * shades, and Mass lays numbered dimension arrows over them. SetzeForm stores the form and asks
 * for a repaint, and Zeichnen reads form_ when the paint comes.
 */
#include "Rohteilbild.h"

#include <QPainter>
#include <QPainterPath>

namespace tessaro {

namespace {

// The lit, middle and shaded faces take Hell, Flaeche and Dunkel, and these three shades give the
// oblique view its depth.
const QColor Flaeche(170, 190, 215), Dunkel(120, 140, 170), Hell(205, 218, 235);
const QColor Massfarbe(180, 30, 30);

// A dimension: a line with arrow heads and its number in a circle.
void Mass(QPainter& p, QPointF a, QPointF b, int nummer) {
  p.setPen(QPen(Massfarbe, 1.2));
  p.drawLine(a, b);
  // r is the unit vector from a to b. Its normal n, turned 90 degrees, sets the width of the arrow
  // heads and the side the number sits on.
  const QPointF r = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF n(-r.y(), r.x());
  // Each head has its tip on its end point and its base 7 pixels inwards and 3 to either side: at
  // a it opens towards b, and at b it opens back towards a.
  for (auto [spitze, richtung] : {std::pair{a, r}, std::pair{b, -r}}) {
    QPolygonF pfeil{spitze, spitze + 7 * richtung + 3 * n, spitze + 7 * richtung - 3 * n};
    p.setBrush(Massfarbe);
    p.drawPolygon(pfeil);
  }
  // For the block's width, from (135, 119) to (40, 119): r is (-1, 0), n is (0, -1), and the
  // circle's centre is (87.5, 108).
  const QPointF mitte = (a + b) / 2 + 11 * n;
  p.setBrush(Qt::white);
  p.drawEllipse(mitte, 8, 8);
  p.drawText(QRectF(mitte.x() - 8, mitte.y() - 8, 16, 16), Qt::AlignCenter,
             QString::number(nummer));
}

void Quader(QPainter& p) {
  // v is the front face's lower-left corner, and tiefe moves the back edges up and to the right.
  const QPointF v(40, 105), tiefe(45, -30);
  const double b = 95, h = 55;
  const QPolygonF vorn{v, v + QPointF(b, 0), v + QPointF(b, -h), v + QPointF(0, -h)};
  const QPolygonF oben{vorn[3], vorn[2], vorn[2] + tiefe, vorn[3] + tiefe};
  const QPolygonF seite{vorn[1], vorn[1] + tiefe, vorn[2] + tiefe, vorn[2]};
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Flaeche);
  p.drawPolygon(vorn);
  p.setBrush(Hell);
  p.drawPolygon(oben);
  p.setBrush(Dunkel);
  p.drawPolygon(seite);
  // The numbers mark the width below the front face, the depth along the side's lower edge and the
  // height left of the front face.
  Mass(p, v + QPointF(b, 14), v + QPointF(0, 14), 1);
  Mass(p, vorn[1] + QPointF(10, 6), vorn[1] + tiefe + QPointF(10, 6), 2);
  Mass(p, v + QPointF(-10, 0), v + QPointF(-10, -h), 3);
}

// A tube along the screen's vertical (upright) or horizontal axis; its end
// face is an ellipse with the bore.
void Rohr(QPainter& p, bool hoch) {
  p.setPen(QPen(Qt::black, 1.2));
  // The mantle runs down the left edge, round the lower half of the bottom ellipse (Qt angles 180
  // to 360) and up the right edge. The lid ellipse is painted over its top.
  if (hoch) {
    const QRectF deckel(50, 24, 100, 36), boden(50, 104, 100, 36), bohrung(72, 33, 56, 18);
    QPainterPath mantel;
    mantel.moveTo(deckel.left(), deckel.center().y());
    mantel.lineTo(boden.left(), boden.center().y());
    mantel.arcTo(boden, 180, 180);
    mantel.lineTo(deckel.right(), deckel.center().y());
    mantel.closeSubpath();
    p.setBrush(Flaeche);
    p.drawPath(mantel);
    p.setBrush(Hell);
    p.drawEllipse(deckel);
    p.setBrush(Dunkel);
    p.drawEllipse(bohrung);
    Mass(p, QPointF(deckel.right(), 19), QPointF(deckel.left(), 19), 1);
    Mass(p, QPointF(bohrung.left(), bohrung.center().y()),
         QPointF(bohrung.right(), bohrung.center().y()), 2);
    Mass(p, QPointF(40, deckel.center().y()), QPointF(40, boden.center().y()), 3);
    return;
  }
  // The mantle runs from the top of the left end face to the right one, round that ellipse's right
  // half (90 down to -90), and back along the bottom. No dimensions are drawn here, so each caller
  // places its own.
  const QRectF stirn(28, 40, 34, 80), ende(128, 40, 34, 80), bohrung(36, 62, 18, 36);
  QPainterPath mantel;
  mantel.moveTo(stirn.center().x(), stirn.top());
  mantel.lineTo(ende.center().x(), ende.top());
  mantel.arcTo(ende, 90, -180);
  mantel.lineTo(stirn.center().x(), stirn.bottom());
  mantel.closeSubpath();
  p.setBrush(Flaeche);
  p.drawPath(mantel);
  p.setBrush(Hell);
  p.drawEllipse(stirn);
  p.setBrush(Dunkel);
  p.drawEllipse(bohrung);
}

}  // namespace

TRohteilbild::TRohteilbild(QWidget* eltern) : TSkizze(eltern, {190, 150}) {
  setObjectName("Image_Rohteil");
}

void TRohteilbild::SetzeForm(int form) {
  form_ = form;
  update();
}

void TRohteilbild::Zeichnen(QPainter& p) {
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 0.85);
  f.setBold(true);
  p.setFont(f);
  switch (form_) {
    case 1:
      Rohr(p, true);
      break;
    case 2:
      Rohr(p, false);
      Mass(p, QPointF(45, 132), QPointF(145, 132), 1);
      Mass(p, QPointF(175, 40), QPointF(175, 120), 2);
      Mass(p, QPointF(45, 62), QPointF(45, 98), 3);
      break;
    case 3: {
      // Along Y: the same tube seen from the front, its axis going back.
      p.save();
      // The last transform acts first: the drawing moves up 130, turns by -30 degrees, then moves
      // to (20, 150). The end face's centre (45, 80) goes to (45, -50), then to (14.0, -65.8), and
      // lands at (34.0, 84.2).
      p.translate(20, 150);
      p.rotate(-30);
      p.translate(0, -130);
      Rohr(p, false);
      p.restore();
      // End face and bore centred at (34, 84), their long axes along (0.5, 0.866).
      Mass(p, QPointF(2, 57), QPointF(42, 126), 1);
      Mass(p, QPointF(70, 138), QPointF(165, 84), 2);
      Mass(p, QPointF(43, 100), QPointF(25, 69), 3);
      break;
    }
    // Any form other than 1, 2 or 3, including the starting 0, shows the block.
    default:
      Quader(p);
  }
}

}  // namespace tessaro
