// The file flows of the main window: open, save, save as, close, exit.

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "AlsNutzer.h"
#include "Fensterprobe.h"
#include "controller/UIMeldung.h"
#include "files/Einrichtblock.h"
#include "files/Programmdatei.h"
#include "myObjecte.h"

using namespace tessaro;

namespace {

// Message n as a QString, for comparing against the text of shown dialogs.
QString UI(int n) {
  return QString::fromStdString(UIMeldung(n));
}
// The marker that brackets the setup block. The program lines follow the second marker.
const QByteArray Marke = DateiMarke;

// Builds file bytes from block and program lines with the same composer the program uses.
QByteArray Datei(const std::vector<std::string>& block, const std::vector<std::string>& programm) {
  return QByteArray::fromStdString(ProgrammdateiZusammensetzen(block, programm));
}

}  // namespace

class DateienTest : public QObject {
  Q_OBJECT
 private slots:
  void oeffnenUndSpeichernErhaeltDieBytes() {
    Fensterprobe p;
    const QByteArray original = Fensterprobe::Testdaten("KONTUR.NC5");
    const QString pfad = p.Schreiben("KONTUR.NC5", original);
    QVERIFY(p.fenster().ProgrammOeffnen(true, pfad));
    QCOMPARE(p.Beschriftung(0), QString("KONTUR.NC5"));
    QVERIFY(!p.Aktiv()->Veraendert());
    p.Aktiv()->mySEdit()->insertAt("N5 G0 X0\n", 1, 0);
    QVERIFY(p.Aktiv()->Veraendert());
    p.Ausloesen("MenuSpeichern");
    QVERIFY(!p.Aktiv()->Veraendert());
    QCOMPARE(p.dialoge.klaenge, QStringList{"Sounds\\BummZu.WAV"});
    QByteArray erwartet = original;
    // Searching from offset 1 skips a marker at the very start and finds the one that closes the
    // block. The inserted line goes after the first program line with CRLF, and every other byte
    // must stay the same.
    const int zweiteMarke = erwartet.indexOf(Marke, 1);
    const int ersteProgrammzeile = erwartet.indexOf("\r\n", zweiteMarke) + 2;
    const int zweiteProgrammzeile = erwartet.indexOf("\r\n", ersteProgrammzeile) + 2;
    erwartet.insert(zweiteProgrammzeile, "N5 G0 X0\r\n");
    QCOMPARE(p.Lesen("KONTUR.NC5"), erwartet);
  }

  void bytereihenfolgemarkeGehtBeimSpeichernNichtsVerloren() {
    Fensterprobe p;
    const QByteArray original = Fensterprobe::Testdaten("KONTUR.NC5");
    // A UTF-8 byte order mark is read past on opening. Saving writes the file without it, equal to
    // the original byte for byte.
    const QString pfad = p.Schreiben("BOM.NC5", "\xEF\xBB\xBF" + original);
    QVERIFY(p.fenster().ProgrammOeffnen(true, pfad));
    p.Ausloesen("MenuSpeichern");
    QCOMPARE(p.Lesen("BOM.NC5"), original);
  }

