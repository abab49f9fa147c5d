// The workpiece and tool dialog through its operations: blank forms, G54 of a
// tube, tool rows through save and reopen, the outer contour reaching the
// blank, the change question and garbage in every field.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest/QTest>

#include "Aussenkontur.h"
#include "Fensterprobe.h"
#include "Rohteilbild.h"
#include "Tessaro3.h"
#include "WkzTabelle.h"
#include "files/Einrichtblock.h"
#include "myObjecte.h"

using namespace tessaro;

namespace {
// This is indexed by the TFrmWk field constants, so FeldNamen[TFrmWk::EdHoehe] names the height
// edit; muellInJedemFeld_data walks it up to FeldAnzahl.
const char* const FeldNamen[] = {"EdLaenge", "EdBreite", "EdHoehe",
                                 "EdNullX",  "EdNullY",  "EdNullZ"};
}

class WerkstueckDialogTest : public QObject {
  Q_OBJECT

  static TFrmWk* Dialog(Fensterprobe& p) { return p.fenster().findChild<TFrmWk*>(); }
  template <class T>
  static T* Teil(Fensterprobe& p, const char* name) {
    // A missing child stops the whole run at once instead of failing later on a null pointer.
    T* t = Dialog(p)->findChild<T*>(name);
    if (!t) qFatal("%s fehlt", name);
    return t;
  }
  static void Tippen(Fensterprobe& p, int feld, const QString& text) {
    // setText alone does not take the value; calling EdLaengeExit for the field does what leaving
    // it would, whereas muellInJedemFeld leaves the check to OK.
    Teil<QLineEdit>(p, FeldNamen[feld])->setText(text);
    Dialog(p)->EdLaengeExit(feld);
  }
  // The setup lives in the main window's control, apart from the document's block myMemo; the
  // tests read both after OK.
  static Einrichtung& E(Fensterprobe& p) { return p.fenster().steuerung().einrichtung; }
  static void Oeffnen(Fensterprobe& p) {
    // Writes and opens TEIL.NC5, with two header lines of raw bytes and a two-line program; the
    // save-and-reopen tests later load it again by path.
    QVERIFY(p.fenster().ProgrammOeffnen(
        true, p.Schreiben("TEIL.NC5",
                          "\xC3\xB6\xC3\x98\xC2\xAE\r\n\xC3\xB6\xC3\x98\xC2\xAE\r\n"
                          "G0 X0\r\nM30\r\n")));
    p.Ausloesen("MenuVoreinstellung");
    QVERIFY(Dialog(p)->isVisible());
  }
  static void Form(Fensterprobe& p, int form) {
    // Radio buttons are taken in findChildren order; indices 0 to 3 are the blank forms labelled
    // in formenBeschriften_data.
    Dialog(p)->findChildren<QRadioButton*>()[form]->click();
  }

