// Context help: every window's topic and every catalogue message has a page,
// F1 opens the topic of the focus, links lead to pages, the search finds them.

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "Hilfe.h"
#include "HilfeFenster.h"
#include "PnlNullpunkte.h"
#include "Tessaro3.h"
#include "Tessaro4.h"
#include "TessaroSim.h"
#include "controller/language/FehlerKatalog.h"
#include "myObjecte.h"
#include "splash.h"

using namespace tessaro;

namespace {

// Reads the help page "<thema>.html" as UTF-8; a missing or unreadable file gives an empty string,
// which the tests treat as no page.
QString Seite(int thema) {
  QFile f(QDir(TESSARO_HILFE).filePath(QString::number(thema) + ".html"));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The title comes from the page's title element through QTextDocument, and is empty when there is
// none.
QString Titel(const QString& html) {
  QTextDocument d;
  d.setHtml(html);
  return d.metaInformation(QTextDocument::DocumentTitle);
}

// Opens a new main program, puts the text in its editor and sets the cursor to the start, so
// context help reads the first line.
void Zeile(Fensterprobe& p, const QString& text) {
  p.Ausloesen("MenuNeuHpt");
  p.Aktiv()->mySEdit()->setText(text);
  p.Aktiv()->mySEdit()->setCursorPosition(0, 0);
}

}  // namespace

class HilfeTest : public QObject {
  Q_OBJECT
 private slots:
  void jedesFensterOeffnetSeinThema_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<int>("thema");
    QTest::newRow("Hauptfenster") << "Tessaro_Main" << 102;
    QTest::newRow("neues Programm") << "SpeedBtNeu" << 104;
    QTest::newRow("Werkstück") << "FrmWk" << 113;
    QTest::newRow("Extras") << "FormExtras" << 115;
    QTest::newRow("Simulation") << "SimFstr" << 120;
    QTest::newRow("Vergleich") << "BitBtnVergleich" << 130;
    QTest::newRow("3D-Knopf") << "BtBtn3D" << 121;
    QTest::newRow("STL-Knopf") << "BtBtnStl" << 123;
    QTest::newRow("Info") << "FrmInfo" << 122;
    QTest::newRow("Nullpunkte") << "Panel_Nullpunkte" << 132;
    QTest::newRow("Nullpunkt-Raster") << "StringGrid_Nullpunkte" << 132;
  }
  void jedesFensterOeffnetSeinThema() {
    QFETCH(QString, fenster);
    QFETCH(int, thema);
    Fensterprobe p;
    // The main window is not its own child, so findChild could never return it; its own name is
    // compared first.
    QWidget* w = p.fenster().objectName() == fenster ? &p.fenster()
                                                     : p.fenster().findChild<QWidget*>(fenster);
    QVERIFY2(w, qPrintable(fenster));
    QCOMPARE(p.fenster().Hilfe().KontextThema(w), thema);
    // A separate THilfe on the same control and help folder checks that the topic's page really
    // opens.
    THilfe hilfe(p.fenster().steuerung(), TESSARO_HILFE);
    hilfe.ZeigeHilfe(thema);
    QCOMPARE(hilfe.Fenster()->Thema(), thema);
    QVERIFY(!hilfe.Fenster()->Titel().isEmpty());  // a page, not the note about a missing one
  }

  void seitenStehenFuerIhreAktiveSeite() {
    Fensterprobe p;
    auto* seiten = p.fenster().findChild<QTabWidget*>("PageControl1");
    // Without a program, the page control falls back to the main window's topic 102. Once a G2
    // line is open it stands for the active page's command: 1000 plus the G number gives 1002,
    // from the tab bar too.
    QCOMPARE(p.fenster().Hilfe().KontextThema(seiten), 102);  // no page yet
    Zeile(p, "N10 G2 X5 Y5 R5");
    QCOMPARE(p.fenster().Hilfe().KontextThema(seiten), 1002);
    QCOMPARE(p.fenster().Hilfe().KontextThema(seiten->tabBar()), 1002);
  }

