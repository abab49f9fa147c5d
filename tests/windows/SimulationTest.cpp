// The simulation window driven from the main window: a run to its end, pause,
// single block and ESC at the next step, run errors, the status texts.

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "TessaroSim.h"
#include "controller/UIMeldung.h"
#include "myObjecte.h"

using namespace tessaro;

namespace {

const std::vector<std::string> Programm = {
    "N10 G54",          "N20 T1",    "N30 G0 X10 Y10 Z85 S1000 M3", "N40 F200",
    "N50 G1 Z78",       "N60 G1 X40", "N70 G1 Y40",                 "N80 G0 Z100",
    "N90 M30"};

// A main program in a new tab and the smallest window, so runs are quick.
void Vorbereiten(Fensterprobe& p, const std::vector<std::string>& zeilen = Programm) {
  // The new main-program tab becomes the active one, so Aktiv() in the next line fills that tab
  // and not an older one.
  p.Ausloesen("MenuNeuHpt");
  p.Aktiv()->ZeilenLaden(zeilen);
  p.fenster().Simulationsfenster().GroesseWaehlen(Fenstergroesse::Winzig);
}

// QWidget as the default type lets the geometry checks below call Teil(p, "PnlSimGeschw") without
// naming a type.
template <typename T = QWidget>
T* Teil(Fensterprobe& p, const char* name) {
  return p.SimTeil<T>(name);
}

QString Text(Fensterprobe& p, const char* name) {
  return Teil<QLabel>(p, name)->text();
}

bool Gezeigt(Fensterprobe& p, const char* name) {
  return p.SimGezeigt(name);
}

}  // namespace

class SimulationTest : public QObject {
  Q_OBJECT
 private slots:
  // The checks right after Ausloesen rely on it returning only once the run has ended, so the
  // labels already hold the final state.
  void laufBisZumEnde() {
    Fensterprobe p;
    Vorbereiten(p);
    p.Ausloesen("MenuSimulation");
    QVERIFY(Gezeigt(p, "StaticText_SimFertig"));
    // The finished sign is looked up as a QPushButton, and its text is compared with all its
    // spaces.
    QCOMPARE(Teil<QPushButton>(p, "StaticText_SimFertig")->text(),
             QString("      f e r t i g   !!     "));
    QVERIFY(!Gezeigt(p, "StaticText_Abbruch"));
    QVERIFY(Gezeigt(p, "Pnl_Ansicht"));
    QCOMPARE(Text(p, "Label_Zeit_min"), QString("0  min"));
    QCOMPARE(Text(p, "Label_Zeit_s"), QString("23   s"));  // as tessaro5-cli simulate says
    QCOMPARE(Text(p, "Label_Zeile"), QString("M30"));
    QCOMPARE(Text(p, "Label_TNr"), QString(" T1 "));
    // A finished run marks the active tab as simulated and leaves the check phase (SimPhase) off
    // again.
    QVERIFY(p.Aktiv()->WurdeSimuliert);
    QVERIFY(!p.fenster().steuerung().pruefung.SimPhase);
    QVERIFY(p.fenster().Simulationsfenster().isVisible());
    // The probe records sounds instead of playing them, so the end sound is looked up by its path.
    QVERIFY(p.dialoge.klaenge.contains("Sounds\\Ding1.wav"));
    // Enter after the end goes back to the editor.
    QTest::keyClick(&p.fenster().Simulationsfenster(), Qt::Key_Return);
    QVERIFY(!p.fenster().Simulationsfenster().isVisible());
    // F8 shows the last picture again, and hides it.
    p.Ausloesen("MenuSimBild");
    QVERIFY(p.fenster().Simulationsfenster().isVisible());
    p.Ausloesen("MenuSimBild");
    QVERIFY(!p.fenster().Simulationsfenster().isVisible());
  }

