// The syntax check from the window: dialogs, sounds, warning panel and the flash.

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "controller/UIMeldung.h"
#include "myObjecte.h"

using namespace tessaro;

namespace {

QString UI(int n) {
  return QString::fromStdString(UIMeldung(n));
}
// Separates the message from the faulty line in the error dialog text, with Windows line ends.
const QString Trenner = "\r\n\r\n----------------- in Befehlszeile: -----------------\r\n";

}  // namespace

class PruefungTest : public QObject {
  Q_OBJECT

  // Opens the program text as a main program.
  static void Oeffnen(Fensterprobe& p, const QByteArray& text) {
    QVERIFY(p.fenster().ProgrammOeffnen(true, p.Schreiben("P.NC5", text)));
  }

 private slots:
  void fehlerZeigtDialogKlangUndZeile_data() {
    QTest::addColumn<QByteArray>("programm");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("zeile");
    QTest::newRow("M30 fehlt") << QByteArray("N10 G0 X0\r\nN20 G1 X10\r\n")
                               << "Abruptes Dateiende!  M30 fehlt." << 2;
    QTest::newRow("Zeile ohne Buchstaben")
        << QByteArray("N10 G0 X0\r\n123\r\nM30\r\n")
        << "Befehlszeile muss mit einem Buchstaben beginnen!" << 2;
  }
  void fehlerZeigtDialogKlangUndZeile() {
    QFETCH(QByteArray, programm);
    QFETCH(QString, meldung);
    QFETCH(int, zeile);
    Fensterprobe p;
    Oeffnen(p, programm);
    // Zeile counts from 0, so the data's line number is lowered by one.
    const QString zeilentext = QString::fromStdString(p.Aktiv()->Zeile(zeile - 1));
    QStringList waehrendDesWartens;
    // Called on each scripted wait; it records the selection and the line text, which shows the
    // flash step by step.
    p.dialoge.beimWarten = [&](int) {
      waehrendDesWartens << p.Aktiv()->mySEdit()->selectedText() + "|" +
                                QString::fromStdString(p.Aktiv()->Zeile(zeile - 1));
    };
    p.Ausloesen("MenuSyntax");
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    const auto& d = p.dialoge.gezeigt[0];
    QCOMPARE(d.art, Dialogart::Fehler);
    QCOMPARE(d.titel, QString("Fehlermeldung:"));
    QCOMPARE(d.text, meldung + Trenner + zeilentext);
    QCOMPARE(p.dialoge.klaenge, QStringList{"Sounds\\Oh_oh1.wav"});
    // The flash waits 700 then 500: during the first wait the line is selected unchanged, during
    // the second it carries the " <==FEHLER !?" marker, and afterwards it is restored.
    QCOMPARE(p.dialoge.wartezeiten, (std::vector<int>{700, 500}));
    QCOMPARE(waehrendDesWartens, (QStringList{zeilentext + "|" + zeilentext,
                                              " <==FEHLER !?|" + zeilentext + " <==FEHLER !?"}));
    QCOMPARE(QString::fromStdString(p.Aktiv()->Zeile(zeile - 1)), zeilentext);
  }

  void aufblinkenLaesstTextGeschichteUndFlagUnberuehrt_data() {
    QTest::addColumn<bool>("bearbeitet");
    QTest::newRow("frisch geöffnet") << false;
    QTest::newRow("nach einer Eingabe") << true;
  }
  // The flash must leave the text, the changed flag and the undo history as they were, in both a
  // fresh and an edited program.
  void aufblinkenLaesstTextGeschichteUndFlagUnberuehrt() {
    QFETCH(bool, bearbeitet);
    Fensterprobe p;
    Oeffnen(p, "N10 G0 X0\r\nN20 G1 X10\r\n");
    QsciScintilla* ed = p.Aktiv()->mySEdit();
    const QString geoeffnet = ed->text();
    if (bearbeitet) {
      ed->setCursorPosition(0, 0);
      ed->insert("N5 G0 Y0\n");
    }
    const QString vorher = ed->text();
    const auto stand = p.Aktiv()->TextStand();
    p.Ausloesen("MenuSyntax");
    QCOMPARE(ed->text(), vorher);
    QCOMPARE(p.Aktiv()->Veraendert(), bearbeitet);
    QCOMPARE(ed->isUndoAvailable(), bearbeitet);
    // The text state counter still goes up, since the line was rewritten and restored.
    QVERIFY(p.Aktiv()->TextStand() > stand);
    if (bearbeitet) {
      ed->undo();
      QCOMPARE(ed->text(), geoeffnet);
      QVERIFY(!p.Aktiv()->Veraendert());
    }
  }

  void ohneFehlerKommtDasErgebnis() {
    Fensterprobe p;
    Oeffnen(p, "N10 G0 X0 Y0 Z0\r\nN20 G1 X10 F100\r\nM30\r\n");
    p.Ausloesen("MenuSyntax");
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(p.dialoge.gezeigt[0].titel, QString("Ergebnis der Syntaxprüfung:"));
    QCOMPARE(p.dialoge.gezeigt[0].text, QString("\r\nKeine Syntaxfehler festgestellt! "));
    QVERIFY(p.dialoge.wartezeiten.empty());
  }

