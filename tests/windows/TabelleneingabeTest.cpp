// Keys typed into the tables of the dialogs, as fast as a person types after a
// click: they edit the current cell and no other, and a cell that cannot be
// edited keeps its place and its text.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "Tessaro3.h"
#include "files/Einrichtblock.h"
#include "myObjecte.h"

using namespace tessaro;

namespace {

// Reads every cell row by row into one flat list, with an empty string for a cell without an item,
// so cell (z, s) sits at index z * columnCount + s; with 7 columns, cell (3, 6) is index 27.
QStringList Texte(const QTableWidget* t) {
  QStringList texte;
  for (int z = 0; z < t->rowCount(); ++z)
    for (int s = 0; s < t->columnCount(); ++s)
      texte << (t->item(z, s) ? t->item(z, s)->text() : QString());
  return texte;
}

// Opens the window that holds the table `name` with its command.
QTableWidget* TabelleOeffnen(Fensterprobe& p, const QString& name) {
  // Starts from a new document whose setup block is written from a default Einrichtung, so every
  // data row meets the same cell texts.
  p.Ausloesen("MenuNeuHpt");
  p.Aktiv()->myMemo = EinrichtblockSchreiben(Einrichtung());
  QWidget* fenster = &p.fenster();
  // The zero-point table is opened from the main window itself; every other table lives in the
  // TFrmWk dialog, which then becomes the window to wait for.
  if (name == "StringGrid_Nullpunkte") {
    p.Ausloesen("MenuNullpunkte");
  } else {
    p.Ausloesen("MenuVoreinstellung");
    fenster = p.fenster().findChild<TFrmWk*>();
    if (name == "StringGrid") {  // the contour editor of a tube
      // Radio button 1 is the upright tube, as formenBeschriften_data labels it; only with
      // CheckBox_WkzAussen checked does BtAussenKontur show.
      Klicken(fenster->findChildren<QRadioButton*>()[1]);
      Klicken(fenster->findChild<QCheckBox*>("CheckBox_WkzAussen"));
      Klicken(fenster->findChild<QPushButton*>("BtAussenKontur"));
    }
  }
  // The test types as soon as this returns, so the window must be in front first; qFatal ends the
  // whole run, not just one data row.
  if (!QTest::qWaitForWindowActive(fenster)) qFatal("Fenster nicht vorne");
  return fenster->findChild<QTableWidget*>(name);
}

}  // namespace

class TabelleneingabeTest : public QObject {
  Q_OBJECT
 private slots:
  // Where danach differs from getippt, the cell is fixed or read-only and must keep its own text
  // whatever keys arrive, such as 3 in row 2 of StringGrid2 or Kugelfräser in row 4 of
  // StringGrid1.
  void tastenGehenInDieAktuelleZelle_data() {
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("danach");  // the cell's text afterwards
    QTest::newRow("Nullpunkte G54 X 10") << "StringGrid_Nullpunkte" << 0 << 0 << "10"
                                         << "10";
    QTest::newRow("Nullpunkte G54 X 37") << "StringGrid_Nullpunkte" << 0 << 0 << "37"
                                         << "37";
    QTest::newRow("Nullpunkte G57 Name") << "StringGrid_Nullpunkte" << 3 << 6 << "Sf2"
                                         << "Sf2";
    QTest::newRow("Werkzeug Zähne") << "StringGrid2" << 0 << 9 << "12"
                                    << "12";
    QTest::newRow("Werkzeug Nr. (fest)") << "StringGrid2" << 2 << 0 << "1"
                                         << "3";
    QTest::newRow("Kontur Durchmesser") << "StringGrid" << 1 << 2 << "40"
                                        << "40";
    QTest::newRow("Kontur Punkt (fest)") << "StringGrid" << 1 << 0 << "1"
                                         << "2";
    QTest::newRow("Werkzeugtypen (nur lesen)") << "StringGrid1" << 4 << 0 << "1"
                                               << "5";
    QTest::newRow("Werkzeugtypen Buchstabe") << "StringGrid1" << 4 << 1 << "S"
                                             << "Kugelfräser";
  }
  void tastenGehenInDieAktuelleZelle() {
    QFETCH(QString, tabelle);
    QFETCH(int, zeile);
    QFETCH(int, spalte);
    QFETCH(QString, getippt);
    QFETCH(QString, danach);
    Fensterprobe p;
    QTableWidget* t = TabelleOeffnen(p, tabelle);
    QVERIFY(t && t->isVisible());
    // This is the centre of the cell in viewport coordinates, which is why every click goes to the
    // viewport and not to the table.
    const QPoint zelle = t->visualRect(t->model()->index(zeile, spalte)).center();
    Klicken(t->viewport(), zelle);
    // This step is skipped for tables without edit triggers and for cells without ItemIsEditable,
    // because keys there may change nothing.
    if (t->editTriggers() != QAbstractItemView::NoEditTriggers &&
        (t->item(zeile, spalte)->flags() & Qt::ItemIsEditable)) {
      // A value typed and put right at once: the cell, current already, clicked again.
      Tippen("9");
      Taste(Qt::Key_Return);
      Klicken(t->viewport(), zelle);
    }
    // The snapshot is taken after the preliminary 9 went in, so only the target cell may change
    // from here on; its index follows the order Texte uses.
    QStringList erwartet = Texte(t);
    erwartet[zeile * t->columnCount() + spalte] = danach;
    Tippen(getippt);
    Taste(Qt::Key_Return);
    QCOMPARE(t->currentRow(), zeile);
    QCOMPARE(t->currentColumn(), spalte);
    QCOMPARE(t->item(zeile, spalte)->text(), danach);
    QCOMPARE(Texte(t), erwartet);  // and no other cell
  }
  // No click comes first here: the keys must reach the cell that is current when the window opens,
  // 0/0 for the zero points and 0/2 on the contour.
  void tastenGleichNachDemOeffnen_data() {
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("spalte");
    QTest::newRow("F6: G54 X") << "StringGrid_Nullpunkte" << 0 << 0;
    QTest::newRow("Kontur: Durchmesser oben") << "StringGrid" << 0 << 2;
  }
  void tastenGleichNachDemOeffnen() {
    QFETCH(QString, tabelle);
    QFETCH(int, zeile);
    QFETCH(int, spalte);
    Fensterprobe p;
    QTableWidget* t = TabelleOeffnen(p, tabelle);
    QStringList erwartet = Texte(t);
    erwartet[zeile * t->columnCount() + spalte] = "37";
    Tippen("37");
    Taste(Qt::Key_Return);
    QCOMPARE(Texte(t), erwartet);
  }
};

TESSARO_FENSTERTEST(TabelleneingabeTest)
#include "TabelleneingabeTest.moc"
