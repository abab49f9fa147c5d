// The editor tools of the main window: renumbering through its panel with one
// undo step, the editor font, the search box, and the parameter values after
// and during a run.

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "TessaroSim.h"
#include "myObjecte.h"

using namespace tessaro;

namespace {

// Finds the named child of the main window as T. When it is missing, the run stops with qFatal
// naming the widget instead of continuing with a null pointer.
template <typename T = QWidget>
T* Teil(Fensterprobe& p, const char* name) {
  T* w = p.fenster().findChild<T*>(name);
  if (!w) qFatal("%s fehlt", name);
  return w;
}

// Opens a new main-program tab and loads the lines into it; Aktiv() then refers to that tab.
void Programm(Fensterprobe& p, const std::vector<std::string>& zeilen) {
  p.Ausloesen("MenuNeuHpt");
  p.Aktiv()->ZeilenLaden(zeilen);
}

// Gives a null QString when no message was shown; this compares equal to an empty expected text.
QString Letzte(Fensterprobe& p) {
  return p.dialoge.gezeigt.empty() ? QString() : p.dialoge.gezeigt.back().text;
}

// Opening the box can fill the field from the editor's selection, as suchenUndErsetzen shows, so
// the word is typed only after opening.
void Suchen(Fensterprobe& p, const QString& wort) {
  p.Ausloesen("MenuSuchen");
  Teil<QLineEdit>(p, "EditSuchwort")->setText(wort);
}

// Presses the left button at (10,10) inside the box and sends a single move to (10,10) plus weg,
// with no release. Any clamping of the box's place must therefore happen during the move. Both
// events carry global positions taken from mapToGlobal.
void ZiehenUm(QWidget* box, QPoint weg) {
  const QPoint griff(10, 10);
  QMouseEvent druck(QEvent::MouseButtonPress, griff, box->mapToGlobal(griff), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &druck);
  const QPoint ziel = griff + weg;
  QMouseEvent zug(QEvent::MouseMove, ziel, box->mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(box, &zug);
}

// A lowercase n, an unnumbered line whose comment holds ";n5", and jump targets in G23 and GOTO
// exercise how renumbering treats numbers and references.
const std::vector<std::string> Spruenge = {"n10 g0 x0 y0 z90", "G1 X5 ;n5 bleibt", "N20 G1 Y5",
                                           "G23 N10 N20 H2",   "GOTO 30",          "N30 M30"};

}  // namespace

class EditorwerkzeugeTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row: action name, menu text, shortcut and toolbar button. An empty shortcut means none,
  // and an empty button skips the click check.
  void befehleMitTasteUndKnopf_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taste");
    QTest::addColumn<QString>("knopf");
    QTest::newRow("suchen") << "MenuSuchen"
                            << "Suchen + Ersetzen"
                            << "Ctrl+F"
                            << "SpeedBtn_Test";
    QTest::newRow("weiter") << "MenuWeiterSuchen"
                            << "Weiter suchen"
                            << "F3"
                            << "";
    QTest::newRow("nummerieren") << "MenuNummerieren"
                                 << "Nummerieren"
                                 << "F2"
                                 << "SpeedButton_Format";
    QTest::newRow("formatieren") << "MenuFormatieren"
                                 << "Formatieren"
                                 << ""
                                 << "SpeedButton_Format1";
    QTest::newRow("wert") << "MenuItemParam"
                          << "ParamerterWert   (verfolgen)"
                          << "F4"
                          << "";
    QTest::newRow("liste") << "MenuItemParamL"
                           << "ParameterListe           \""
                           << "F5"
                           << "";
  }
  void befehleMitTasteUndKnopf() {
    QFETCH(QString, aktion);
    QFETCH(QString, text);
    QFETCH(QString, taste);
    QFETCH(QString, knopf);
    Fensterprobe p;
    QAction* a = p.Aktion(aktion.toLatin1().constData());
    // With no tab open the action is disabled; it becomes enabled once a program is loaded.
    QVERIFY(!a->isEnabled());  // nothing to work on yet
    Programm(p, {"M30"});
    QVERIFY(a->isEnabled());
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), QKeySequence(taste));
    if (knopf.isEmpty()) return;
    int ausgeloest = 0;
    // Counting triggered shows the toolbar button is wired to this same action and fires it
    // exactly once.
    QObject::connect(a, &QAction::triggered, [&] { ++ausgeloest; });
    Teil<QToolButton>(p, knopf.toLatin1().constData())->click();
    QCOMPARE(ausgeloest, 1);
  }

  void nummerierenIstEinRueckgaengigSchritt() {
    Fensterprobe p;
    Programm(p, Spruenge);
    QToolButton* knopf = Teil<QToolButton>(p, "SpeedButton_Format");
    QCOMPARE(p.Aktion("MenuNummerieren")->shortcut(), QKeySequence("F2"));
    knopf->click();
    QVERIFY(Teil(p, "Panel_ZeilNumm")->isVisible());
    // The step-width group stays disabled until CheckBox_Numm is checked.
    QVERIFY(!Teil(p, "RadioGroup_SchrittWeite")->isEnabled());
    Teil<QCheckBox>(p, "CheckBox_Numm")->click();
    QVERIFY(Teil(p, "RadioGroup_SchrittWeite")->isEnabled());
    Teil<QRadioButton>(p, "Schritt10")->click();
    Teil<QPushButton>(p, "BitBtn_ZeilNumm")->click();
    QVERIFY(!Teil(p, "Panel_ZeilNumm")->isVisible());
    const std::vector<std::string> erwartet = {"N10 G0 X0 Y0 Z90", "N20 G1 X5;n5 bleibt",
                                               "N30 G1 Y5",        "N40 G23 N10 N30 H2",
                                               "N50 GOTO60",       "N60 M30"};
    // With step 10 the six lines become N10 to N60. The old N20, third line, is now N30, so the
    // G23 target follows to N30. GOTO 30 points at the sixth line and becomes GOTO60. Words are
    // uppercased and the space before ";" goes, but the comment text stays.
    QCOMPARE(p.Aktiv()->Zeilen(), erwartet);
    QVERIFY(p.Aktiv()->Veraendert());
    // One undo brings back all six lines and clears the modified flag, so renumbering is a single
    // undo step.
    p.Aktiv()->mySEdit()->undo();
    QCOMPARE(p.Aktiv()->Zeilen(), Spruenge);
    QVERIFY(!p.Aktiv()->Veraendert());
    QVERIFY(p.dialoge.gezeigt.empty());
  }

  void nummerierenMitFehlerAendertNichts() {
    Fensterprobe p;
    // G29 names N99, which no line carries, so renumbering stops with a message and leaves the
    // text and the modified flag as they were.
    const std::vector<std::string> programm = {"G0 X0", "G29 N99", "M30"};
    Programm(p, programm);
    p.Ausloesen("MenuNummerieren");
    Teil<QCheckBox>(p, "CheckBox_Numm")->click();
    Teil<QPushButton>(p, "BitBtn_ZeilNumm")->click();
    QCOMPARE(Letzte(p), QString("Abbruch: Sprungziel N99 nicht gefunden."));
    QCOMPARE(p.Aktiv()->Zeilen(), programm);
    QVERIFY(!p.Aktiv()->Veraendert());
  }

  void ohneProgrammMeldung101() {
    Fensterprobe p;
    // With no tab the action is disabled, so it is enabled by hand; its handler still reports the
    // missing window.
    p.fenster().findChild<QAction*>("MenuNummerieren")->setEnabled(true);
    p.Ausloesen("MenuNummerieren");
    QCOMPARE(Letzte(p), QString("Kein CNC-Fenster vorhanden."));
  }

  void nummerierenWaehrendEinesLaufsPiept() {
    Fensterprobe p;
    Programm(p, Spruenge);
    p.Ausloesen("MenuNummerieren");
    Teil<QCheckBox>(p, "CheckBox_Numm")->click();
    // Setting SimPhase stands in for a running simulation. The panel's OK button and the menu
    // command then only beep, twice in all, and change no line. It is reset before the checks.
    bool& lauf = p.fenster().steuerung().pruefung.SimPhase;
    lauf = true;
    Teil<QPushButton>(p, "BitBtn_ZeilNumm")->click();
    p.Ausloesen("MenuNummerieren");
    lauf = false;
    QCOMPARE(p.dialoge.piepser, 2);
    QVERIFY(!Teil(p, "Panel_ZeilNumm")->isVisible());
    QCOMPARE(p.Aktiv()->Zeilen(), Spruenge);
  }

  void formatierenSetztDieEditorschrift() {
    Fensterprobe p;
    Programm(p, {"G0 X0", "M30"});
    QFont schrift("DejaVu Sans Mono", 17);
    // The queued font answers the font dialog. Its size and family go into the settings and into
    // the lexer of each tab opened later.
    p.dialoge.schriften.push_back(schrift);
    Teil<QToolButton>(p, "SpeedButton_Format1")->click();
    QCOMPARE(p.fenster().einstellungen().Size, 17);
    QCOMPARE(QString::fromStdString(p.fenster().einstellungen().Name), QString("DejaVu Sans Mono"));
    // A new tab takes it too.
    p.Ausloesen("MenuNeuHpt");
    QCOMPARE(p.Aktiv()->mySEdit()->lexer()->font(0).pointSize(), 17);
  }

  void suchenUndErsetzen() {
    Fensterprobe p;
    Programm(p, {"G1 X100 Y5", "G1 x10", "G1 Y=(P1*2)", "M30"});
    QsciScintilla* ed = p.Aktiv()->mySEdit();
    ed->setSelection(0, 0, 0, 2);
    p.Ausloesen("MenuSuchen");
    QCOMPARE(Teil<QLineEdit>(p, "EditSuchwort")->text(), QString("G1"));
    Teil<QLineEdit>(p, "EditSuchwort")->setText("X10");
    ed->setCursorPosition(0, 0);
    Teil<QPushButton>(p, "BitBtnSuche")->click();
    QVERIFY(!Teil(p, "SuchBox")->isVisible());
    QCOMPARE(ed->selectedText(), QString("X10"));  // inside X100
    p.Ausloesen("MenuWeiterSuchen");
    QCOMPARE(ed->selectedText(), QString("x10"));  // case is ignored
    p.Ausloesen("MenuWeiterSuchen");
    QCOMPARE(Letzte(p), QString("Suchbegriff X10 wurde nicht gefunden !"));
    // Pattern characters are plain text.
    Suchen(p, "(P1*");
    ed->setCursorPosition(0, 0);
    Teil<QPushButton>(p, "BitBtnSuche")->click();
    QCOMPARE(ed->selectedText(), QString("(P1*"));
    // An empty search word gives the hint text instead of searching.
    Suchen(p, "");
    Teil<QPushButton>(p, "BitBtnSuche")->click();
    QCOMPARE(Letzte(p), QString("Zuerst Suchbegriff mit Strg+F eingeben!"));
  }

  void ersetzeAlle_data() {
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("ersatz");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    // The text holds X1 three times. Lowercase x1 finds the same three because case is ignored,
    // and the empty replacement leaves the spaces around them. With an empty search word the
    // message starts with that empty word.
    QTest::newRow("X1 durch X11") << "X1"
                                  << "X11"
                                  << "G1 X11 Y1\nG1 X11 X11"
                                  << "X1 wurde 3 mal durch X11 ersetzt.";
    QTest::newRow("leerer Ersatz") << "x1"
                                   << ""
                                   << "G1  Y1\nG1  "
                                   << "x1 wurde 3 mal durch  ersetzt.";
    QTest::newRow("nichts") << "Z9"
                            << "Z8"
                            << "G1 X1 Y1\nG1 X1 X1"
                            << "Z9 nicht gefunden!";
    QTest::newRow("leeres Suchwort") << ""
                                     << "Z8"
                                     << "G1 X1 Y1\nG1 X1 X1"
                                     << " nicht gefunden!";
  }
  void ersetzeAlle() {
    QFETCH(QString, wort);
    QFETCH(QString, ersatz);
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    Fensterprobe p;
    Programm(p, {"G1 X1 Y1", "G1 X1 X1"});
    Suchen(p, wort);
    Teil<QCheckBox>(p, "CheckBoxErsetz")->click();
    Teil<QLineEdit>(p, "EditErsetzWort")->setText(ersatz);
    Teil<QPushButton>(p, "BitBtnAlleErs")->click();
    QCOMPARE(p.Aktiv()->mySEdit()->text(), text);
    QCOMPARE(Letzte(p), meldung);
    // Unlike a successful single search, replace-all leaves the box open.
    QVERIFY(Teil(p, "SuchBox")->isVisible());
    // A single undo restores the loaded text in every row, so all replacements form one step.
    p.Aktiv()->mySEdit()->undo();  // one step back to what was written
    QCOMPARE(p.Aktiv()->mySEdit()->text(), QString("G1 X1 Y1\nG1 X1 X1"));
  }

  void ersetzeEinzeln() {
    Fensterprobe p;
    Programm(p, {"G1 X1 Y1", "M30"});
    Suchen(p, "Y1");
    Teil<QCheckBox>(p, "CheckBoxErsetz")->click();
    Teil<QLineEdit>(p, "EditErsetzWort")->setText("Y22");
    // A single replacement changes the next match and selects the new text. The second click finds
    // no further Y1.
    Teil<QPushButton>(p, "BitBtnErsetzEinzl")->click();
    QCOMPARE(p.Aktiv()->Zeile(0), std::string("G1 X1 Y22"));
    QCOMPARE(p.Aktiv()->mySEdit()->selectedText(), QString("Y22"));
    Teil<QPushButton>(p, "BitBtnErsetzEinzl")->click();
    QCOMPARE(Letzte(p), QString("Suchbegriff Y1 wurde nicht gefunden !"));
  }

  void boxOhneProgrammUndIhreGrenzen() {
    Fensterprobe p;
    // The fixed window size makes the box's place predictable: (320,160) with size 369 by 136.
    p.fenster().resize(900, 700);
    p.Aktion("MenuSuchen")->setEnabled(true);
    p.Ausloesen("MenuSuchen");
    // With no program the command beeps once and shows the message instead of opening the box.
    QCOMPARE(p.dialoge.piepser, 1);
    QCOMPARE(Letzte(p), QString("Kein CNC-Programm geöffnet."));
    Programm(p, {"M30"});
    p.Ausloesen("MenuSuchen");
    QWidget* box = Teil(p, "SuchBox");
    QCOMPARE(box->geometry(), QRect(320, 160, 369, 136));
    Teil<QCheckBox>(p, "CheckBoxErsetz")->click();
    Teil<QCheckBox>(p, "CheckBoxErsetz")->click();
    // Unchecking the replace option shrinks the box from 136 to 103 and disables the replace
    // field; checking it again restores 136.
    QCOMPARE(box->height(), 103);
    QVERIFY(!Teil(p, "EditErsetzWort")->isEnabled());
    Teil<QCheckBox>(p, "CheckBoxErsetz")->click();
    QCOMPARE(box->height(), 136);
    ZiehenUm(box, QPoint(-1000, -1000));
    // Dragging far up-left stops at (0,25); far down-right stops at (900-369, 700-136-20) =
    // (531,544), keeping the box inside the window.
    QCOMPARE(box->pos(), QPoint(0, 25));
    ZiehenUm(box, QPoint(5000, 5000));
    QCOMPARE(box->pos(), QPoint(900 - 369, 700 - 136 - 20));
    // Escape in the search field hides the box.
    QTest::keyClick(Teil(p, "EditSuchwort"), Qt::Key_Escape);
    QVERIFY(!box->isVisible());
  }

  void parameterNachDemLauf() {
    Fensterprobe p;
    Programm(p, {"G54", "T1", "P7=2/3", "P5=1/3", "P50=0", "G0 X10 Y10 Z90", "M30"});
    p.fenster().Simulationsfenster().GroesseWaehlen(Fenstergroesse::Winzig);
    const QString erst =
        "Erst nach einer Simulation sind die Parameterwerte nicht mehr leer. (Evtl. M0 vor M30 "
        "setzen und dann Simulieren.)";
    // Before any run both the list and the single-value command answer with the hint text.
    p.Ausloesen("MenuItemParamL");
    QCOMPARE(Letzte(p), erst);
    p.Aktiv()->mySEdit()->setSelection(3, 0, 3, 2);
    p.Ausloesen("MenuItemParam");
    QCOMPARE(Letzte(p), erst);

    p.Ausloesen("MenuSimulation");
    auto* liste = Teil<QPlainTextEdit>(p, "MemoParamList");
    p.Ausloesen("MenuItemParamL");
    QVERIFY(liste->isVisible());
    // The list is ordered by number, P5, P7, P50, with four decimals and a decimal comma: 1/3
    // shows as 0,3333 and 2/3 as 0,6667. The same command again hides the list.
    QCOMPARE(liste->toPlainText(), QString("   Parameterliste: \n\nP 5    = 0,3333\nP 7    = "
                                           "0,6667\nP 50   = 0\n"));
    p.Ausloesen("MenuItemParamL");
    QVERIFY(!liste->isVisible());

    struct Fall {
      int zeile, von, bis;
      QString meldung;
    } faelle[] = {
        {3, 0, 2, ""},  // P5
        {2, 0, 6, "P7=2/3 <-- fehlerhaft!"},
        {5, 0, 2, "Kein Parameter markiert."},
        {0, 0, 0, "Zuerst Parameter per Doppelklick markieren!"},
    };
    for (const Fall& f : faelle) {
      p.dialoge.gezeigt.clear();
      p.Aktiv()->mySEdit()->setSelection(f.zeile, f.von, f.zeile, f.bis);
      p.Ausloesen("MenuItemParam");
      QCOMPARE(Letzte(p), f.meldung);
    }
    // Loading new lines is followed by setting WurdeSimuliert by hand so values may be shown. P12
    // was never assigned in the last run, so it is reported as undefined.
    p.Aktiv()->ZeilenLaden({"G1 X=P12"});
    p.Aktiv()->WurdeSimuliert = true;
    p.Aktiv()->mySEdit()->setSelection(0, 5, 0, 8);
    p.Ausloesen("MenuItemParam");
    QCOMPARE(Letzte(p), QString("P12 ist (noch) NICHT definiert!"));
    p.Aktiv()->ZeilenLaden({"P5=1"});
    p.Aktiv()->mySEdit()->setSelection(0, 0, 0, 2);
    p.Ausloesen("MenuItemParam");
    // The panel shows P5 from the last run, 1/3 to 15 significant digits, not the 1 of the newly
    // loaded line, since nothing ran since.
    QCOMPARE(Teil<QLabel>(p, "LabelParam")->text(), QString("P5 = 0,333333333333333"));
    QVERIFY(Teil(p, "PnlParam")->isVisible());
  }

  // Whatever face the system gives, the list heading with its colon and the
  // values are read in full, in the list and in the panel of one parameter.
  void parameterTextePassen() {
    Fensterprobe p;
    Programm(p, {"G54", "T1", "P7=2/3", "P12=-123456789.123456", "M30"});
    p.fenster().Simulationsfenster().GroesseWaehlen(Fenstergroesse::Winzig);
    p.Ausloesen("MenuSimulation");
    p.Ausloesen("MenuItemParamL");
    // The list's new width is applied only once events are processed, so measuring before this
    // would use the old width.
    QApplication::processEvents();  // the row takes the list's new width
    auto* liste = Teil<QPlainTextEdit>(p, "MemoParamList");
    // The room for text is the viewport width less the document margin on both sides; every line
    // must fit without wrapping.
    const int platz = liste->viewport()->width() - 2 * liste->document()->documentMargin();
    const QStringList zeilen = liste->toPlainText().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.first(), QString("   Parameterliste: "));
    for (const QString& z : zeilen)
      QVERIFY2(
          liste->fontMetrics().horizontalAdvance(z) <= platz,
          qPrintable(
              z + QString(" %1 > %2").arg(liste->fontMetrics().horizontalAdvance(z)).arg(platz)));
    for (int zeile : {2, 3}) {
      p.Aktiv()->mySEdit()->setSelection(zeile, 0, zeile, zeile == 2 ? 2 : 3);
      p.Ausloesen("MenuItemParam");
      auto* panel = Teil(p, "PnlParam");
      auto* wert = Teil<QLabel>(p, "LabelParam");
      QVERIFY(wert->text().startsWith(zeile == 2 ? "P7 = 0,666666666666667"
                                                 : "P12 = -123456789,123456"));
      QVERIFY2(wert->fontMetrics().horizontalAdvance(wert->text()) <= wert->contentsRect().width(),
               qPrintable(wert->text()));
      // The value must lie inside the panel and the panel inside the main window.
      QVERIFY(panel->rect().contains(wert->geometry()));
      QVERIFY(p.fenster().rect().contains(panel->geometry()));
    }
  }

  void parameterFolgenDemLauf() {
    Fensterprobe p;
    // The motions between the assignments outlast the look-ahead of the
    // pipeline, so each value is shown while its motions run.
    Programm(p, {"G54", "T1", "P3=1", "G0 X10 Y10 Z90", "G0 X20", "G0 X30", "G0 X40", "P3=P3+1",
                 "G0 X10", "G0 X20", "G0 X30", "G0 X40", "M30"});
    p.fenster().Simulationsfenster().GroesseWaehlen(Fenstergroesse::Winzig);
    p.Ausloesen("MenuSimulation");  // a first run, so the values may be shown
    p.Aktiv()->mySEdit()->setSelection(2, 0, 2, 2);
    p.Ausloesen("MenuItemParam");
    p.Ausloesen("MenuItemParamL");
    auto* liste = Teil<QPlainTextEdit>(p, "MemoParamList");
    auto* wert = Teil<QLabel>(p, "LabelParam");
    QStringList gesehen;
    Simulationslauf& lauf = p.fenster().steuerung().simulation;
    // The hook runs for each machine element of the run. It records the panel text and the list's
    // selection only when they differ from the last record, so gesehen holds the distinct states
    // in order.
    lauf.beiElement = [&](const TMaschinenElement&) {
      const QString jetzt = wert->text() + " | " + liste->textCursor().selectedText();
      if (gesehen.isEmpty() || gesehen.back() != jetzt) gesehen << jetzt;
    };
    p.Ausloesen("MenuSimulation");
    // Before the first assignment the list and the panel show the last run.
    QCOMPARE(gesehen,
             (QStringList{"P3 = 2 | ", "P 3= 1 | P 3    = 1\u2029", "P 3= 2 | P 3    = 2\u2029"}));
    // At the end the list holds the final value 2 and stays open.
    QCOMPARE(liste->toPlainText(), QString("   Parameterliste: \n\nP 3    = 2\n"));
    QVERIFY(liste->isVisible());
  }
};

TESSARO_FENSTERTEST(EditorwerkzeugeTest)
#include "EditorwerkzeugeTest.moc"
