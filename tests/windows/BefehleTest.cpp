// Commands of the main window: enabling, the ten-tab limit, new programs.

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "controller/UIMeldung.h"
#include "myObjecte.h"

using namespace tessaro;

class BefehleTest : public QObject {
  Q_OBJECT
 private slots:
  // Each letter drives one command. "speichern" covers the save and edit actions and two toolbar
  // buttons, while "pruefen" covers the syntax check. The row "HXU" shows that a subprogram opened
  // after the main program was closed leaves the check disabled.
  void befehleFolgenDenOffenenProgrammen_data() {
    QTest::addColumn<QString>("schritte");  // H new main, U new sub, X close active
    QTest::addColumn<bool>("speichern");
    QTest::addColumn<bool>("pruefen");
    QTest::newRow("nichts offen") << "" << false << false;
    QTest::newRow("Unterprogramm") << "U" << true << false;
    QTest::newRow("Hauptprogramm") << "H" << true << true;
    QTest::newRow("Haupt- und Unterprogramm") << "HU" << true << true;
    QTest::newRow("letztes geschlossen") << "HX" << false << false;
    QTest::newRow("Hauptprogramm geschlossen") << "UHX" << true << true;
    QTest::newRow("alle geschlossen") << "UHXX" << false << false;
    QTest::newRow("Unterprogramm nach geschlossenem Hauptprogramm") << "HXU" << true << false;
  }
  void befehleFolgenDenOffenenProgrammen() {
    QFETCH(QString, schritte);
    QFETCH(bool, speichern);
    QFETCH(bool, pruefen);
    Fensterprobe p;
    for (QChar s : schritte) {
      if (s == 'H') p.Ausloesen("MenuNeuHpt");
      if (s == 'U') p.NeuesUnterprogramm("1");
      if (s == 'X') {
        // A Ja answer is queued in case closing asks a question.
        p.dialoge.antworten = {Antwort::Ja};
        p.Ausloesen("MenuSchliessen");
      }
    }
    for (const char* a : {"MenuSpeichern", "MenuSpeichernUnter", "MenuSchliessen",
                          "MenuAusschneiden", "MenuKopieren", "MenuEinfuegen"})
      QCOMPARE(p.Aktion(a)->isEnabled(), speichern);
    QCOMPARE(p.Aktion("MenuSyntax")->isEnabled(), pruefen);
    for (const char* k : {"SpeedBtNeu2", "SpeedBtSchliessen"})
      QCOMPARE(p.fenster().findChild<QToolButton*>(k)->isEnabled(), speichern);
    QCOMPARE(p.fenster().findChild<QToolButton*>("SpeedBtn_SyntaxPr")->isEnabled(), pruefen);
    // New main program stays enabled in every row, even with nothing open.
    QVERIFY(p.Aktion("MenuNeuHpt")->isEnabled());
  }

  // Opening a subprogram, then a main program, and closing the active main leaves only the
  // subprogram. The syntax command is still enabled (row "UHX"), yet it is refused with message
  // 20, shown exactly once.
  void syntaxAufVerbliebenemUnterprogrammWeistAb() {
    Fensterprobe p;
    p.NeuesUnterprogramm("1");
    p.Ausloesen("MenuNeuHpt");
    p.Ausloesen("MenuSchliessen");
    p.Ausloesen("MenuSyntax");
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(p.dialoge.gezeigt[0].text, QString::fromStdString(UIMeldung(20)));
  }

  void hoechstensZehnProgramme() {
    Fensterprobe p;
    // Ten main programs fill the limit without a beep. The eleventh beeps once, shows the limit
    // text and adds no tab.
    for (int i = 0; i < 10; ++i) p.Ausloesen("MenuNeuHpt");
    QCOMPARE(p.dialoge.piepser, 0);
    p.Ausloesen("MenuNeuHpt");
    QCOMPARE(p.fenster().TabAnzahl(), 10);
    QCOMPARE(p.dialoge.piepser, 1);
    QCOMPARE(p.dialoge.gezeigt.back().text, QString("Es dürfen nur max. 10geöffnet werden!"));
    p.Ausloesen("MenuOeffneH");  // does nothing at all, not even its dialog
    QCOMPARE(p.dialoge.dateidialoge, 0);
    QCOMPARE(p.dialoge.piepser, 1);
    // The last tab, index 9, is still the tenth program, HauptProg10.
    QCOMPARE(p.Beschriftung(9), QString("HauptProg10"));
  }

  // The name follows the tab position. After the only program is closed, the next one is
  // HauptProg1 again; with two open, the new one is HauptProg3.
  void hauptprogrammHeisstNachSeinerSeite_data() {
    QTest::addColumn<int>("vorher");       // new main programs first
    QTest::addColumn<int>("geschlossen");  // then so many closed (the active one)
    QTest::addColumn<QString>("neu");
    QTest::newRow("erstes") << 0 << 0 << "HauptProg1";
    QTest::newRow("nach Schließen des einzigen") << 1 << 1 << "HauptProg1";
    QTest::newRow("drittes") << 2 << 0 << "HauptProg3";
  }
  void hauptprogrammHeisstNachSeinerSeite() {
    QFETCH(int, vorher);
    QFETCH(int, geschlossen);
    QFETCH(QString, neu);
    Fensterprobe p;
    for (int i = 0; i < vorher; ++i) p.Ausloesen("MenuNeuHpt");
    for (int i = 0; i < geschlossen; ++i) p.Ausloesen("MenuSchliessen");
    p.Ausloesen("MenuNeuHpt");
    QCOMPARE(p.Beschriftung(p.fenster().AktiverTab()), neu);
  }

