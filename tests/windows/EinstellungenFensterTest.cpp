// The settings file and the recent-file list as the window uses them.

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <cerrno>
#include <cstring>

#include "AlsNutzer.h"
#include "Fensterprobe.h"
#include "TessaroSim.h"
#include "controller/UIMeldung.h"
#include "files/Einstellungen.h"
#include "myObjecte.h"

using namespace tessaro;

class EinstellungenFensterTest : public QObject {
  Q_OBJECT

  static QStringList Menue(Fensterprobe& p) {
    // Collects the texts of the visible entries mnLastFile1 to mnLastFile6. Hidden slots are
    // skipped, so the list's length is the number of recent files.
    QStringList m;
    for (int k = 1; k <= 6; ++k) {
      QAction* a = p.Aktion(QString("mnLastFile%1").arg(k).toUtf8().constData());
      if (a->isVisible()) m << a->text();
    }
    return m;
  }

 private slots:
  void dateiFehltOderIstMuell_data() {
    // An empty content writes no file, so the start uses no settings file at all.
    QTest::addColumn<QByteArray>("inhalt");  // empty: no file
    QTest::newRow("keine Datei") << QByteArray();
    QTest::newRow("Müll") << QByteArray(
        "[Editor_Font]\r\nName=\r\nSize=riesig\r\nTsrWidth=-4\r\nTsrTop=\r\nStyle=99\r\n\x01\x02");
    // Five bytes of binary data, NUL bytes among them, given with an explicit length.
    QTest::newRow("binär") << QByteArray("\x00\xff[\x00=", 5);
  }
  void dateiFehltOderIstMuell() {
    QFETCH(QByteArray, inhalt);
    Fensterprobe p;
    if (!inhalt.isEmpty()) {
      p.Schreiben("config/Tessaro5.tsr", inhalt);
      p.NeuStarten();
    }
    // In every row the window, the editor font (Arial 12, not bold) and the empty recent list are
    // the defaults.
    QCOMPARE(p.fenster().geometry(), QRect(20, 50, 820, 500));
    p.Ausloesen("MenuNeuHpt");
    const QFont schrift = p.Aktiv()->mySEdit()->lexer()->font(0);
    QCOMPARE(schrift.family(), QString("Arial"));
    QCOMPARE(schrift.pointSize(), 12);
    QVERIFY(!schrift.bold());
    QVERIFY(Menue(p).isEmpty());
    QVERIFY(p.Schliessen());
    // On closing, the file written equals a default Einstellungen serialised, so no garbage value
    // is carried over.
    QCOMPARE(p.Lesen(p.Einstellungsdatei()).toStdString(), EinstellungenSchreiben(Einstellungen()));
  }

