// Printing the active program: read back from the PDF with pdftotext, by
// pages, lines and the positions of the lines on the page.

#include <Qsci/qsciscintilla.h>

#include <QDateTime>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest/QTest>

#include "Druck.h"
#include "Fensterprobe.h"
#include "controller/language/FehlerKatalog.h"
#include "myObjecte.h"

using namespace tessaro;

namespace {

// One word of the PDF: y is the yMin of its box, so larger values lie lower on the page.
struct Wort {
  double y;
  QString text;
};
using Seiten = std::vector<std::vector<Wort>>;

// The words of each page with the top of their boxes, from pdftotext -bbox.
Seiten WoerterLesen(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  // If pdftotext is missing or fails, the output is empty and no pages are returned, so every
  // page-count check then fails.
  p.waitForFinished(60000);
  const QString xhtml = QString::fromUtf8(p.readAllStandardOutput());
  Seiten seiten;
  const QRegularExpression element(
      "<page |<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>");
  // The one pattern matches both page starts and words in document order: a page start opens a new
  // page, and each later word goes to the newest page. Words before any page are dropped.
  for (const auto& m : element.globalMatch(xhtml)) {
    if (m.captured(0).startsWith("<page"))
      seiten.emplace_back();
    else if (!seiten.empty())
      seiten.back().push_back({m.captured(1).toDouble(), m.captured(2)});
  }
  return seiten;
}

// The block numbers printed on a page, in their order.
QStringList Satznummern(const std::vector<Wort>& seite) {
  QStringList n;
  // Only words of the form N plus digits count, so the G, X and Y words and the heading are
  // skipped.
  for (const Wort& w : seite)
    if (QRegularExpression("^N\\d+$").match(w.text).hasMatch()) n << w.text;
  return n;
}

// Gives the y of the first word equal to text, or -1 when it is absent, so a missing line fails
// the position checks.
double Hoehe(const std::vector<Wort>& seite, const QString& text) {
  for (const Wort& w : seite)
    if (w.text == text) return w.y;
  return -1;
}

QString Programm(int zeilen) {
  QStringList z;
  for (int i = 1; i <= zeilen; ++i) z << QString("N%1 G1 X%2 Y5").arg(i).arg(i % 90);
  return z.join("\n");
}

}  // namespace

class DruckTest : public QObject {
  Q_OBJECT

  static QString Drucken(Fensterprobe& p, int zeilen) {
    // Opens a new main program and fills it. It then queues the PDF path as the print dialog's
    // answer and prints, returning the path to read back.
    p.Ausloesen("MenuNeuHpt");
    p.Aktiv()->mySEdit()->setText(Programm(zeilen));
    const QString pdf = p.Pfad(QString("liste%1.pdf").arg(zeilen));
    p.dialoge.drucken.push_back(pdf);
    p.Ausloesen("MenuDrucken");
    return pdf;
  }

 private slots:
  void programmVon300ZeilenAufSechsSeiten() {
    Fensterprobe p;
    const Seiten seiten = WoerterLesen(Drucken(p, 300));
    QCOMPARE(int(seiten.size()), 6);
    for (int s = 0; s < 6; ++s) {
      QStringList erwartet;
      // Pages hold 55 lines: for 300 lines, pages 1 to 5 carry N1 to N275 and page 6 carries N276
      // to N300, 25 lines.
      for (int i = s * 55 + 1; i <= std::min(300, (s + 1) * 55); ++i)
        erwartet << QString("N%1").arg(i);
      QCOMPARE(Satznummern(seiten[s]), erwartet);
    }
    QCOMPARE(seiten[0][0].text, QString("Tessaro5:"));
    QCOMPARE(seiten[0][1].text, QString("HauptProg1"));
    QVERIFY(p.dialoge.gezeigt.empty());

    // Heading at 3h, an empty line, the lines from 5h; later pages from 4h.
    const double kopf = seiten[0][0].y;
    // h is the line pitch. N1 sits two pitches below the heading and N55 fifty-six below. On later
    // pages N56 sits one pitch below the heading height, and N300, the 25th line of page 6, sits
    // at 25 pitches, each within half a unit.
    const double h = Hoehe(seiten[0], "N2") - Hoehe(seiten[0], "N1");
    QVERIFY(h > 0);
    QVERIFY(std::abs(Hoehe(seiten[0], "N1") - (kopf + 2 * h)) < 0.5);
    QVERIFY(std::abs(Hoehe(seiten[0], "N55") - (kopf + 56 * h)) < 0.5);
    QVERIFY(std::abs(Hoehe(seiten[1], "N56") - (kopf + h)) < 0.5);
    QVERIFY(std::abs(Hoehe(seiten[5], "N300") - (kopf + 25 * h)) < 0.5);
  }

  void volleLetzteSeiteOhneLeeresBlatt_data() {
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("seiten");
    // 55 lines fill one page and 56 spill onto a second; 110 fill two pages exactly and must not
    // add an empty third sheet.
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("55") << 55 << 1;
    QTest::newRow("56") << 56 << 2;
    QTest::newRow("110") << 110 << 2;
  }
  void volleLetzteSeiteOhneLeeresBlatt() {
    QFETCH(int, zeilen);
    QFETCH(int, seiten);
    Fensterprobe p;
    QCOMPARE(int(WoerterLesen(Drucken(p, zeilen)).size()), seiten);
  }

  void ohneProgrammKeinDruck_data() {
    QTest::addColumn<bool>("tab");
    QTest::newRow("kein Programm offen") << false;
    QTest::newRow("leeres Programm") << true;
  }
  void ohneProgrammKeinDruck() {
    QFETCH(bool, tab);
    Fensterprobe p;
    if (tab) p.Ausloesen("MenuNeuHpt");
    // A path is queued so that a print dialog, had one opened, would have a file; the checks show
    // no dialog ran and no file was written.
    p.dialoge.drucken.push_back(p.Pfad("nie.pdf"));
    // Without a program the command is disabled; asked all the same it answers.
    p.fenster().MenuDruckenClick();
    QCOMPARE(p.dialoge.druckdialoge, 0);
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(p.dialoge.gezeigt[0].text, QString::fromStdString(Katalog(101)));
    QVERIFY(!QFile::exists(p.Pfad("nie.pdf")));
  }

  void abgebrochenerDialogDrucktNicht() {
    Fensterprobe p;
    p.Ausloesen("MenuNeuHpt");
    p.Aktiv()->mySEdit()->setText("N10 G0 X0");
    // Nothing is queued in dialoge.drucken, so the one print dialog returns as cancelled and no
    // message follows.
    p.Ausloesen("MenuDrucken");  // no file chosen: cancelled
    QCOMPARE(p.dialoge.druckdialoge, 1);
    QVERIFY(p.dialoge.gezeigt.empty());
  }

  void kopfMitBeschriftungUndZeit() {
    const QDateTime zeit(QDate(2026, 12, 13), QTime(9, 5));
    // The time is formatted with the short format of the current locale, so the expected heading
    // follows the locale of the machine running the test.
    QCOMPARE(DruckKopf("HauptProg2", zeit), "Tessaro5:   HauptProg2               " +
                                                QLocale().toString(zeit, QLocale::ShortFormat));
  }
};

TESSARO_FENSTERTEST(DruckTest)
#include "DruckTest.moc"
