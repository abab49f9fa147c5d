// Sounds and help are found where the program is installed and in the build tree.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "Datenordner.h"
#include "Fensterprobe.h"

using namespace tessaro;

class DatenordnerTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row names folders to create below a temporary root and the folder expected back, relative
  // to that root. An empty expectation means nothing is found. When both the build-tree and the
  // installed folder exist, the installed one under usr/share/tessaro5 wins. Folders with another
  // name never count.
  void findetDenOrdnerInstalliertUndImBaubaum_data() {
    QTest::addColumn<QStringList>("ordner");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("installiert") << QStringList{"usr/bin", "usr/share/tessaro5/Sounds"}
                                 << "usr/share/tessaro5/Sounds";
    QTest::newRow("Baubaum") << QStringList{"usr/bin/Sounds"} << "usr/bin/Sounds";
    QTest::newRow("installiert vor Baubaum")
        << QStringList{"usr/bin/Sounds", "usr/share/tessaro5/Sounds"} << "usr/share/tessaro5/Sounds";
    QTest::newRow("anderer Name") << QStringList{"usr/bin/help", "usr/share/tessaro5/help"} << "";
    QTest::newRow("nirgends") << QStringList{"usr/bin"} << "";
  }
  void findetDenOrdnerInstalliertUndImBaubaum() {
    QFETCH(QStringList, ordner);
    QFETCH(QString, erwartet);
    QTemporaryDir wurzel;
    for (const QString& o : ordner) QVERIFY(QDir(wurzel.path()).mkpath(o));
    // The search starts from root/usr/bin as the program's own folder and asks for the folder
    // named Sounds.
    const QString gefunden = DatenOrdner(wurzel.path() + "/usr/bin", "Sounds");
    // An empty expectation is compared with a null QString; otherwise with the absolute path of
    // the expected folder under the root.
    QCOMPARE(gefunden, erwartet.isEmpty() ? QString() : QDir(wurzel.filePath(erwartet)).absolutePath());
  }
};

TESSARO_FENSTERTEST(DatenordnerTest)
#include "DatenordnerTest.moc"
