// The zero-point table over the editor: cells into the setup block, ESC with
// its question, and the message without a program.

#include <QTableWidget>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "PnlNullpunkte.h"
#include "controller/language/FehlerKatalog.h"
#include "files/Einrichtblock.h"
#include "myObjecte.h"

using namespace tessaro;

class NullpunkteTest : public QObject {
  Q_OBJECT

  static TPnlNullpunkte* Panel(Fensterprobe& p) {
    return p.fenster().findChild<TPnlNullpunkte*>("Panel_Nullpunkte");
  }
  static QTableWidget* Raster(Fensterprobe& p) {
    return p.fenster().findChild<QTableWidget*>("StringGrid_Nullpunkte");
  }
  // A main program with the setup block of the defaults.
  static void Oeffnen(Fensterprobe& p) {
    p.Ausloesen("MenuNeuHpt");
    // The default setup block replaces the program text, and the changed flag is cleared, so each
    // test starts unmodified.
    p.Aktiv()->myMemo = EinrichtblockSchreiben(Einrichtung());
    p.Aktiv()->SetzeVeraendert(false);
  }

 private slots:
  void g56XLandetInBlockzeile31() {
    Fensterprobe p;
    Oeffnen(p);
    p.Ausloesen("MenuNullpunkte");
    QVERIFY(Panel(p)->isVisible());
    // Row 2 is headed G56.
    QCOMPARE(Raster(p)->verticalHeaderItem(2)->text(), QString("  G56"));
    Raster(p)->item(2, 0)->setText("12,5");
    Panel(p)->BitBtn_NullpunkteClick();
    QVERIFY(!Panel(p)->isVisible());
    QCOMPARE(p.Aktiv()->myMemo.at(31), std::string("12,5"));
    QCOMPARE(p.fenster().steuerung().einrichtung.NullpunktZellen[3 * 8 + 1], std::string("12,5"));
    QVERIFY(p.Aktiv()->Veraendert());  // the block changed: saving must not be forgotten
    QVERIFY(p.dialoge.gezeigt.empty());
  }

  void escFragtNurNachAenderungen_data() {
    QTest::addColumn<bool>("aendern");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("offen");
    QTest::addColumn<int>("fragen");
    // Only Ja to ignoring the changes closes the panel; Nein and abbrechen keep it open. Without a
    // change, Esc closes it with no question.
    QTest::newRow("Ja") << true << int(Antwort::Ja) << false << 1;
    QTest::newRow("Nein") << true << int(Antwort::Nein) << true << 1;
    QTest::newRow("abbrechen") << true << int(Antwort::Abbrechen) << true << 1;
    QTest::newRow("ohne Änderung") << false << int(Antwort::Nein) << false << 0;
  }
  void escFragtNurNachAenderungen() {
    QFETCH(bool, aendern);
    QFETCH(int, antwort);
    QFETCH(bool, offen);
    QFETCH(int, fragen);
    Fensterprobe p;
    Oeffnen(p);
    const auto blockVorher = p.Aktiv()->myMemo;
    p.Ausloesen("MenuNullpunkte");
    if (aendern) Raster(p)->item(0, 2)->setText("-7");
    // The scripted dialog layer answers the next question with this value.
    p.dialoge.antworten = {Antwort(antwort)};
    QTest::keyClick(Raster(p), Qt::Key_Escape);
    QCOMPARE(Panel(p)->isVisible(), offen);
    QCOMPARE(int(p.dialoge.gezeigt.size()), fragen);
    if (fragen) {
      QCOMPARE(p.dialoge.gezeigt[0].titel, QString("Achtung!"));
      QCOMPARE(p.dialoge.gezeigt[0].text, QString("Sollen die Änderungen ignoriert werden?"));
      QCOMPARE(p.dialoge.gezeigt[0].knoepfe, (QStringList{"Ja", "Nein", "abbrechen"}));
    }
    // In every row the block stays as it was, and the program stays unmodified.
    QCOMPARE(p.Aktiv()->myMemo, blockVorher);
    QVERIFY(!p.Aktiv()->Veraendert());
    // Opened again, the table shows the block's value.
    if (!offen) {
      p.Ausloesen("MenuNullpunkte");
      QCOMPARE(Raster(p)->item(0, 2)->text(), QString::fromStdString(blockVorher[6 + 8 + 3]));
    }
  }

  void ohneProgrammMeldung101() {
    Fensterprobe p;
    // Called directly with no program open, the button shows catalogue message 101 and leaves the
    // panel hidden.
    p.fenster().SpeedButton_NullpunkteClick();
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(p.dialoge.gezeigt[0].text, QString::fromStdString(Katalog(101)));
    QVERIFY(!Panel(p)->isVisible());
  }

  void zellenKommenAusDemBlockDesAktivenProgramms() {
    Fensterprobe p;
    Oeffnen(p);
    // 6 + 4*8 + 7 is row 3, column 6 by the same layout.
    p.Aktiv()->myMemo[6 + 4 * 8 + 7] = "Spannturm";
    p.Ausloesen("MenuNullpunkte");
    QCOMPARE(Raster(p)->item(3, 6)->text(), QString("Spannturm"));
  }
};

TESSARO_FENSTERTEST(NullpunkteTest)
#include "NullpunkteTest.moc"