  // beiElement is called for each machine element of the run, so the counter shows how many
  // elements were carried out before and after the pause.
  void pauseHaeltVorDerNaechstenZeile() {
    Fensterprobe p;
    Vorbereiten(p);
    Simulationslauf& lauf = p.fenster().steuerung().simulation;
    int gesehen = -1, beimWeiter = -1, ausgefuehrt = 0;
    bool weiterSichtbar = false;
    lauf.beiElement = [&](const TMaschinenElement& e) {
      ++ausgefuehrt;
      // One line can produce several elements; the guard lets only the first element of line index
      // 5 press Halt.
      if (e.Zeile != 5 || gesehen >= 0) return;
      gesehen = ausgefuehrt;
      Teil<QPushButton>(p, "BitBtn_Halt")->click();
      // The zero timer fires when the run, waiting after Halt, gives control back to the event
      // loop. There it reads the counter, checks the buttons and presses Weiter.
      QTimer::singleShot(0, [&] {
        beimWeiter = ausgefuehrt;
        weiterSichtbar = Gezeigt(p, "BitBtn_weiter") && !Gezeigt(p, "BitBtn_Halt");
        QCOMPARE(lauf.AngezeigteZeile, 4);  // line 6 (index 5) waits
        Teil<QPushButton>(p, "BitBtn_weiter")->click();
      });
    };
    p.Ausloesen("MenuSimulation");
    // Equal counts prove that no element was carried out between Halt and the moment the paused
    // run was seen.
    QCOMPARE(beimWeiter, gesehen);
    QVERIFY(weiterSichtbar);
    QVERIFY(Gezeigt(p, "StaticText_SimFertig"));
  }

  void einzelsatzGibtJeZeileFrei() {
    Fensterprobe p;
    Vorbereiten(p);
    Simulationslauf& lauf = p.fenster().steuerung().simulation;
    Teil<QRadioButton>(p, "RadioButton_Einzelsatz")->click();
    QVERIFY(lauf.Einzelsatz);
    int neueZeilen = 0, freigaben = 0;
    lauf.beiElement = [&](const TMaschinenElement& e) {
      // AngezeigteZeile still holds the previous line when the element arrives, so this counts
      // only elements that start a new line.
      if (e.Zeile != lauf.AngezeigteZeile) ++neueZeilen;
    };
    QTimer freigabe;
    QObject::connect(&freigabe, &QTimer::timeout, [&] {
      // The timer clicks only while a step is waiting and the run is active. Each click therefore
      // releases one step, and clicks made while idle are not counted.
      if (lauf.EinzelFreigabe || !lauf.Aktiv) return;
      ++freigaben;
      Teil<QPushButton>(p, "BitBtnEinzelS")->click();
    });
    freigabe.start(0);
    p.Ausloesen("MenuSimulation");
    freigabe.stop();
    QVERIFY(Gezeigt(p, "StaticText_SimFertig"));
    // The program has nine lines, so at least eight line changes must have been seen.
    QVERIFY(neueZeilen >= 8);
    // The number of releases may differ from the line changes by one either way; this is the
    // tolerance the check allows.
    QVERIFY2(freigaben >= neueZeilen - 1 && freigaben <= neueZeilen + 1,
             qPrintable(QString("%1 Freigaben, %2 Zeilen").arg(freigaben).arg(neueZeilen)));
  }

  void escBrichtBeimNaechstenSchrittAb() {
    Fensterprobe p;
    Vorbereiten(p);
    Simulationslauf& lauf = p.fenster().steuerung().simulation;
    bool gedrueckt = false;
    int spaeter = 0;
    lauf.beiElement = [&](const TMaschinenElement& e) {
      // Any element from another line after ESC counts as a later step. Zero means the abort took
      // effect before the next line began.
      if (gedrueckt && e.Zeile != 5) ++spaeter;
      if (e.Zeile == 5 && !gedrueckt) {
        gedrueckt = true;
        QTest::keyClick(&p.fenster().Simulationsfenster(), Qt::Key_Escape);
      }
    };
    p.Ausloesen("MenuSimulation");
    QVERIFY(gedrueckt);
    QCOMPARE(spaeter, 0);
    QVERIFY(Gezeigt(p, "StaticText_Abbruch"));
    QVERIFY(!p.fenster().Simulationsfenster().isVisible());
    QVERIFY(p.dialoge.gezeigt.empty());  // "Simulation abgebrochen!" ends without a dialog
    QVERIFY(!p.fenster().steuerung().pruefung.SimPhase);
  }