  // Leaving goes on, and the settings of the last good exit stay for the next start.
  void volleFestplatteLaesstDieAlteDateiStehen() {
    Fensterprobe p;
    const QByteArray alt = "[Editor_Font]\r\nSize=14\r\nTsrLeft=30\r\n";
    p.Schreiben("config/Tessaro5.tsr", alt);
    p.NeuStarten();
    p.fenster().move(300, 200);
    {
      // The full disk holds only inside this block, during the close. QTest fails if the expected
      // warning is not emitted, and swallows it when it is.
      const PlatteVoll voll(16);
      // Nobody would know otherwise.
      QTest::ignoreMessage(QtWarningMsg,
                           QRegularExpression("^Einstellungen nicht gespeichert, die bisherigen "
                                              "bleiben: .*Tessaro5.tsr"));
      QVERIFY(p.Schliessen());
    }
    QCOMPARE(p.Lesen(p.Einstellungsdatei()), alt);
    // The config folder holds only Tessaro5.tsr, hidden files included, so no partial or temporary
    // file remains.
    QCOMPARE(QDir(p.Pfad("config")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Tessaro5.tsr"});
  }

  // The simulation window opens where it was left; at the end the file keeps
  // its place and the size it then had, also after a run chose another size.
  void simulationsfensterBehaeltLageUndGroesse() {
    Fensterprobe p;
    p.Schreiben(
        "config/Tessaro5.tsr",
        "[Editor_Font]\r\nTsrSTop=130\r\nTsrSHeight=520\r\nTsrSLeft=210\r\nTsrSWidth=600\r\n");
    p.NeuStarten();
    TSimFstr& sim = p.fenster().Simulationsfenster();
    // The TsrS keys give the simulation window's left, top, width and height.
    QCOMPARE(sim.geometry(), QRect(210, 130, 600, 520));

    p.Ausloesen("MenuNeuHpt");
    p.Aktiv()->ZeilenLaden({"G54", "T1", "G0 X10 Y10 Z90", "M30"});
    p.fenster().steuerung().einrichtung.SimFenster = Fenstergroesse::Winzig;
    p.Ausloesen("MenuSimulation");
    // The run's tiny size sets 500 by 500 but keeps the stored place.
    QCOMPARE(sim.geometry(), QRect(210, 130, 500, 500));
    // The person drags the window by its status column.
    QWidget* spalte = sim.findChild<QWidget*>("PnlSimR");
    const QPoint griff(20, 300), weg(40, 10);
    QTest::mousePress(spalte, Qt::LeftButton, {}, griff);
    QMouseEvent zug(QEvent::MouseMove, QPointF(griff + weg),
                    spalte->mapToGlobal(QPointF(griff + weg)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(spalte, &zug);
    QTest::mouseRelease(spalte, Qt::LeftButton, {}, griff + weg);
    // The drag by (40,10) moves the window from (210,130) to (250,140).
    QCOMPARE(sim.geometry(), QRect(250, 140, 500, 500));
    QVERIFY(p.Schliessen());

    Einstellungen gelesen;
    EinstellungenLesen(p.Lesen(p.Einstellungsdatei()).toStdString(), gelesen);
    const Fensterlage& l = gelesen.simulation;
    // The file keeps the dragged place and the size from the run, and the next start restores
    // both.
    QCOMPARE(QRect(l.Left, l.Top, l.Width, l.Height), QRect(250, 140, 500, 500));
    p.NeuStarten();
    QCOMPARE(p.fenster().Simulationsfenster().geometry(), QRect(250, 140, 500, 500));
  }

  void fremdeDateiWirdGelesen() {
    Fensterprobe p;
    // The file has a comment line, a lowercase section name, spaces around "=" and a path with a
    // blank in it. lFile2 shows as entry 2 with only the file name, Style=1 gives bold, and
    // TsrLeft=30 moves only the left edge.
    p.Schreiben("config/Tessaro5.tsr",
                "; geschrieben von Hand\r\n[editor_font]\r\nlFile2 = /tmp/mit Blank.NC5\r\n"
                "Style=1\r\nSize = 14\r\nTsrLeft=30\r\nName=DejaVu Sans Mono\r\n");
    p.NeuStarten();
    QCOMPARE(p.fenster().geometry(), QRect(30, 50, 820, 500));
    QCOMPARE(Menue(p), QStringList{"2: mit Blank.NC5"});
    p.Ausloesen("MenuNeuHpt");
    const QFont schrift = p.Aktiv()->mySEdit()->lexer()->font(0);
    QCOMPARE(schrift.family(), QString("DejaVu Sans Mono"));
    QCOMPARE(schrift.pointSize(), 14);
    QVERIFY(schrift.bold());
  }

  void letzteDateienWandern() {
    Fensterprobe p;
    // Seven files are opened and closed in turn. The list keeps six, newest first, so F1 has
    // dropped out.
    for (int i = 1; i <= 7; ++i) {
      const QString name = QString("F%1.NC5").arg(i);
      QVERIFY(p.fenster().ProgrammOeffnen(true, p.Schreiben(name, "M30\r\n")));
      p.Ausloesen("MenuSchliessen");
    }
    QCOMPARE(Menue(p), (QStringList{"1: F7.NC5", "2: F6.NC5", "3: F5.NC5", "4: F4.NC5", "5: F3.NC5",
                                    "6: F2.NC5"}));
    // Opening entry 4 moves F4.NC5 to the top and shifts the entries that were above it down by
    // one.
    p.Ausloesen("mnLastFile4");
    QCOMPARE(p.Beschriftung(0), QString("F4.NC5"));
    QCOMPARE(Menue(p), (QStringList{"1: F4.NC5", "2: F7.NC5", "3: F6.NC5", "4: F5.NC5", "5: F3.NC5",
                                    "6: F2.NC5"}));
    QVERIFY(p.Schliessen());
    p.NeuStarten();
    QCOMPARE(Menue(p)[0], QString("1: F4.NC5"));

    // With F7 deleted, entry 2 opens no tab and shows message 5. Its entry leaves the list and the
    // later ones move up.
    QFile::remove(p.Pfad("F7.NC5"));
    p.Ausloesen("mnLastFile2");
    QCOMPARE(p.fenster().TabAnzahl(), 0);
    QVERIFY(p.dialoge.gezeigt.back().text.startsWith(QString::fromStdString(UIMeldung(5))));
    QCOMPARE(Menue(p),
             (QStringList{"1: F4.NC5", "2: F6.NC5", "3: F5.NC5", "4: F3.NC5", "5: F2.NC5"}));
  }

  void nurFehlendeDateiVerlaesstDieListe_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("bleibt");
    QTest::addColumn<QString>("grund");
    // A file over the size limit and a folder in the file's place stay in the list; only a missing
    // file leaves it. grund is the text the message must contain, the system's wording for EISDIR
    // and ENOENT where used.
    QTest::newRow("zu groß") << "gross" << true << "64 MiB";
    QTest::newRow("Ordner") << "ordner" << true << QString::fromLocal8Bit(std::strerror(EISDIR));
    QTest::newRow("fehlt") << "fehlt" << false << QString::fromLocal8Bit(std::strerror(ENOENT));
  }
  void nurFehlendeDateiVerlaesstDieListe() {
    QFETCH(QString, art);
    QFETCH(bool, bleibt);
    QFETCH(QString, grund);
    Fensterprobe p;
    const QString pfad = p.Schreiben("X.NC5", "M30\r\n");
    QVERIFY(p.fenster().ProgrammOeffnen(true, pfad));
    p.Ausloesen("MenuSchliessen");
    if (art == "gross") {
      QFile f(pfad);
      // One byte over 64 MiB, just above the limit.
      QVERIFY(f.resize(64 * 1024 * 1024 + 1));  // sparse: no real space taken
    } else {
      QFile::remove(pfad);
      if (art == "ordner") QDir().mkpath(pfad);
    }
    p.Ausloesen("mnLastFile1");
    QCOMPARE(p.fenster().TabAnzahl(), 0);
    QCOMPARE(p.dialoge.piepser, 1);
    const QString text = p.dialoge.gezeigt.back().text;
    QVERIFY2(text.startsWith(QString::fromStdString(UIMeldung(5))), qPrintable(text));
    QVERIFY2(text.contains(grund), qPrintable(text));
    QCOMPARE(Menue(p), bleibt ? QStringList{"1: X.NC5"} : QStringList{});
  }

  void unterprogrammAusDerListeOeffnetAlsHauptprogramm() {
    Fensterprobe p;
    p.NeuesUnterprogramm("5");
    // The save dialog answers with a name without extension; the subprogram is saved as UP5.NC6.
    p.dialoge.speichern = {p.Pfad("UP5")};
    p.Ausloesen("MenuSpeichernUnter");
    QCOMPARE(Menue(p), QStringList{"1: UP5.NC6"});
    p.Ausloesen("MenuSchliessen");
    p.Ausloesen("mnLastFile1");
    // Reopened from the list, the subprogram opens as a main program.
    QVERIFY(p.Aktiv()->IstHauptprogramm);
  }

  void vollerTabsatzPieptBeiListenEintrag() {
    Fensterprobe p;
    QVERIFY(p.fenster().ProgrammOeffnen(true, p.Schreiben("A.NC5", "M30\r\n")));
    // One opened file plus nine new tabs make ten. Opening from the list then only beeps, shows no
    // message and opens no further tab.
    for (int i = 0; i < 9; ++i) p.Ausloesen("MenuNeuHpt");
    p.Ausloesen("mnLastFile1");
    QCOMPARE(p.dialoge.piepser, 1);
    QVERIFY(p.dialoge.gezeigt.empty());
    QCOMPARE(p.fenster().TabAnzahl(), 10);
  }
};

TESSARO_FENSTERTEST(EinstellungenFensterTest)
#include "EinstellungenFensterTest.moc"
