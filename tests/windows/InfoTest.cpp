// The info window: the build's version, free memory, the timer of the
// start-up showing, the licence, the link field and the ways to close it.

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "controller/UIMeldung.h"
#include "splash.h"

using namespace tessaro;

class InfoTest : public QObject {
  Q_OBJECT

  static TFrmInfo& Info(Fensterprobe& p) { return p.fenster().Info(); }
  template <class T>
  static T* Teil(Fensterprobe& p, const char* name) {
    return Info(p).findChild<T*>(name);
  }

 private slots:
  void zeigtVersionUndFreienSpeicher() {
    Fensterprobe p;
    p.Ausloesen("MenuInfo");
    QVERIFY(Info(p).isVisible());
    QVERIFY(!Info(p).isModal());
    QCOMPARE(Info(p).windowTitle(), QString("Tessaro5     Info"));
    QCOMPARE(Info(p).size(), QSize(398, 362));
    QVERIFY2(Teil<QLabel>(p, "Label1")->text().startsWith("Version " TESSARO_PROJEKTVERSION " "),
             qPrintable(Teil<QLabel>(p, "Label1")->text()));
    bool zahl = false;
    const long long mib = Teil<QLabel>(p, "Label5")->text().toLongLong(&zahl);
    QVERIFY(zahl && mib > 0);
    // Free memory moves while the test runs; a tenth of it is plenty of room.
    QVERIFY(std::llabs(mib - FreierSpeicherMiB()) <= FreierSpeicherMiB() / 10);
    QCOMPARE(Teil<QLabel>(p, "Label4")->text(), QString("MByte  free RAM"));
    // Whoever installs it from the package learns there under which terms it may be passed on.
    QVERIFY(Teil<QFrame>(p, "Panel1")->findChild<QLabel*>()->text().contains("GNU GPL, Version 3"));
    QCOMPARE(Info(p).focusWidget(), Teil<QPushButton>(p, "BitBtn1"));
  }

  void nurDasErsteZeigenEndetVonSelbst() {
    Fensterprobe p;
    QTimer* timer = Teil<QTimer>(p, "Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    Info(p).show();
    Info(p).Timer1Timer();  // the first tick
    QVERIFY(!Info(p).isVisible());
    QVERIFY(!timer->isActive());
    p.Ausloesen("MenuInfo");  // long after start-up
    QVERIFY(Info(p).isVisible());
    QVERIFY(!timer->isActive());
  }

  void schliesstMitKnopfEnterUndEsc_data() {
    QTest::addColumn<QString>("wo");
    QTest::addColumn<int>("taste");
    QTest::newRow("Knopf") << "BitBtn1" << 0;
    QTest::newRow("Enter") << "BitBtn1" << int(Qt::Key_Return);
    QTest::newRow("Esc") << "BitBtn1" << int(Qt::Key_Escape);
    QTest::newRow("Enter im Feld") << "Edit1" << int(Qt::Key_Return);
    QTest::newRow("Esc im Feld") << "Edit1" << int(Qt::Key_Escape);
  }
  void schliesstMitKnopfEnterUndEsc() {
    QFETCH(QString, wo);
    QFETCH(int, taste);
    Fensterprobe p;
    p.Ausloesen("MenuInfo");
    QWidget* w = Info(p).findChild<QWidget*>(wo);
    if (taste == 0)
      static_cast<QPushButton*>(w)->click();
    else
      QTest::keyClick(w, Qt::Key(taste));
    QVERIFY(!Info(p).isVisible());
  }

  // No path of this machine (such as the build folder's help page): the field
  // shows the project's own address, and without one it is not there.
  void zweiteAdresseNenntKeinenPfad() {
    Fensterprobe p;
    p.Ausloesen("MenuInfo");
    QLineEdit* edit = Teil<QLineEdit>(p, "Edit1");
    QCOMPARE(edit->text(), QString::fromStdString(UIMeldung(39)));
    QCOMPARE(edit->isVisible(), !edit->text().isEmpty());
  }

  void klickAufDieAdresseKopiertSie() {
    Fensterprobe p;
    p.Ausloesen("MenuInfo");
    QLineEdit* edit = Teil<QLineEdit>(p, "Edit1");
    edit->setText("https://example.org/tessaro5");  // whatever address the field holds
    QVERIFY(edit->isReadOnly());
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), edit->text());
    QCOMPARE(p.dialoge.gezeigt.size(), std::size_t(1));
    QCOMPARE(p.dialoge.gezeigt[0].text, edit->text() + "\n\n in den Zwischenspeicher kopiert.");
  }
};

TESSARO_FENSTERTEST(InfoTest)
#include "InfoTest.moc"
