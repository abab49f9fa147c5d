// The extras dialog: presets, the parameter symbol, the comment check, the
// change question, garbage in the symbol fields, and a kinematics saved with
// the program acting in tessaro5-cli.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "Tessaro4.h"
#include "controller/language/FehlerKatalog.h"
#include "myObjecte.h"

using namespace tessaro;

class ExtrasTest : public QObject {
  Q_OBJECT

  static TFormExtras* Dialog(Fensterprobe& p) { return p.fenster().findChild<TFormExtras*>(); }
  // Finds a named line edit in the extras dialog; Dialog gives the first TFormExtras child of the
  // main window.
  static QLineEdit* Feld(Fensterprobe& p, const char* name) {
    return Dialog(p)->findChild<QLineEdit*>(name);
  }
  static Steuerung& St(Fensterprobe& p) { return p.fenster().steuerung(); }
  // Writes TEIL.NC5, opens it as the main program and opens the extras dialog on it.
  static void Oeffnen(Fensterprobe& p, const QByteArray& programm = "G0 X0\r\nM30\r\n") {
    QVERIFY(p.fenster().ProgrammOeffnen(true, p.Schreiben("TEIL.NC5", programm)));
    p.Ausloesen("MenuItem_Extra");
    QVERIFY(Dialog(p)->isVisible());
  }
  // The last line of `tessaro5-cli elements --json` for the file.
  static QByteArray Elemente(const QString& datei) {
    QProcess cli;
    cli.start(TESSARO_CLI, {"elements", "--json", datei});
    // The run stops with qFatal if the command line tool takes over 60 seconds.
    if (!cli.waitForFinished(60000)) qFatal("tessaro5-cli hängt");
    const QList<QByteArray> zeilen = cli.readAllStandardOutput().trimmed().split('\n');
    // Only the last line of standard output is returned; the JSON result is expected there.
    return zeilen.last();
  }

 private slots:
  void haasFanucMachtDieRundeKlammerZumKommentar() {
    Fensterprobe p;
    Oeffnen(p, "G0 X0 (Anfahren)\r\n#1=5\r\nG1 X#1 F100\r\nM30\r\n");
    // The Haas/Fanuc preset sets "#" as parameter symbol and makes "(" start a comment.
    Dialog(p)->Vorgabe(Dialektvorgabe::HaasFanuc);
    QCOMPARE(Feld(p, "EditParm")->text(), QString("#"));
    QCOMPARE(St(p).dialekt.Parameter(), 'P');  // only OK applies the preset
    Dialog(p)->BtbWkzClick();
    QVERIFY(!Dialog(p)->isVisible());
    QCOMPARE(St(p).dialekt.Parameter(), '#');
    QVERIFY(St(p).dialekt.IstKommentar('('));
    // After OK the program's entries 47 and 48 hold the comment characters and the parameter
    // symbol, so it counts as changed. The syntax check then accepts #1 and (Anfahren).
    QCOMPARE(p.Aktiv()->myMemo.at(47), std::string(";(%"));
    QCOMPARE(p.Aktiv()->myMemo.at(48), std::string("#"));
    QVERIFY(p.Aktiv()->Veraendert());
    p.Ausloesen("MenuSyntax");
    QCOMPARE(p.dialoge.gezeigt.back().text.trimmed(), QString("Keine Syntaxfehler festgestellt!"));
  }

  void mehrereParametersymboleMelden165() {
    Fensterprobe p;
    Oeffnen(p);
    Feld(p, "EditParm")->setText("PQ");
    Dialog(p)->BtbWkzClick();
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    // The message is the typed text followed by catalog text 165, and the symbol stays P.
    QCOMPARE(p.dialoge.gezeigt[0].text, "PQ" + QString::fromStdString(Katalog(165)));
    QCOMPARE(St(p).dialekt.Parameter(), 'P');
  }

  void symbolImKommentarMeldet135UndZeigtDenDialogWieder() {
    Fensterprobe p;
    Oeffnen(p);
    Feld(p, "EditParm")->setText(";");
    Dialog(p)->BtbWkzClick();
    // ";" already starts a comment, so text 135 is shown and the dialog opens again.
    QCOMPARE(p.dialoge.gezeigt.back().text, QString::fromStdString(Katalog(135)));
    QVERIFY(Dialog(p)->isVisible());
    QCOMPARE(St(p).dialekt.Parameter(), ';');  // in force until corrected
  }