  void aeltereBloeckeWerdenImAktuellenAufbauGespeichert_data() {
    QTest::addColumn<int>("bis");        // the block of the current layout cut before this line
    QTest::addColumn<int>("kinematik");  // -1: the one in force stays
    QTest::newRow("ohne Form und Optionen") << 46 << -1;
    QTest::newRow("ohne Achsoptionen") << 52 << 4;
    QTest::newRow("ohne PAL und Kollision") << 55 << 4;
  }
  void aeltereBloeckeWerdenImAktuellenAufbauGespeichert() {
    QFETCH(int, bis);
    QFETCH(int, kinematik);
    Einrichtung e;
    e.rohteil.Mass1 = "77";
    e.kinematik.KinematikIndex = 4;
    auto block = EinrichtblockSchreiben(e);
    // Cutting at line "bis" imitates a shorter, older block, and tool table row 0 is appended
    // after the cut.
    block.resize(static_cast<std::size_t>(bis));
    const Werkzeugzeile& kopf = e.Werkzeugtabelle[0];
    block.insert(block.end(), kopf.begin(), kopf.end());
    Fensterprobe p;
    const QString pfad = p.Schreiben("ALT.NC5", Datei(block, {"N10 G0 X0", "M30"}));
    QVERIFY(p.fenster().ProgrammOeffnen(true, pfad));
    p.Ausloesen("MenuSpeichern");
    const Programmdatei gespeichert = ProgrammdateiZerlegen(p.Lesen("ALT.NC5").toStdString());
    QVERIFY(gespeichert.blockGelesen);
    Einrichtung gelesen;
    QVERIFY(EinrichtblockLesen(gespeichert.einrichtblock, gelesen));
    QCOMPARE(gelesen.rohteil.Mass1, std::string("77"));
    // When the cut drops the kinematics, the default setup's index comes back; otherwise the 4
    // that was written survives.
    QCOMPARE(gelesen.kinematik.KinematikIndex,
             kinematik < 0 ? Einrichtung().kinematik.KinematikIndex : kinematik);
    // The block carried no contour, so the one in force (4 rows) is written with it.
    QCOMPARE(gespeichert.einrichtblock.size(), std::size_t(57 + 2 + 4 * 3 + 1 + 13));
    QCOMPARE(gespeichert.programm, (std::vector<std::string>{"N10 G0 X0", "M30"}));
  }

