#include "Druck.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <cstdlib>

namespace tessaro {

QString DruckKopf(const QString& beschriftung, const QDateTime& zeit) {
  return "Tessaro5:   " + beschriftung + QString(15, ' ') +
         QLocale().toString(zeit, QLocale::ShortFormat);
}

bool ListeDrucken(QPrinter& drucker, const QString& kopf, const std::vector<std::string>& zeilen) {
  QPainter p;
  if (!p.begin(&drucker)) return false;
  QFont schrift("Courier New");
  schrift.setStyleHint(QFont::TypeWriter);
  schrift.setPointSize(10);
  p.setFont(schrift);
  p.setPen(Qt::black);
  const QFontMetrics m = p.fontMetrics();
  const int h = std::abs(static_cast<int>(std::lround(1.2 * m.boundingRect("I").height())));
  constexpr int x = 100;
  // y is the top of a line, as on the printer canvas; Qt draws on the base line.
  auto drucke = [&](int y, const QString& text) { p.drawText(x, y + m.ascent(), text); };

  int y = 3 * h;
  drucke(y, kopf);
  y += h;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    y += h;
    drucke(y, QString::fromStdString(zeilen[i]));
    // No empty sheet after a last page that is just full.
    if ((i + 1) % DruckZeilenProSeite == 0 && i + 1 < zeilen.size()) {
      y = 3 * h;
      if (!drucker.newPage()) return false;
    }
  }
  return true;
}

}  // namespace tessaro