  void warnungWartetImPanelAufOk() {
    Fensterprobe p;
    // P5 read before any definition gives a warning, not an error, so the panel is used instead of
    // a dialog.
    Oeffnen(p, "N10 P1=P5+1\r\nM30\r\n");
    auto* panel = p.fenster().findChild<QWidget*>("PnlWarnung");
    auto* label = p.fenster().findChild<QLabel*>("LabelWarnung");
    QString gezeigterText;
    bool sichtbar = false;
    // Queued so it runs while the check waits on the warning panel: it records what is shown, then
    // clicks OK to end the wait.
    QTimer::singleShot(0, &p.fenster(), [&] {
      sichtbar = panel->isVisible();
      gezeigterText = label->text();
      p.fenster().findChild<QPushButton*>("BitBtnWarnungOK")->click();
    });
    p.Ausloesen("MenuSyntax");
    QVERIFY(sichtbar);
    QVERIFY(gezeigterText.contains("P5 wird ausgelesen, wurde aber nicht vorher definiert!"));
    QVERIFY(!panel->isVisible());
    // After OK the panel is hidden and its label cleared; the warning sound plays and no dialog is
    // shown.
    QVERIFY(label->text().isEmpty());
    QCOMPARE(p.dialoge.klaenge, QStringList{"Sounds\\oink1.wav"});
    QVERIFY(p.dialoge.gezeigt.empty());
    QCOMPARE(p.dialoge.wartezeiten, (std::vector<int>{700, 500}));
  }

  void warnungNimmtEnterAlsOk_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifikatoren");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter im Ziffernblock") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }
  void warnungNimmtEnterAlsOk() {
    QFETCH(int, taste);
    QFETCH(int, modifikatoren);
    Fensterprobe p;
    Oeffnen(p, "N10 P1=P5+1\r\nM30\r\n");
    auto* panel = p.fenster().findChild<QWidget*>("PnlWarnung");
    auto* ok = p.fenster().findChild<QPushButton*>("BitBtnWarnungOK");
    // The window is made active so keys reach the OK button, which must have the focus when the
    // panel opens.
    p.fenster().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.fenster()));
    bool fokus = false, zu = false;
    QTimer::singleShot(0, &p.fenster(), [&] {
      fokus = QApplication::focusWidget() == ok;
      QTest::keyClick(ok, Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
      zu = !panel->isVisible();
      if (!zu) ok->click();  // ends the wait, so a failure does not hang
    });
    p.Ausloesen("MenuSyntax");
    QVERIFY(fokus);
    QVERIFY(zu);
  }

  void endlosschleifeFragtNach_data() {
    QTest::addColumn<QList<int>>("antworten");
    QTest::newRow("Ja") << QList<int>{int(Antwort::Ja)};
    // Nein leads to a second question and Ja ends the check; the questions plus the final result
    // dialog give one dialog more than answers.
    QTest::newRow("Nein, dann Ja") << QList<int>{int(Antwort::Nein), int(Antwort::Ja)};
  }
  void endlosschleifeFragtNach() {
    QFETCH(QList<int>, antworten);
    Fensterprobe p;
    Oeffnen(p, "N10 G0 X0\r\nN20 GOTO 10\r\nM30\r\n");
    for (int a : antworten) p.dialoge.antworten.push_back(Antwort(a));
    p.Ausloesen("MenuSyntax");
    QCOMPARE(int(p.dialoge.gezeigt.size()), antworten.size() + 1);
    for (int i = 0; i < antworten.size(); ++i) {
      QCOMPARE(p.dialoge.gezeigt[i].titel, UI(29));
      QCOMPARE(p.dialoge.gezeigt[i].text, UI(28));
      // The buttons come in the order Nein, Ja, abbrechen.
      QCOMPARE(p.dialoge.gezeigt[i].knoepfe, (QStringList{"Nein", "Ja", "abbrechen"}));
    }
    QVERIFY(p.dialoge.gezeigt.back().text.startsWith(
        "Endlosschleife durch G22, G23, G29 bzw. WHILE oder GOTO ?"));
  }

  void unterprogrammWirdAbgewiesen() {
    Fensterprobe p;
    Oeffnen(p, "M30\r\n");
    // With subprogram 3 as the active page, the check refuses with UI message 20 and a beep, and
    // nothing is flashed.
    p.NeuesUnterprogramm("3");
    p.Ausloesen("MenuSyntax");
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(p.dialoge.gezeigt[0].text, UI(20));
    QVERIFY(p.dialoge.piepser >= 1);
    QVERIFY(p.dialoge.wartezeiten.empty());
  }
};

TESSARO_FENSTERTEST(PruefungTest)
#include "PruefungTest.moc"