  void abbruchFragtNurNachSymbolen() {
    Fensterprobe p;
    Oeffnen(p);
    // With only the kinematics button changed, cancel closes with no question and the kinematics
    // index stays 3.
    Dialog(p)->findChild<QButtonGroup*>()->button(0)->click();
    Dialog(p)->BtbWkzEscClick();
    QVERIFY(!Dialog(p)->isVisible());
    QVERIFY(p.dialoge.gezeigt.empty());
    QCOMPARE(St(p).einrichtung.kinematik.KinematikIndex, 3);
    p.Ausloesen("MenuItem_Extra");
    Feld(p, "EditKlAuf")->setText("<");
    // After a symbol field changes, cancel asks. The first answer keeps the dialog open; after the
    // second it closes and the opening bracket remains "(".
    p.dialoge.antworten = {Antwort::Abbrechen, Antwort::Ja};
    Dialog(p)->BtbWkzEscClick();
    QVERIFY(Dialog(p)->isVisible());
    Dialog(p)->BtbWkzEscClick();
    QVERIFY(!Dialog(p)->isVisible());
    QCOMPARE(St(p).einrichtung.dialekt.KlammerAuf, std::string("("));
  }

  void muellInDenSymbolfeldern_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    // Each symbol field gets empty text, an umlaut and a blank; the comment field gets ";"
    // followed by an umlaut or a tab.
    for (const char* feld : {"EditParm", "EditKlAuf", "EditKlZu"}) {
      QTest::newRow(QString("%1 leer").arg(feld).toUtf8()) << feld << "";
      QTest::newRow(QString("%1 Umlaut").arg(feld).toUtf8()) << feld << "Ä";
      QTest::newRow(QString("%1 Leerzeichen").arg(feld).toUtf8()) << feld << " ";
    }
    QTest::newRow("Kommentar mit Umlaut") << "Edit_Komment"
                                          << ";ü";
    QTest::newRow("Kommentar mit Tab") << "Edit_Komment"
                                       << ";\t";
  }
  void muellInDenSymbolfeldern() {
    QFETCH(QString, feld);
    QFETCH(QString, text);
    Fensterprobe p;
    Oeffnen(p);
    const auto block = p.Aktiv()->myMemo;
    Feld(p, feld.toLatin1())->setText(text);
    Dialog(p)->BtbWkzClick();
    QVERIFY(Dialog(p)->isVisible());
    QVERIFY(!Dialog(p)->Feldmeldung().isEmpty());
    // With any of these, OK keeps the dialog open with a field message and leaves the program's
    // entries and modified flag untouched.
    QCOMPARE(p.Aktiv()->myMemo, block);
    QVERIFY(!p.Aktiv()->Veraendert());
  }

  void werkseinstellung() {
    Fensterprobe p;
    Oeffnen(p);
    Dialog(p)->findChild<QCheckBox*>("CheckBoxA_invers")->setChecked(true);
    Dialog(p)->findChild<QCheckBox*>("CheckBoxStrengPAL")->setChecked(false);
    // The factory preset overrides both checkboxes: kinematics 2, A not inverted, strict PAL on,
    // comment characters ";%{[".
    Dialog(p)->Vorgabe(Dialektvorgabe::Werkseinstellung);
    Dialog(p)->BtbWkzClick();
    const Einrichtung& e = St(p).einrichtung;
    QCOMPARE(e.kinematik.KinematikIndex, 2);
    QVERIFY(!e.kinematik.AInvers);
    QVERIFY(e.dialekt.StrengPAL);
    QCOMPARE(e.dialekt.KommentarZeichen, std::string(";%{["));
  }

  void kinematikWirktUeberDieGespeicherteDatei() {
    // C is no axis of the default kinematics "TBA"; under "TAC" the block runs.
    Fensterprobe p;
    Oeffnen(p, "G54\r\nG1 X10 A30 C-30 F100\r\nM30\r\n");
    const QString datei = p.Pfad("TEIL.NC5");
    Dialog(p)->BtbWkzEscClick();
    p.Ausloesen("MenuSpeichern");
    // Saved under the default kinematics, the file fails in tessaro5-cli. After choosing TAC,
    // entry 51 holds "0" and the saved file runs, so the kinematics travels with the file.
    QVERIFY(Elemente(datei).contains("\"result\": \"error\""));
    p.Ausloesen("MenuItem_Extra");
    Dialog(p)->findChildren<QRadioButton*>()[0]->click();  // "TAC"
    Dialog(p)->BtbWkzClick();
    QCOMPARE(p.Aktiv()->myMemo.at(51), std::string("0"));
    p.Ausloesen("MenuSpeichern");
    const QByteArray ergebnis = Elemente(datei);
    QVERIFY2(ergebnis.contains("\"result\": \"ok\""), ergebnis.constData());
  }
};

TESSARO_FENSTERTEST(ExtrasTest)
#include "ExtrasTest.moc"