  void unterprogrammnummerMussGanzSein_data() {
    QTest::addColumn<QStringList>("eingaben");  // typed before each OK; "ESC" presses ESC
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("beschriftung");
    QTest::newRow("Zahl") << QStringList{"7"} << 1 << "# 7";
    QTest::newRow("erst Text, dann Zahl") << QStringList{"abc", "1,5", "12"} << 1 << "# 12";
    QTest::newRow("ESC") << QStringList{"ESC"} << 0 << "";
    QTest::newRow("Text, dann ESC") << QStringList{"x", "ESC"} << 0 << "";
  }
  void unterprogrammnummerMussGanzSein() {
    QFETCH(QStringList, eingaben);
    QFETCH(int, tabs);
    QFETCH(QString, beschriftung);
    Fensterprobe p;
    auto& f = p.fenster();
    QStringList hinweise;
    // Runs while the number panel waits. It records the panel's label, types the next input and
    // clicks OK, while ESC clicks cancel and ends the chain.
    std::function<void()> naechste = [&] {
      auto* label = f.findChild<QWidget*>("Pnl_UProg")->findChild<QLabel*>();
      // No row has more than three inputs, so the label of every prompt is recorded.
      if (eingaben.size() < 4) hinweise << label->text();
      const QString e = eingaben.takeFirst();
      if (e == "ESC") {
        f.findChild<QPushButton*>("Toggle_UProgESC")->click();
        return;
      }
      f.findChild<QLineEdit*>("Ed_UProg")->setText(e);
      // The next input is scheduled before the click, so it is ready if the click rejects the
      // entry and the panel waits again.
      if (!eingaben.isEmpty()) QTimer::singleShot(0, &f, naechste);
      f.findChild<QPushButton*>("Toggle_UProgOK")->click();
    };
    const int anzahl = eingaben.size();
    QTimer::singleShot(0, &f, naechste);
    p.Ausloesen("MenuNeuU");
    QCOMPARE(f.TabAnzahl(), tabs);
    // There is one label per input. The first is the plain prompt and every later one must be
    // message 21. For example, "abc" and "1,5" are both rejected before "12" is accepted.
    QCOMPARE(hinweise.size(), anzahl);
    for (int i = 1; i < hinweise.size(); ++i)
      QCOMPARE(hinweise[i], QString::fromStdString(UIMeldung(21)));
    if (tabs == 1) {
      QCOMPARE(p.Beschriftung(0), beschriftung);
      QVERIFY(p.Aktiv()->Veraendert());
      // UPNummer is the label without its "# " prefix, so "# 12" becomes "12".
      QCOMPARE(p.Aktiv()->UPNummer, beschriftung.mid(2));
    }
    QVERIFY(!f.findChild<QWidget*>("Pnl_UProg")->isVisible());
  }

  void wiederherstellenMitBeidenTasten_data() {
    QTest::addColumn<int>("modifikatoren");
    QTest::addColumn<int>("taste");
    QTest::newRow("Strg+Umsch+Z") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
    QTest::newRow("Strg+Y") << int(Qt::ControlModifier) << int(Qt::Key_Y);
  }
  void wiederherstellenMitBeidenTasten() {
    QFETCH(int, modifikatoren);
    QFETCH(int, taste);
    Fensterprobe p;
    p.Ausloesen("MenuNeuHpt");
    QsciScintilla* ed = p.Aktiv()->mySEdit();
    QTest::keyClicks(ed, "G1");
    // Ctrl+Z undoes the typed "G1". Then either redo shortcut must bring it back.
    QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ed->text(), QString());
    QTest::keyClick(ed, Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
    QCOMPARE(ed->text(), QString("G1"));
  }

  void bearbeitenWirktAufDenAktivenEditor() {
    Fensterprobe p;
    p.Ausloesen("MenuNeuHpt");
    p.Ausloesen("MenuNeuHpt");
    QsciScintilla* ed = p.Aktiv()->mySEdit();
    ed->setText("N10 G0 X5");
    ed->setSelection(0, 4, 0, 7);
    p.Ausloesen("MenuAusschneiden");
    QCOMPARE(ed->text(), QString("N10 X5"));
    ed->setCursorPosition(0, 0);
    p.Ausloesen("MenuEinfuegen");
    QCOMPARE(ed->text(), QString("G0 N10 X5"));
    // The first tab's editor stays empty, so the edit commands reach only the active tab.
    QCOMPARE(p.Tab(0)->mySEdit()->text(), QString());
  }
};

TESSARO_FENSTERTEST(BefehleTest)
#include "BefehleTest.moc"