  void speichernUnterErzwingtDieEndung_data() {
    QTest::addColumn<bool>("haupt");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("geschrieben");
    QTest::addColumn<QString>("beschriftung");
    // A main program always ends in .NC5, whether the chosen extension is replaced or missing. A
    // subprogram gets .NC6 even when .NC5 was chosen, and keeps its "# 7" label.
    QTest::newRow("TXT wird NC5") << true << "TEIL.TXT"
                                  << "TEIL.NC5"
                                  << "TEIL.NC5";
    QTest::newRow("ohne Endung") << true << "TEIL"
                                 << "TEIL.NC5"
                                 << "TEIL.NC5";
    QTest::newRow("Unterprogramm") << false << "UP.NC5"
                                   << "UP.NC6"
                                   << "# 7";
  }
  void speichernUnterErzwingtDieEndung() {
    QFETCH(bool, haupt);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, geschrieben);
    QFETCH(QString, beschriftung);
    Fensterprobe p;
    if (haupt)
      p.Ausloesen("MenuNeuHpt");
    else
      p.NeuesUnterprogramm("7");
    p.Aktiv()->mySEdit()->setText("N10 G0 X0\nM30");
    p.dialoge.speichern = {p.Pfad(gewaehlt)};
    p.Ausloesen("MenuSpeichernUnter");
    QVERIFY(QFileInfo::exists(p.Pfad(geschrieben)));
    // The chosen name is only created when it equals the name written.
    QVERIFY(!QFileInfo::exists(p.Pfad(gewaehlt)) || gewaehlt == geschrieben);
    QCOMPARE(p.Beschriftung(0), beschriftung);
    const Programmdatei d = ProgrammdateiZerlegen(p.Lesen(geschrieben).toStdString());
    QCOMPARE(d.programm, (std::vector<std::string>{"N10 G0 X0", "M30"}));
    // A subprogram's block holds only its number.
    if (!haupt) QCOMPARE(d.einrichtblock, std::vector<std::string>{"7"});
    // The saved path goes to the front of the recent file list.
    QCOMPARE(QString::fromStdString(p.fenster().einstellungen().lFile[0]), p.Pfad(geschrieben));
  }

  void kleingeschriebeneEndungBleibt() {
    Fensterprobe p;
    QVERIFY(p.fenster().ProgrammOeffnen(true, p.Schreiben("klein.nc5", "M30\r\n")));
    p.Aktiv()->mySEdit()->setText("N10 G0 X0\nM30");
    p.Ausloesen("MenuSpeichern");
    // The lower-case extension is kept, and no second file such as klein.NC5 appears in the
    // folder.
    QCOMPARE(QDir(p.Pfad(".")).entryList(QDir::Files), QStringList{"klein.nc5"});
    QCOMPARE(ProgrammdateiZerlegen(p.Lesen("klein.nc5").toStdString()).programm,
             (std::vector<std::string>{"N10 G0 X0", "M30"}));
    QCOMPARE(p.Beschriftung(0), QString("klein.nc5"));
  }

  void speichernUnterFragtVorDemUeberschreiben_data() {
    // Queued answers are used in order, one per overwrite question.
    QTest::addColumn<QList<int>>("antworten");  // Antwort values in order
    QTest::addColumn<bool>("ueberschrieben");
    QTest::addColumn<QStringList>("klaenge");
    QTest::addColumn<int>("dateidialoge");
    QTest::newRow("Ja") << QList<int>{int(Antwort::Ja)} << true << QStringList{"Sounds\\BummZu.WAV"}
                        << 1;
    QTest::newRow("Nein") << QList<int>{int(Antwort::Nein)} << false
                          << QStringList{"Sounds\\Hupe1.wav"} << 1;
    // Abbrechen reopens the file dialog. With no second path queued it is cancelled, so there are
    // two dialogs, the click sound and the old file kept. Closing the question also reopens the
    // dialog, and Ja on the second pick writes the file.
    QTest::newRow("abbrechen, dann Dialog abgebrochen")
        << QList<int>{int(Antwort::Abbrechen)} << false << QStringList{"Sounds\\Klick.WAV"} << 2;
    QTest::newRow("geschlossen, dann Ja") << QList<int>{int(Antwort::Geschlossen), int(Antwort::Ja)}
                                          << true << QStringList{"Sounds\\BummZu.WAV"} << 2;
  }
  void speichernUnterFragtVorDemUeberschreiben() {
    QFETCH(QList<int>, antworten);
    QFETCH(bool, ueberschrieben);
    QFETCH(QStringList, klaenge);
    QFETCH(int, dateidialoge);
    Fensterprobe p;
    const QString ziel = p.Schreiben("DA.NC5", "alt");
    p.Ausloesen("MenuNeuHpt");
    p.Aktiv()->mySEdit()->setText("M30");
    for (int a : antworten) p.dialoge.antworten.push_back(Antwort(a));
    p.dialoge.speichern = {ziel};
    // Rows with two answers need a second path for the reopened file dialog.
    if (antworten.size() > 1) p.dialoge.speichern.push_back(ziel);
    p.Ausloesen("MenuSpeichernUnter");
    QCOMPARE(p.Lesen("DA.NC5") != "alt", ueberschrieben);
    QCOMPARE(p.dialoge.klaenge, klaenge);
    QCOMPARE(p.dialoge.dateidialoge, dateidialoge);
    // The first dialog shown is the overwrite question, which has the path between messages 23 and
    // 24 and these three buttons in order.
    const auto& frage = p.dialoge.gezeigt.front();
    QCOMPARE(frage.titel, UI(22));
    QCOMPARE(frage.text, UI(23) + ziel + UI(24));
    QCOMPARE(frage.knoepfe, (QStringList{"Ja", "Nein", "abbrechen"}));
  }

  void jedesHauptprogrammBehaeltBeimSpeichernSeineEinrichtung_data() {
    QTest::addColumn<QString>("befehl");
    QTest::newRow("Speichern") << "MenuSpeichern";
    QTest::newRow("Speichern unter") << "MenuSpeichernUnter";
  }
  void jedesHauptprogrammBehaeltBeimSpeichernSeineEinrichtung() {
    QFETCH(QString, befehl);
    Einrichtung a;
    a.rohteil.Mass1 = "77";
    Fensterprobe p;
    QVERIFY(p.fenster().ProgrammOeffnen(
        true, p.Schreiben("A.NC5", Datei(EinrichtblockSchreiben(a), {"M30"}))));
    QVERIFY(p.fenster().ProgrammOeffnen(
        true, p.Schreiben("B.NC5", Datei(EinrichtblockSchreiben(Einrichtung()), {"M30"}))));
    // B was opened last, but A is made active, so the save must take A's setup (Mass1 77) and not
    // that of the most recently opened program.
    p.fenster().TabZeigen(0);
    p.dialoge.speichern = {p.Pfad("A2.NC5")};
    p.Ausloesen(befehl.toUtf8().constData());
    const QString ziel = befehl == "MenuSpeichern" ? "A.NC5" : "A2.NC5";
    const Programmdatei d = ProgrammdateiZerlegen(p.Lesen(ziel).toStdString());
    QCOMPARE(d.einrichtblock.at(0), std::string("77"));
  }

  void speichernInNichtBeschreibbarenOrdnerBehaeltDenTab() {
    Fensterprobe p;
    const QString pfad = p.Schreiben("A.NC5", Fensterprobe::Testdaten("KONTUR.NC5"));
    QVERIFY(p.fenster().ProgrammOeffnen(true, pfad));
    p.Aktiv()->mySEdit()->append("\nN999");
    // A path through missing folders makes the write fail. Message 13 is shown, the tab keeps its
    // name and stays modified, and A.NC5 is untouched.
    p.dialoge.speichern = {p.Pfad("gibt/es/nicht/B.NC5")};
    p.Ausloesen("MenuSpeichernUnter");
    QCOMPARE(p.dialoge.gezeigt.back().text, UI(13));
    QCOMPARE(p.Aktiv()->DateiName, QString("A.NC5"));
    QVERIFY(p.Aktiv()->Veraendert());
    QCOMPARE(p.Lesen("A.NC5"), Fensterprobe::Testdaten("KONTUR.NC5"));
  }

  void schreibgeschuetzteDateiWirdNichtUeberschrieben() {
    Fensterprobe p;
    const QByteArray original = Fensterprobe::Testdaten("KONTUR.NC5");
    const QString pfad = p.Schreiben("A.NC5", original);
    // The folder stays writable but the file is read-only, so only the file refuses the write. The
    // save and its checks run inside AlsNutzer, and an empty result skips the test.
    NutzerGehoert(p.Pfad(".").toStdString(), 0755);
    NutzerGehoert(pfad.toStdString(), 0444);
    QVERIFY(p.fenster().ProgrammOeffnen(true, pfad));
    p.Aktiv()->mySEdit()->append("\nN999");
    const std::optional<bool> ok = AlsNutzer([&] {
      p.Ausloesen("MenuSpeichern");
      return p.dialoge.gezeigt.size() == 1 && p.dialoge.gezeigt[0].text == UI(13) &&
             p.Aktiv()->Veraendert() && p.dialoge.klaenge.isEmpty();
    });
    if (!ok) QSKIP("Rechte lassen sich nicht abgeben");
    QVERIFY(*ok);
    QCOMPARE(p.Lesen("A.NC5"), original);
  }

  void volleFestplatteLaesstDieAlteDateiStehen() {
    Fensterprobe p;
    const QByteArray original = Fensterprobe::Testdaten("KONTUR.NC5");
    const QString pfad = p.Schreiben("A.NC5", original);
    QVERIFY(p.fenster().ProgrammOeffnen(true, pfad));
    p.Aktiv()->mySEdit()->append("\nN999");
    {
      // The full-disk condition holds only for the save inside this block.
      const PlatteVoll voll(64);
      p.Ausloesen("MenuSpeichern");
    }
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(p.dialoge.gezeigt[0].text, UI(13));
    QVERIFY(p.Aktiv()->Veraendert());
    QCOMPARE(p.Lesen("A.NC5"), original);
    // Hidden files matching *A.NC5* are listed too, so a leftover temporary copy would show; only
    // A.NC5 may be there.
    QCOMPARE(QDir(p.Pfad(".")).entryList({"*A.NC5*"}, QDir::Files | QDir::Hidden),
             QStringList{"A.NC5"});
  }

  void unterprogrammOhneNummerWirdNichtGespeichert_data() {
    QTest::addColumn<QString>("befehl");
    QTest::newRow("Speichern") << "MenuSpeichern";
    QTest::newRow("Speichern unter") << "MenuSpeichernUnter";
  }
  void unterprogrammOhneNummerWirdNichtGespeichert() {
    QFETCH(QString, befehl);
    Fensterprobe p;
    p.dialoge.speichern = {p.Pfad("UP.NC6")};
    int piepser = -1;
    // MenuNeuU waits for a number, so the save is started from a queued call while the panel is
    // open. It must beep once, open no file dialog and write nothing. Entering 7 and clicking OK
    // then ends the panel.
    QTimer::singleShot(0, &p.fenster(), [&] {
      p.Ausloesen(befehl.toUtf8().constData());
      piepser = p.dialoge.piepser;
      p.fenster().findChild<QLineEdit*>("Ed_UProg")->setText("7");
      p.fenster().findChild<QPushButton*>("Toggle_UProgOK")->click();
    });
    p.Ausloesen("MenuNeuU");
    QCOMPARE(piepser, 1);
    QCOMPARE(p.dialoge.dateidialoge, 0);
    QVERIFY(!QFileInfo::exists(p.Pfad("UP.NC6")));
    QCOMPARE(p.Beschriftung(0), QString("# 7"));
    p.Ausloesen(befehl.toUtf8().constData());  // with its number it saves
    QCOMPARE(ProgrammdateiZerlegen(p.Lesen("UP.NC6").toStdString()).einrichtblock,
             std::vector<std::string>{"7"});
  }

  void schliessenFragtNurBeiAenderungen_data() {
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<int>("tabsDanach");
    // An unmodified tab closes without a question even though an answer is queued. "Ja! Weg damit"
    // closes a modified tab, while Nein and abbrechen keep it.
    QTest::newRow("unverändert") << false << int(Antwort::Geschlossen) << 0;
    QTest::newRow("Ja! Weg damit") << true << int(Antwort::Ja) << 0;
    QTest::newRow("Nein") << true << int(Antwort::Nein) << 1;
    QTest::newRow("abbrechen") << true << int(Antwort::Abbrechen) << 1;
  }
  void schliessenFragtNurBeiAenderungen() {
    QFETCH(bool, geaendert);
    QFETCH(int, antwort);
    QFETCH(int, tabsDanach);
    Fensterprobe p;
    p.Ausloesen("MenuNeuHpt");
    if (geaendert) p.Aktiv()->mySEdit()->setText("M30");
    p.dialoge.antworten = {Antwort(antwort)};
    p.Ausloesen("MenuSchliessen");
    QCOMPARE(p.fenster().TabAnzahl(), tabsDanach);
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(geaendert ? 1 : 0));
    if (geaendert) {
      QCOMPARE(p.dialoge.gezeigt[0].titel, UI(8));
      QCOMPARE(p.dialoge.gezeigt[0].text, UI(12));
      QCOMPARE(p.dialoge.gezeigt[0].knoepfe, (QStringList{"Nein", "Ja! Weg damit", "abbrechen"}));
    }
  }

  void beendenFragtJeGeaendertemProgramm_data() {
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<bool>("gespeichert");
    // Two modified programs are open, EINS.NC5 first. Abbrechen stops the questions and the window
    // stays open, while Ja saves EINS, so the file ends with N999.
    QTest::newRow("Nein, Nein") << QList<int>{int(Antwort::Nein), int(Antwort::Nein)} << true << 2
                                << false;
    QTest::newRow("abbrechen fragt nicht weiter")
        << QList<int>{int(Antwort::Abbrechen), int(Antwort::Nein)} << false << 1 << false;
    QTest::newRow("Ja speichert, Nein")
        << QList<int>{int(Antwort::Ja), int(Antwort::Nein)} << true << 2 << true;
  }
  void beendenFragtJeGeaendertemProgramm() {
    QFETCH(QList<int>, antworten);
    QFETCH(bool, geschlossen);
    QFETCH(int, fragen);
    QFETCH(bool, gespeichert);
    Fensterprobe p;
    const QString pfad = p.Schreiben("EINS.NC5", Fensterprobe::Testdaten("KONTUR.NC5"));
    QVERIFY(p.fenster().ProgrammOeffnen(true, pfad));
    p.Aktiv()->mySEdit()->append("\nN999");
    p.Ausloesen("MenuNeuHpt");
    p.Aktiv()->mySEdit()->setText("M30");
    for (int a : antworten) p.dialoge.antworten.push_back(Antwort(a));
    QCOMPARE(p.Schliessen(), geschlossen);
    QCOMPARE(int(p.dialoge.gezeigt.size()), fragen);
    // The first question names EINS.NC5 between messages 16 and 17.
    QCOMPARE(p.dialoge.gezeigt[0].text, UI(16) + "EINS.NC5" + UI(17));
    // One DingDong sound plays per question, with the name matched exactly as written, including
    // its spaces.
    QCOMPARE(p.dialoge.klaenge.count("Sounds\\ DingDong1.wav "), fragen);
    QCOMPARE(p.Lesen("EINS.NC5").endsWith("N999\r\n"), gespeichert);
    QVERIFY(QFileInfo::exists(p.Einstellungsdatei()));  // written whatever the answers
  }

  void schlechteDateienOeffnenOhneAbsturz_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("blockzeilen");  // after opening; -1: not checked
    // Each 28-byte line repeated 100000 times gives a file of about 2.8 MB.
    auto gross = QByteArray("N10 G1 X10 Y20 ; Kommentar\r\n").repeated(100000);
    // The explicit length of 10 keeps the embedded zero bytes, which gives 2 lines and no block.
    QTest::newRow("binär") << QByteArray("\x00\xff\xfe\r\n\x89PNG\x00", 10) << 2 << 0;
    // A block with no closing marker yields no program lines, and its 2 lines stay as block lines.
    QTest::newRow("abgeschnittener Block") << Marke + "\r\n120\r\n100\r\n" << 0 << 2;
    // A closed but too short block is replaced by a default block of full length, and M30 becomes
    // the single program line.
    QTest::newRow("kaputter Block") << Marke + "\r\n1\r\n2\r\n" + Marke + "\r\nM30\r\n"
                                    << 1 << int(EinrichtblockSchreiben(Einrichtung()).size());
    QTest::newRow("100000 Zeilen") << gross << 100000 << 0;
    QTest::newRow("leer") << QByteArray() << 0 << 0;
  }
  void schlechteDateienOeffnenOhneAbsturz() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, zeilen);
    QFETCH(int, blockzeilen);
    Fensterprobe p;
    QVERIFY(p.fenster().ProgrammOeffnen(true, p.Schreiben("X.NC5", bytes)));
    QCOMPARE(p.Aktiv()->ZeilenAnzahl(), zeilen);
    QCOMPARE(int(p.Aktiv()->myMemo.size()), blockzeilen);
    // Opening never marks the tab modified, even when the block was replaced.
    QVERIFY(!p.Aktiv()->Veraendert());
  }

  void nichtOeffnenbaresWirdAbgewiesen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("fehlt") << "FEHLT.NC5" << UI(5);
    // A folder with a file's name is refused with message 5, the same as a missing file. A file
    // already open gets its own text.
    QTest::newRow("Ordner") << "ORDNER.NC5" << UI(5);
    QTest::newRow("schon offen") << "OFFEN.NC5"
                                 << "Datei war bereits geöffnet!! (vorher schließen)";
  }
  void nichtOeffnenbaresWirdAbgewiesen() {
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    Fensterprobe p;
    QDir().mkpath(p.Pfad("ORDNER.NC5"));
    QVERIFY(p.fenster().ProgrammOeffnen(true, p.Schreiben("OFFEN.NC5", "M30\r\n")));
    // Each refusal beeps once and leaves only OFFEN.NC5 open.
    QVERIFY(!p.fenster().ProgrammOeffnen(true, p.Pfad(name)));
    QCOMPARE(p.fenster().TabAnzahl(), 1);
    QCOMPARE(p.dialoge.piepser, 1);
    QVERIFY(p.dialoge.gezeigt.back().text.startsWith(meldung));
  }

  void befehlszeileOeffnetNachEndung() {
    Fensterprobe p;
    // The extension decides the kind. NC5 opens a main program, and lower-case nc6 opens a
    // subprogram whose number 12 comes from its block.
    p.fenster().DateiAusBefehlszeile(
        p.Schreiben("TEIL.NC5", Fensterprobe::Testdaten("KONTUR.NC5")));
    p.fenster().DateiAusBefehlszeile(p.Schreiben("UP.nc6", Datei({"12"}, {"G1 X1", "M17"})));
    QCOMPARE(p.fenster().TabAnzahl(), 2);
    QVERIFY(p.Tab(0)->IstHauptprogramm);
    QVERIFY(!p.Tab(1)->IstHauptprogramm);
    QCOMPARE(p.Tab(1)->UPNummer, QString("12"));
    QCOMPARE(p.Beschriftung(1), QString("# 12"));
  }
};

TESSARO_FENSTERTEST(DateienTest)
#include "DateienTest.moc"
