#include "Kinematikbild.h"

#include <QPainter>
#include <cmath>

#include "controller/einrichtung/Extrasvorgaben.h"

namespace tessaro {

namespace {

const QColor Maschine(150, 160, 175), Tisch(120, 135, 160), Kopf(175, 150, 110);
const QColor Achsfarbe[3] = {QColor(200, 40, 40), QColor(30, 140, 50), QColor(40, 80, 200)};

// A rotary axis seen from the front: about X a tall ellipse, about Y a circle,
// about Z a flat ellipse; an arrow head and its letter beside it.
void Drehachse(QPainter& p, QPointF mitte, char achse) {
  const QColor farbe = Achsfarbe[achse - 'A'];
  const QSizeF halb = achse == 'A' ? QSizeF(7, 18) : achse == 'B' ? QSizeF(14, 14) : QSizeF(20, 7);
  const QRectF bogen(mitte - QPointF(halb.width(), halb.height()), 2 * halb);
  p.setPen(QPen(farbe, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(bogen, 120 * 16, 300 * 16);
  const double w = 120 * 3.14159265 / 180;
  const QPointF spitze(mitte.x() + halb.width() * std::cos(w),
                       mitte.y() - halb.height() * std::sin(w));
  p.setBrush(farbe);
  p.drawPolygon(QPolygonF{spitze, spitze + QPointF(8, -3), spitze + QPointF(3, 7)});
  QFont f = p.font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  p.setFont(f);
  p.drawText(QRectF(mitte.x() + halb.width() + 2, mitte.y() - 10, 20, 20), Qt::AlignCenter,
             QString(QChar(achse)));
}

}  // namespace

TKinematikbild::TKinematikbild(QWidget* eltern) : TSkizze(eltern, {230, 190}) {
  setObjectName("Image_Kinematik");
}

void TKinematikbild::SetzeKinematik(int index) {
  index_ = index;
  update();
}

void TKinematikbild::Zeichnen(QPainter& p) {
  // Machine: bed, column, spindle head, table with a workpiece.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Maschine);
  p.drawRect(QRectF(15, 160, 200, 18));
  p.drawRect(QRectF(170, 20, 30, 140));
  p.drawRect(QRectF(95, 22, 80, 22));
  p.setBrush(Kopf);
  p.drawRect(QRectF(95, 44, 34, 36));
  p.setBrush(QColor(90, 90, 90));
  p.drawRect(QRectF(107, 80, 10, 22));
  p.setBrush(Tisch);
  p.drawRect(QRectF(40, 138, 110, 14));
  p.drawRect(QRectF(85, 152, 20, 8));
  p.setBrush(QColor(205, 218, 235));
  p.drawRect(QRectF(70, 118, 50, 20));

  // Letters after T turn the table, letters after W the head; '*' marks a
  // kinematics with three rotary axes.
  const std::string& name = KinematikName(index_);
  const QPointF tischOrte[] = {{22, 122}, {142, 118}, {95, 178}};
  const QPointF kopfOrte[] = {{72, 62}, {148, 90}, {72, 100}};
  int imTisch = 0, amKopf = 0;
  bool amTisch = true;
  for (char c : name) {
    if (c == 'T' || c == 'W')
      amTisch = c == 'T';
    else if (c >= 'A' && c <= 'C')
      Drehachse(p, amTisch ? tischOrte[imTisch++ % 3] : kopfOrte[amKopf++ % 3], c);
  }
  p.setPen(Qt::black);
  QFont f = font();
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(10, 4, 120, 18), Qt::AlignLeft, QString::fromStdString(name));
}

}  // namespace tessaro