 private slots:
  void formenBeschriften_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("Quader") << 0 << QStringList{"Länge X", "Breite Y", "Höhe Z"};
    QTest::newRow("Rohr hoch") << 1 << QStringList{"außen", "innen", "Höhe Z"};
    QTest::newRow("Rohr quer") << 2 << QStringList{"Länge X", "außen", "innen"};
    QTest::newRow("Rohr in Y") << 3 << QStringList{"außen", "Länge Y", "innen"};
  }
  void formenBeschriften() {
    QFETCH(int, form);
    QFETCH(QStringList, texte);
    Fensterprobe p;
    Oeffnen(p);
    // Switching from another form first makes the click a real change, for example 0 before 3,
    // since 3 + 1 wraps to 0; the checked contour box shows what carries over.
    Form(p, (form + 1) % 4);
    Teil<QCheckBox>(p, "CheckBox_WkzAussen")->setChecked(true);
    Form(p, form);
    for (int i = 0; i < 3; ++i)
      QCOMPARE(Teil<QLabel>(p, QString("LblMass%1").arg(i + 1).toLatin1())->text(), texte[i]);
    // TRohteilbild's Form follows the radio button at once, before OK.
    QCOMPARE(Dialog(p)->findChild<TRohteilbild*>()->Form(), form);
    QCOMPARE(Teil<QCheckBox>(p, "CheckBox_WkzAussen")->isVisible(), form != 0);
    QVERIFY(!Teil<QWidget>(p, "BtAussenKontur")->isVisible());  // hidden on every change
    Dialog(p)->BtbWkzClick();
    QCOMPARE(E(p).rohteil.RohForm, form);
    QCOMPARE(E(p).rohteil.MitAussenkontur, form != 0);  // kept from tube to tube
  }

  void rohrHochSetztG54() {
    Fensterprobe p;
    Oeffnen(p);
    Form(p, 1);
    Tippen(p, TFrmWk::EdLaenge, "80");
    Tippen(p, TFrmWk::EdHoehe, "60,0");
    Dialog(p)->BtbWkzClick();
    QVERIFY(!Dialog(p)->isVisible());
    const auto& b = p.Aktiv()->myMemo;
    // 80 in the außen field yields 40 for both horizontal entries, and the height 60,0 is stored
    // as 60, so a comma decimal is read and half the diameter is written.
    QCOMPARE((std::vector<std::string>{b[6 + 9], b[6 + 10], b[6 + 11]}),
             (std::vector<std::string>{"40", "40", "60"}));
    QCOMPARE(b[46], std::string("Hohlzylinder hoch"));
    QVERIFY(p.Aktiv()->Veraendert());
  }

  void werkzeugzeileUeberSpeichernUndOeffnen() {
    Fensterprobe p;
    Oeffnen(p);
    auto* wkz = Dialog(p)->findChild<TWkzTabelle*>();
    // Markieren's second argument picks a tool type: 3 gives Schaftfräser, 5 Kugelfräser and 6
    // Torusfräser, as the rows after reopening show.
    wkz->Markieren(4, 3);
    wkz->BitBtn1Click();
    const Werkzeugzeile gefuellt{"4", "3", "2,5", "0,9", "Schaftfräser", "8,5", "",
                                 "",  "",  "8",   "",    "10,62",        "7,65"};
    // Tabelle runs one ahead of the grid: entry 4 is grid row 3, so the 21 entries below come back
    // as 20 rows.
    QCOMPARE(wkz->Tabelle()[4], gefuellt);
    auto* raster = Teil<QTableWidget>(p, "StringGrid2");
    raster->item(3, 5)->setText("10,");  // as the grid's editor delivers it
    QCOMPARE(raster->item(3, 5)->text(), QString("10,"));
    // Changing column 5 from 8,5 to 10 scales columns 11 and 12 by the same factor, 10,62 to 12,5
    // and 7,65 to 9, while the typed 10, stays as text.
    QCOMPARE(raster->item(3, 11)->text(), QString("12,5"));
    QCOMPARE(raster->item(3, 12)->text(), QString("9"));
    raster->item(3, 4)->setText("Schlichtfräser");
    wkz->Markieren(19, 5);  // the empty last row is filled itself,
    wkz->BitBtn1Click();
    wkz->Markieren(19, 6);  // the occupied one gets a new row after it
    wkz->BitBtn1Click();
    QCOMPARE(wkz->Tabelle().size(), std::size_t(21));
    QCOMPARE(wkz->Tabelle()[20][0], std::string("20"));
    Dialog(p)->BtbWkzClick();
    p.Ausloesen("MenuSpeichern");
    p.NeuStarten();
    QVERIFY(p.fenster().ProgrammOeffnen(true, p.Pfad("TEIL.NC5")));
    p.Ausloesen("MenuVoreinstellung");
    raster = Teil<QTableWidget>(p, "StringGrid2");
    QCOMPARE(raster->rowCount(), 20);
    QStringList zeile;
    for (int s : {0, 4, 5, 9, 11, 12}) zeile << raster->item(3, s)->text();
    QCOMPARE(zeile, (QStringList{"4", "Schlichtfräser", "10,", "8", "12,5", "9"}));
    QCOMPARE(raster->item(18, 4)->text(), QString("Kugelfräser"));
    QCOMPARE(raster->item(19, 4)->text(), QString("Torusfräser"));
    // These columns hold values in Tabelle, such as 2,5 and 0,9 for entry 4, yet stay hidden in
    // the grid.
    for (int s : {1, 2, 3, 10}) QVERIFY(raster->isColumnHidden(s));
  }

  void zeileLoeschenFragt() {
    Fensterprobe p;
    Oeffnen(p);
    auto* wkz = Dialog(p)->findChild<TWkzTabelle*>();
    wkz->Markieren(2, 1);
    // One answer is used per question: Nein keeps the row, and Ja empties it to a blank
    // Werkzeugzeile.
    p.dialoge.antworten = {Antwort::Nein, Antwort::Ja};
    wkz->BitBtn2Click();
    QCOMPARE(wkz->Tabelle()[2][4], std::string("Bohrer   Test"));
    wkz->BitBtn2Click();
    QCOMPARE(wkz->Tabelle()[2], Werkzeugzeile{});
    QCOMPARE(p.dialoge.gezeigt[0].titel, QString("Warnung! Zeile der Wkz-Tabelle ist nicht leer!"));
    QCOMPARE(p.dialoge.gezeigt[0].text, QString("Soll das Werkzeug Nr.\"2\" gelöscht werden?"));
  }

  void abbruchFragtEinmal() {
    Fensterprobe p;
    Oeffnen(p);
    const auto block = p.Aktiv()->myMemo;
    Tippen(p, TFrmWk::EdNullZ, "250");
    p.dialoge.antworten = {Antwort::Nein};
    Dialog(p)->BtbWkzEscClick();
    // Nein keeps the dialog open with the change still in place.
    QVERIFY(Dialog(p)->isVisible());
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(p.dialoge.gezeigt[0].text, QString("Sollen die Änderungen ignoriert werden?"));
    // The second Esc closes without another question and drops the typed 250: Wechselpunkt[2], the
    // block and the reopened field all keep 100.
    Dialog(p)->BtbWkzEscClick();
    QVERIFY(!Dialog(p)->isVisible());
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(E(p).Wechselpunkt[2], std::string("100"));
    QCOMPARE(p.Aktiv()->myMemo, block);
    p.Ausloesen("MenuVoreinstellung");
    QCOMPARE(Teil<QLineEdit>(p, "EdNullZ")->text(), QString("100"));
  }

  void muellInJedemFeld_data() {
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("text");
    // Each field gets seven texts, and the three size fields also get a comma value and a negative
    // one, giving 7 × FeldAnzahl + 6 rows.
    const char* muell[] = {"abc", "", "1e999", "12,5,3", "nan", "\xE2\x82\xAC", "200000"};
    for (int f = 0; f < TFrmWk::FeldAnzahl; ++f)
      for (const char* m : muell)
        QTest::newRow(QString("%1 %2").arg(FeldNamen[f], m).toUtf8()) << f << QString(m);
    for (int f = TFrmWk::EdLaenge; f <= TFrmWk::EdHoehe; ++f) {
      QTest::newRow(QString("%1 Komma").arg(FeldNamen[f]).toUtf8()) << f << QString("80,5");
      QTest::newRow(QString("%1 negativ").arg(FeldNamen[f]).toUtf8()) << f << QString("-80");
    }
  }
  void muellInJedemFeld() {
    QFETCH(int, feld);
    QFETCH(QString, text);
    Fensterprobe p;
    Oeffnen(p);
    const auto block = p.Aktiv()->myMemo;
    auto* ed = Teil<QLineEdit>(p, FeldNamen[feld]);
    const QString vorher = ed->text();
    // Only setText is called, with no EdLaengeExit, so the value is first checked when OK is
    // pressed.
    ed->setText(text);
    Dialog(p)->BtbWkzClick();  // OK checks the field first and stays open
    QVERIFY(Dialog(p)->isVisible());
    QVERIFY(!Dialog(p)->Feldmeldung().isEmpty());
    QCOMPARE(ed->text(), vorher);
    QCOMPARE(p.Aktiv()->myMemo, block);
  }

  void muellInDerWerkzeugtabelle() {
    Fensterprobe p;
    Oeffnen(p);
    auto* raster = Teil<QTableWidget>(p, "StringGrid2");
    auto* wkz = Dialog(p)->findChild<TWkzTabelle*>();
    const auto tabelle = wkz->Tabelle();
    // Garbage in the grid is refused on the spot, without OK; grid row 2 falls back to Tabelle
    // entry 3.
    for (int s : {5, 6, 7, 8, 9, 11, 12})
      for (const char* m : {"x", "1e999", "--"}) {
        raster->item(2, s)->setText(m);
        QVERIFY(!Dialog(p)->Feldmeldung().isEmpty());
        QCOMPARE(wkz->Tabelle(), tabelle);
        QCOMPARE(raster->item(2, s)->text(), QString::fromStdString(tabelle[3][s]));
      }
  }

  void aussenkonturErreichtDasRohteil() {
    Fensterprobe p;
    Oeffnen(p);
    // First OK: the dialog opens before every simulation, in the smallest window.
    Teil<QCheckBox>(p, "CheckBox_WkzDlg")->setChecked(true);
    Dialog(p)->findChildren<QRadioButton*>()[4]->click();  // "winzig, aber schnell"
    Dialog(p)->BtbWkzClick();
    p.fenster().SimulationStarten();  // F7 opens the dialog first; its OK runs
    QVERIFY(Dialog(p)->isVisible());
    QVERIFY(Dialog(p)->FuerSimulation());
    Form(p, 1);
    // This makes an upright tube 80 außen, 0 innen and 60 high; the contour labels below report 60
    // and 80 as the limits.
    Tippen(p, TFrmWk::EdLaenge, "80");
    Tippen(p, TFrmWk::EdBreite, "0");
    Tippen(p, TFrmWk::EdHoehe, "60");
    Teil<QCheckBox>(p, "CheckBox_WkzAussen")->click();
    QVERIFY(Teil<QWidget>(p, "BtAussenKontur")->isVisible());
    Dialog(p)->BtAussenKonturClick();
    auto* kontur = Dialog(p)->findChild<TPnlAussenkontur*>();
    QVERIFY(kontur->isVisible());
    QCOMPARE(Teil<QLabel>(p, "Lbl_maxHoehe")->text(), QString("60"));
    QCOMPARE(Teil<QLabel>(p, "Lbl_maxDurchm")->text(), QString("80"));
    kontur->Markieren(2);
    kontur->Bt_neuPktClick();  // 4 points: a step at half the height
    // Column 1 is the height and column 2 the diameter: 40 from the top down to 30, then 80 below.
    // The first point's empty height becomes the blank's 60, as the check of Aussenkontur[1][1]
    // shows.
    const char* punkte[4][2] = {{"", "40"}, {"30", "40"}, {"30", "80"}, {"", "80"}};
    for (int z = 0; z < 4; ++z) {
      kontur->SetzeZelle(z + 1, 1, punkte[z][0]);
      kontur->SetzeZelle(z + 1, 2, punkte[z][1]);
    }
    Dialog(p)->BtbWkzEscClick();  // Esc only beeps while the contour is edited
    QCOMPARE(p.dialoge.piepser, 1);
    kontur->Bt_AussenOKClick();
    QVERIFY(!kontur->isVisible());
    QCOMPARE(p.dialoge.klaenge, QStringList{"Sounds\\bbppp.WAV"});
    Dialog(p)->BtbWkzClick();
    const Einrichtung& e = E(p);
    QVERIFY(e.rohteil.MitAussenkontur);
    QCOMPARE(e.rohteil.Aussenkontur[1][1], std::string("60"));
    QCOMPARE(p.fenster().steuerung().werkstueck.Fenster().breite, 500);
    // The blank was built: a narrow upper half on a wide lower half.
    const auto& schichten = p.fenster().steuerung().werkstueck.Konturschicht();
    QVERIFY(schichten.size() > 10);
    // The names put layer 2 in the wide lower part and the next-to-last in the narrow upper one.
    // So diameters 80 and 40 give unten about twice oben, allowing 2 either way.
    const int unten = schichten[2].durchmesser, oben = schichten[schichten.size() - 2].durchmesser;
    QVERIFY2(std::abs(unten - 2 * oben) <= 2, qPrintable(QString("%1 %2").arg(unten).arg(oben)));
    // No question or message may appear during the whole run.
    QVERIFY(p.dialoge.gezeigt.empty());
    QVERIFY(!p.fenster().steuerung().pruefung.SimPhase);  // and the run went to its end
  }

  void konturknopfNachWiederoeffnen() {
    Fensterprobe p;
    Oeffnen(p);
    // These are real mouse clicks through Klicken rather than click(), so the state a user leaves
    // must survive saving, a restart and reopening.
    Klicken(Dialog(p)->findChildren<QRadioButton*>()[1]);
    Klicken(Teil<QCheckBox>(p, "CheckBox_WkzAussen"));
    QVERIFY(Teil<QWidget>(p, "BtAussenKontur")->isVisible());
    Klicken(Teil<QPushButton>(p, "BtbWkz"));
    QVERIFY(!Dialog(p)->isVisible());
    p.Ausloesen("MenuSpeichern");
    p.NeuStarten();
    QVERIFY(p.fenster().ProgrammOeffnen(true, p.Pfad("TEIL.NC5")));
    p.Ausloesen("MenuVoreinstellung");
    QVERIFY(Teil<QCheckBox>(p, "CheckBox_WkzAussen")->isChecked());
    QVERIFY(Teil<QWidget>(p, "BtAussenKontur")->isVisible());
  }

  void neuerPunktNimmtDieTastenAuf() {
    Fensterprobe p;
    Oeffnen(p);
    Klicken(Dialog(p)->findChildren<QRadioButton*>()[1]);
    Klicken(Teil<QCheckBox>(p, "CheckBox_WkzAussen"));
    Klicken(Teil<QPushButton>(p, "BtAussenKontur"));
    QVERIFY(QTest::qWaitForWindowActive(Dialog(p)));
    auto* raster = Teil<QTableWidget>(p, "StringGrid");
    const int punkte = raster->rowCount();
    Klicken(raster->viewport(), raster->visualRect(raster->model()->index(0, 2)).center());
    Klicken(Teil<QPushButton>(p, "Bt_neuPkt"));
    // Typed at once: height, Tab, diameter, Enter land in the new point.
    tessaro::Tippen("25");
    Taste(Qt::Key_Tab);
    tessaro::Tippen("50");
    Taste(Qt::Key_Return);
    QCOMPARE(raster->rowCount(), punkte + 1);
    QCOMPARE(raster->item(1, 1)->text(), QString("25"));
    QCOMPARE(raster->item(1, 2)->text(), QString("50"));
    QVERIFY(Dialog(p)->findChild<TPnlAussenkontur*>()->isVisible());
  }

  void konturfehlerHaeltDenEditorOffen() {
    Fensterprobe p;
    Oeffnen(p);
    Form(p, 2);
    Teil<QCheckBox>(p, "CheckBox_WkzAussen")->click();
    Dialog(p)->BtAussenKonturClick();
    auto* kontur = Dialog(p)->findChild<TPnlAussenkontur*>();
    // The point in row 2 of a form-2 tube is set 200 high. OK on the contour is refused: the
    // editor stays open, and the last message names 200 as the limit.
    kontur->SetzeZelle(2, 1, "200");
    kontur->SetzeZelle(2, 2, "50");
    kontur->SetzeZelle(1, 2, "50");
    kontur->SetzeZelle(3, 2, "50");
    kontur->Bt_AussenOKClick();
    QVERIFY(kontur->isVisible());
    QCOMPARE(p.dialoge.gezeigt.back().text,
             QString("Höhe in Punkt 1 darf nicht größer als 200 sein!"));
    // Leaving the editor this way and then pressing OK on the dialog keeps the default contour, so
    // refused points never reach the setup.
    kontur->Button1Click();
    Dialog(p)->BtbWkzClick();
    QCOMPARE(E(p).rohteil.Aussenkontur, Einrichtung().rohteil.Aussenkontur);
  }

  void kollisionUndFeinheit() {
    Fensterprobe p;
    Oeffnen(p);
    auto* schalter = Teil<QAbstractButton>(p, "ToggleBoxKollision");
    QCOMPARE(schalter->text(), QString("Kollisionsüberwachung EIN"));
    schalter->click();
    QCOMPARE(schalter->text(), QString("Kollisionsüberwachung AUS"));
    QCOMPARE(E(p).KollisionAn, true);  // only OK changes the setup
    // The scroll bar's 12 becomes Kollisionsfeinheit, and the switched-off state appears as L_aus
    // in block entry 56, both only once OK is pressed.
    Dialog(p)->findChild<QScrollBar*>("ScrollBar_Kolli")->setValue(12);
    Dialog(p)->BtbWkzClick();
    QCOMPARE(E(p).KollisionAn, false);
    QCOMPARE(E(p).Kollisionsfeinheit, 12);
    QCOMPARE(p.Aktiv()->myMemo[56], std::string("L_aus"));
  }
};

TESSARO_FENSTERTEST(WerkstueckDialogTest)
#include "WerkstueckDialogTest.moc"