  void hilfeknoepfeDerDialogeZeigenIhrThema_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("thema");
    QTest::newRow("Werkstück") << "FrmWk" << 113;
    QTest::newRow("Extras") << "FormExtras" << 115;
  }
  void hilfeknoepfeDerDialogeZeigenIhrThema() {
    QFETCH(QString, dialog);
    QFETCH(int, thema);
    Fensterprobe p;
    // The dialogs already exist as children of the main window before they are shown, so their
    // help button can be clicked directly.
    auto* knopf = p.fenster().findChild<QWidget*>(dialog)->findChild<QPushButton*>("BitBHilfe");
    QVERIFY(knopf);
    knopf->click();
    QVERIFY(p.fenster().Hilfe().Fenster());
    QCOMPARE(p.fenster().Hilfe().Fenster()->Thema(), thema);
  }

  void direkthilfeNimmtDieZeileDesEditors() {
    Fensterprobe p;
    auto* knopf = p.fenster().findChild<QToolButton*>("SpeedButton_DirektF1");
    knopf->click();
    QCOMPARE(p.fenster().Hilfe().Fenster()->Thema(), 100);  // no program open
    Zeile(p, "N10 G84 V2 ZI-10 F1.25 M3");
    knopf->click();
    QCOMPARE(p.fenster().Hilfe().Fenster()->Thema(), 1084);
    // The overview button gives topic 124, the same topic that lines without a usable G number
    // fall back to.
    p.fenster().findChild<QToolButton*>("SpeedButton_BUebersicht")->click();
    QCOMPARE(p.fenster().Hilfe().Fenster()->Thema(), 124);
  }

  void editorzeileOeffnetIhrenGBefehl_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("thema");
    QTest::newRow("G81") << "N10 G81 X10" << 1081;
    QTest::newRow("G01") << "N10 G01 X10" << 1001;
    // A line without G, a G given by a formula and a G without a number all fall back to 124.
    QTest::newRow("ohne G") << "N20 X10 Y5" << 124;
    QTest::newRow("Formel") << "N30 G=P1 X5" << 124;
    QTest::newRow("G ohne Zahl") << "N40 G X5" << 124;
  }
  void editorzeileOeffnetIhrenGBefehl() {
    QFETCH(QString, zeile);
    QFETCH(int, thema);
    Fensterprobe p;
    Zeile(p, zeile);
    QCOMPARE(p.fenster().Hilfe().KontextThema(p.Aktiv()->mySEdit()), thema);
  }

  void f1ImEditorZeigtDieHilfe() {
    Fensterprobe p;
    Zeile(p, "N10 G1 X5\nN20 G81 ZI-5\n");
    QsciScintilla* e = p.Aktiv()->mySEdit();
    p.fenster().activateWindow();
    e->setFocus();
    e->setCursorPosition(1, 3);
    QTest::keyClick(e, Qt::Key_F1);
    THilfeFenster* h = p.fenster().Hilfe().Fenster();
    QVERIFY(h && h->isVisible());
    QCOMPARE(h->Thema(), 1081);
    // A second request uses the same window.
    e->setCursorPosition(0, 0);
    QTest::keyClick(e, Qt::Key_F1);
    QCOMPARE(p.fenster().Hilfe().Fenster(), h);
    QCOMPARE(h->Thema(), 1001);
  }

  void hilfeNebenDemModalenDialog_data() {
    QTest::addColumn<bool>("schonOffen");
    QTest::newRow("erst im Dialog geöffnet") << false;
    QTest::newRow("vor dem Dialog geöffnet") << true;
  }
  void hilfeNebenDemModalenDialog() {
    QFETCH(bool, schonOffen);
    Fensterprobe p;
    // The row decides whether the help window already exists before the modal dialog opens.
    if (schonOffen) p.fenster().Hilfe().ZeigeHilfe(100);
    p.Ausloesen("MenuNeuHpt");
    // MenuVoreinstellung opens the workpiece dialog, whose topic is 113; the test waits until it
    // is active before sending F1 to it.
    p.Ausloesen("MenuVoreinstellung");
    auto* dialog = p.fenster().findChild<TFrmWk*>();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    Taste(Qt::Key_F1);
    THilfeFenster* h = p.fenster().Hilfe().Fenster();
    QVERIFY(h && h->isVisible());
    QCOMPARE(h->Thema(), 113);
    QCOMPARE(QApplication::activeModalWidget(), dialog);  // the help does not lock the dialog
    // A key typed at once lands in the help's search field ...
    QVERIFY(QTest::qWaitForWindowActive(h));
    Tippen("Leertaste");
    QCOMPARE(h->findChild<QLineEdit*>("Edit_Suche")->text(), QString("Leertaste"));
    // ... and the dialog beside it still takes a click.
    Klicken(dialog->findChild<QPushButton*>("BtbWkzEsc"));
    QVERIFY(!dialog->isVisible());
    QVERIFY(h->isVisible());
  }

  void escUndKnopfSchliessenDieHilfe_data() {
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("knopf");
    QTest::newRow("Esc im Suchfeld") << "Edit_Suche" << false;
    QTest::newRow("Esc im Text") << "Browser_Hilfe" << false;
    QTest::newRow("Esc in der Trefferliste") << "ListBox_Treffer" << false;
    QTest::newRow("Schließen") << "Edit_Suche" << true;
  }
  void escUndKnopfSchliessenDieHilfe() {
    QFETCH(QString, fokus);
    QFETCH(bool, knopf);
    Fensterprobe p;
    p.fenster().Hilfe().ZeigeHilfe(100);
    THilfeFenster* h = p.fenster().Hilfe().Fenster();
    QVERIFY(QTest::qWaitForWindowActive(h));
    // Esc is sent from each focusable part of the help window; the last row clicks the close
    // button instead.
    h->findChild<QWidget*>(fokus)->setFocus();
    if (knopf) {
      auto* schliessen = h->findChild<QPushButton*>("BitBtnSchliessen");
      QVERIFY(schliessen);
      QCOMPARE(schliessen->text(), QString("Schließen"));
      Klicken(schliessen);
    } else {
      Taste(Qt::Key_Escape);
    }
    QVERIFY(!h->isVisible());
    p.fenster().Hilfe().ZeigeHilfe(124);  // and it comes back when asked again
    QVERIFY(h->isVisible());
  }

  void jedeMeldungHatIhreSeite() {
    // Each catalogue number needs a page titled "Meldung n:" with both a Bedeutung and an Abhilfe
    // section.
    for (int n = 0; n < KatalogGroesse; ++n) {
      const QString html = Seite(HilfeThema::Meldung(n));
      QVERIFY2(!html.isEmpty(), qPrintable(QString("Meldung %1").arg(n)));
      QVERIFY2(Titel(html).startsWith(QString("Meldung %1:").arg(n)), qPrintable(Titel(html)));
      QVERIFY2(html.contains("<h3>Bedeutung</h3>") && html.contains("<h3>Abhilfe</h3>"),
               qPrintable(QString("Meldung %1").arg(n)));
    }
  }

  void jederVerweisFuehrtZuEinerSeite() {
    const QDir ordner(TESSARO_HILFE);
    const QRegularExpression verweis("href=\"([^\"]*)\"");
    const QStringList seiten = ordner.entryList({"*.html"}, QDir::Files);
    // There must be more pages than messages, as windows and commands have pages of their own.
    QVERIFY(seiten.size() > KatalogGroesse);
    for (const QString& name : seiten) {
      // The part of the file name before the first dot is read as the topic; a name that is not a
      // number gives 0.
      const QString html = Seite(name.section('.', 0, 0).toInt());
      QVERIFY2(!Titel(html).isEmpty(), qPrintable(name));
      // Every href target must exist as a file relative to the help folder.
      for (const auto& m : verweis.globalMatch(html))
        QVERIFY2(ordner.exists(m.captured(1)), qPrintable(name + " -> " + m.captured(1)));
    }
  }

  void sucheFindetUeberAlleThemen_data() {
    QTest::addColumn<QString>("suche");
    QTest::addColumn<int>("thema");
    QTest::newRow("Meldung") << "Vorschub Null" << 3103;
    QTest::newRow("Taste") << "Leertaste" << 120;
    QTest::newRow("Zyklus") << "gewindebohrer" << 1084;
  }
  void sucheFindetUeberAlleThemen() {
    QFETCH(QString, suche);
    QFETCH(int, thema);
    // The help window is built on its own, on the help folder alone, with no main window.
    THilfeFenster h(TESSARO_HILFE);
    const std::vector<int> treffer = h.Suchen(suche);
    QVERIFY(std::find(treffer.begin(), treffer.end(), thema) != treffer.end());
    // A word found on no page gives an empty hit list.
    QVERIFY(h.Suchen("Quargelbrot").empty());
  }

  void verweisOeffnetSeinThema() {
    THilfeFenster h(TESSARO_HILFE);
    // Showing 3132 first makes the switch to 1081 visible.
    QVERIFY(h.ThemaZeigen(3132));
    // Setting the source acts as following a link; the window's topic must follow the page.
    h.findChild<QTextBrowser*>("Browser_Hilfe")->setSource(QUrl("1081.html"));
    QCOMPARE(h.Thema(), 1081);
    QVERIFY(h.Titel().startsWith("G81"));
  }

  void fehlendeSeiteWirdGesagt() {
    THilfeFenster h(TESSARO_HILFE);
    // 1035 has no page: ThemaZeigen reports false but still sets the topic; showing 100 afterwards
    // must bring back a real page title.
    QVERIFY(!h.ThemaZeigen(1035));
    QCOMPARE(h.Thema(), 1035);
    QVERIFY(h.ThemaZeigen(100));
    QCOMPARE(h.Titel(), QString("Tessaro5 – Hilfe"));
  }
};

TESSARO_FENSTERTEST(HilfeTest)
#include "HilfeTest.moc"