  void tastenImLaufAendernKeinProgramm() {
    Fensterprobe p;
    // A subprogram on disk that the run opens itself.
    p.NeuesUnterprogramm("5");
    p.Aktiv()->mySEdit()->setText("N1 G1 X20\nN2 M17");
    p.dialoge.speichern = {p.Pfad("UP5.NC6")};
    p.Ausloesen("MenuSpeichernUnter");
    p.Ausloesen("MenuSchliessen");
    std::vector<std::string> zeilen = Programm;
    // end() - 1 places the call just before the closing M30.
    zeilen.insert(zeilen.end() - 1, "N85 G22 L5");
    Vorbereiten(p, zeilen);
    // The queued answer Ja and the queued file serve the question the run asks about the
    // subprogram; the check after the run expects that question as the only dialog.
    p.dialoge.antworten = {Antwort::Ja};
    p.dialoge.oeffnen = {p.Pfad("UP5.NC6")};
    QsciScintilla* ed = p.Aktiv()->mySEdit();
    const QString urtext = ed->text();
    // Typing goes to the focused widget, so the main window must be active before the editor gets
    // the focus and the caret.
    QVERIFY(QTest::qWaitForWindowActive(&p.fenster()));
    ed->setFocus();
    ed->setCursorPosition(0, 7);
    Tippen(" ;x");  // a comment typed before the run, undone after it
    const QString vorher = ed->text();
    QVERIFY(vorher != urtext);
    // A key pressed right after F7 arrives with the run's first events.
    QCoreApplication::postEvent(ed,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e"));
    Simulationslauf& lauf = p.fenster().steuerung().simulation;
    QWidget* vorne = nullptr;
    bool einzelsatz = false, imUnterprogramm = false;
    lauf.beiElement = [&](const TMaschinenElement& e) {
      if (!vorne) {
        // At the first element, the window that has the focus is noted; the check after the run
        // expects the simulation window.
        vorne = QApplication::focusWidget() ? QApplication::focusWidget()->window() : &p.fenster();
        Tippen("e");  // to whatever has the focus: the simulation window's single block
        einzelsatz = lauf.Einzelsatz;
        Tippen("f");
        QTest::keyClick(ed, Qt::Key_E);
        QTest::keyClick(ed, Qt::Key_Delete);
      }
      // Programm == 1 marks the first element run from the subprogram. Keys typed at that point
      // into its tab must leave it unchanged and unmodified.
      if (e.Programm == 1 && !imUnterprogramm) {
        imUnterprogramm = true;
        QTest::keyClicks(p.Tab(1)->mySEdit(), "e");
      }
    };
    const int piepserVorher = p.dialoge.piepser;
    p.Ausloesen("MenuSimulation");
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));  // only the subprogram question
    QVERIFY(Gezeigt(p, "StaticText_SimFertig"));
    QCOMPARE(vorne, &p.fenster().Simulationsfenster());
    QVERIFY(einzelsatz);
    QVERIFY(imUnterprogramm);
    QCOMPARE(ed->text(), vorher);
    QCOMPARE(p.Tab(1)->Zeilen(), (std::vector<std::string>{"N1 G1 X20", "N2 M17"}));
    QVERIFY(!p.Tab(1)->Veraendert());
    // Four keys reach an editor during the run: the posted E, the direct E, Delete and the e typed
    // into the subprogram. Each of them is refused with a beep.
    QVERIFY(p.dialoge.piepser >= piepserVorher + 4);  // each refused key beeps
    // Back in the editor, the edit from before the run is still undone with Ctrl+Z.
    Taste(Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(&p.fenster()));
    p.fenster().TabZeigen(0);
    // The click puts the focus back into the editor, so Ctrl+Z acts on its undo history.
    Klicken(ed->viewport());
    Taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ed->text(), urtext);
  }

  void laufFehlerMarkiertSeineZeile() {
    Fensterprobe p;
    std::vector<std::string> ohneVorschub = Programm;
    // Removing F200 leaves the first G1 at index 4 without feed, so the run stops there with the
    // feed message.
    ohneVorschub[3] = "N40";
    Vorbereiten(p, ohneVorschub);
    p.Ausloesen("MenuSimulation");
    QVERIFY(Gezeigt(p, "StaticText_Abbruch"));
    QVERIFY(!Gezeigt(p, "StaticText_SimFertig"));
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QVERIFY(p.dialoge.gezeigt[0].text.contains("Vorschub ist Null; F-Wert eingeben!"));
    int zeile = 0, spalte = 0;
    p.Aktiv()->mySEdit()->getCursorPosition(&zeile, &spalte);
    QCOMPARE(zeile, 4);  // the caret ends behind N50 G1 Z78
    // The probe records each wait, and at least two of them show that the line was flashed.
    QVERIFY(p.dialoge.wartezeiten.size() >= 2);  // the line was flashed
  }

  void zahlenformate_data() {
    // The values are those set below: X 0.0000004, Y 12.5, n 1234.56, f 0.12345.
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    // 0.0000004 is shown with three decimals as 0,000, with no exponent.
    QTest::newRow("fast null") << "G53tXt1"
                               << "0,000";
    QTest::newRow("Komma") << "G53tXt2" << "12,500";
    // 1234.56 is shown as 1234,5 and not 1234,6, so n is cut after one decimal rather than
    // rounded.
    QTest::newRow("n abgeschnitten") << "lb_SWert" << "1234,5";
    QTest::newRow("f abgeschnitten") << "lb_FWert1" << "0,123";
  }
  void zahlenformate() {
    QFETCH(QString, feld);
    QFETCH(QString, text);
    Fensterprobe p;
    Steuerung& st = p.fenster().steuerung();
    Technologie& t = st.technologie;
    t.Drehzahl = 1234.56;
    t.VorschubUmdr = 0.12345;
    st.status.ZeigeTechnik();
    TMaschinenElement e;
    // Index 1 of WkstKoord feeds G53tXt1 and index 2 feeds G53tXt2, as the data rows expect.
    e.WkstKoord[1] = 0.0000004;
    e.WkstKoord[2] = 12.5;
    st.status.ZeigeZiel(e);
    st.status.Melden();
    p.fenster().Simulationsfenster().AnzeigeNachholen();
    QCOMPARE(Text(p, feld.toUtf8().constData()), text);
  }

  // What the column shows when the run reaches a line: nothing the program has
  // not set yet, no internal marker, no exponent, a decimal comma throughout.
  void feldTexteBeimLauf_data() {
    QTest::addColumn<int>("zeile");  // the run reaches this line (0-based)
    QTest::addColumn<QStringList>("texte");
    // n, vc, vf, f, fz, target X, zero point X, seconds; T1: d 10,5, 10 teeth.
    QTest::newRow("Anfang") << 0 << QStringList{"", "", "", "", " ", "", "0,000", "0   s"};
    // With T1 d 10,5: vc = π·10,5·1000/1000 ≈ 32,99, shown cut as 32,9. Its feed (f) is still
    // empty because F200 comes only at index 3.
    QTest::newRow("nach S1000") << 3 << QStringList{"1000", "32,9",   "",      "",
                                                    "",     "10,000", "0,000", "3   s"};
    // Once F200 is set: f = 200/1000 = 0,2 mm per revolution and fz = 0,2/10 teeth = 0,02.
    QTest::newRow("nach F200") << 4 << QStringList{"1000", "32,9",   "200",   "0,2",
                                                   "0,02", "10,000", "0,000", "3   s"};
  }
  void feldTexteBeimLauf() {
    QFETCH(int, zeile);
    QFETCH(QStringList, texte);
    const char* felder[] = {"lb_SWert",  "lb_VcWert", "lb_FWert", "lb_FWert1",
                            "lb_FWert2", "G53tXt1",   "G53tXt6",  "Label_Zeit_s"};
    Fensterprobe p;
    Vorbereiten(p);
    QStringList gesehen;
    p.fenster().steuerung().simulation.beiElement = [&](const TMaschinenElement& e) {
      // Only the first element of the chosen line is recorded, because the fields must be read
      // once, when that line is reached.
      if (e.Zeile != zeile || !gesehen.isEmpty()) return;
      p.fenster().Simulationsfenster().AnzeigeNachholen();
      for (const char* f : felder) gesehen << Text(p, f);
    };
    p.Ausloesen("MenuSimulation");
    QCOMPARE(gesehen, texte);
  }

  void kinematikHinweisAbZweiWinkeln_data() {
    QTest::addColumn<double>("zweiter");
    QTest::addColumn<bool>("hinweis");
    QTest::newRow("0,005 Grad") << 0.005 << false;
    QTest::newRow("0,02 Grad") << 0.02 << true;
  }
  void kinematikHinweisAbZweiWinkeln() {
    QFETCH(double, zweiter);
    QFETCH(bool, hinweis);
    Fensterprobe p;
    Steuerung& st = p.fenster().steuerung();
    // The fifth and sixth offsets of G54 hold the two axis angles. The first is fixed at 30, and
    // the second decides whether the hint appears: not at 0,005 but at 0,02 degrees.
    st.nullpunkte.Nullpunkt = 54;
    st.nullpunkte.Verschiebung[4] = 30;
    st.nullpunkte.Verschiebung[5] = zweiter;
    st.status.ZeigeKinematik();
    p.fenster().Simulationsfenster().AnzeigeNachholen();
    QCOMPARE(Text(p, "Label1").startsWith("Achswinkel z.B. bei \"TAB\"-Kinematik:  A="), hinweis);
    QCOMPARE(Text(p, "Label1").isEmpty(), !hinweis);
  }

  void fzLeerOhneZaehne() {
    Fensterprobe p;
    Steuerung& st = p.fenster().steuerung();
    st.technologie.VorschubUmdr = 0.2;
    st.technologie.werkzeug.WkzZaehne = 4;
    st.status.ZeigeTechnik();
    st.status.Melden();
    p.fenster().Simulationsfenster().AnzeigeNachholen();
    // 0,2 mm per revolution over 4 teeth gives fz = 0,05.
    QCOMPARE(Text(p, "lb_FWert2"), QString("0,05"));
    st.technologie.werkzeug.WkzZaehne = 0;
    st.status.ZeigeTechnik();
    st.status.Melden();
    p.fenster().Simulationsfenster().AnzeigeNachholen();
    // With zero teeth there is no division, and the field shows a single space.
    QCOMPARE(Text(p, "lb_FWert2"), QString(" "));
  }

  // The speed caption with its "-" and "+" is read in full at every size, and
  // the bar's controls stay inside the bar.
  void leisteLesbarInJederGroesse_data() {
    QTest::addColumn<int>("groesse");  // -1: narrowed by the person, arranged for its height
    QTest::newRow("winzig") << int(Fenstergroesse::Winzig);
    QTest::newRow("mittel") << int(Fenstergroesse::Mittel);
    QTest::newRow("groß") << int(Fenstergroesse::Gross);
    QTest::newRow("XXL") << int(Fenstergroesse::XXL);
    QTest::newRow("schmal und hoch") << -1;
  }
  void leisteLesbarInJederGroesse() {
    QFETCH(int, groesse);
    Fensterprobe p;
    TSimFstr& sim = p.fenster().Simulationsfenster();
    if (groesse >= 0)
      sim.GroesseWaehlen(Fenstergroesse(groesse));
    else
      sim.resize(500, 700);
    sim.show();
    // Single block shows BitBtnEinzelS, which the loop at the end also requires to lie inside the
    // bar.
    Teil<QRadioButton>(p, "RadioButton_Einzelsatz")->click();  // its button shows too
    auto* text = Teil<QLabel>(p, "PnlSimGeschwText");
    const QRect platz = text->contentsRect();
    // The text is measured with word wrap inside the label's contents rectangle. If that rectangle
    // contains the result, nothing of the caption is cut off.
    const QRect noetig =
        text->fontMetrics().boundingRect(platz, text->alignment() | Qt::TextWordWrap, text->text());
    QVERIFY2(platz.contains(noetig), qPrintable(QString("%1x%2 in %3x%4")
                                                    .arg(noetig.width())
                                                    .arg(noetig.height())
                                                    .arg(platz.width())
                                                    .arg(platz.height())));
    QVERIFY(text->text().startsWith("-") && text->text().endsWith("+"));
    QWidget* geschw = Teil(p, "PnlSimGeschw");
    QVERIFY(geschw->rect().contains(text->geometry()));
    // Not yet moved, the slider stands at the starting speed, a third of its way,
    // and not over the "+".
    QWidget* schieber = Teil(p, "ImgSchieben");
    // The slider's travel is the panel width minus the slider width. With a 300 px panel and a 30
    // px slider it stands at 90, and the 1 px tolerance allows for integer division.
    QVERIFY2(std::abs(schieber->x() - (geschw->width() - schieber->width()) / 3) <= 1,
             qPrintable(QString::number(schieber->x())));
    QWidget* leiste = Teil(p, "PnlSimU");
    for (const char* name : {"PnlSimGeschw", "BitBtn_Halt", "RadioButton_Folgesatz",
                             "RadioButton_Einzelsatz", "BitBtnEinzelS"})
      QVERIFY2(leiste->rect().contains(Teil(p, name)->geometry()), name);
  }

  void simulationAufUnterprogrammWeistAb() {
    Fensterprobe p;
    p.NeuesUnterprogramm("1");
    p.Ausloesen("MenuNeuHpt");
    // After the new main program is closed, only the subprogram tab is left, but F7 stays enabled.
    p.Ausloesen("MenuSchliessen");  // the command stays enabled with the subprogram left
    p.Ausloesen("MenuSimulation");
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    // The run is refused with UIMeldung(20) and a beep, and the simulation window is never shown.
    QCOMPARE(p.dialoge.gezeigt[0].text, QString::fromStdString(UIMeldung(20)));
    QVERIFY(p.dialoge.piepser >= 1);
    QVERIFY(!p.fenster().Simulationsfenster().isVisible());
  }
};

TESSARO_FENSTERTEST(SimulationTest)
#include "SimulationTest.moc"
