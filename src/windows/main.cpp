// tessaro5 [PROGRAMM.NC5 | UNTERPROGRAMM.NC6 ...]

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include "Anwendung.h"
#include "QtDialoge.h"
#include "Tessaro1.h"
#include "controller/UIMeldung.h"
#include "files/Einstellungen.h"
#include "splash.h"

int main(int argc, char** argv) {
  tessaro::TessaroAnwendung app(argc, argv);
  // German becomes the default locale for number and date formatting.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QTranslator qtDeutsch;
  // If Qt's own German translation is not found, Qt's built-in texts stay as they are.
  if (qtDeutsch.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtDeutsch);

  // The settings file lies in a Tessaro5 folder under the user's generic configuration location.
  const QString einstellungen =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tessaro5/" +
      tessaro::EinstellungenDateiName;
  tessaro::QtDialoge dialoge;
  tessaro::TTessaro_Main fenster(dialoge, einstellungen);
  // The dialogs get the main window as their parent only once the window exists.
  dialoge.SetzeEltern(&fenster);
  fenster.Info().exec();  // the start-up screen; its timer ends it after a second
  // Checked here and not by the window, which tests run without an installed help.
  if (fenster.HilfeStartseite().isEmpty())
    dialoge.Meldung(tessaro::Dialogart::Warnung, "Tessaro5",
                    QString::fromStdString(tessaro::UIMeldung(19)) +
                        QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                        "/../share/tessaro5/help/100.html"));
  // The main window appears only after the info screen has ended and the help warning has been
  // dismissed.
  fenster.show();
  const QStringList argumente = app.arguments();
  // Every command-line argument after the program name is opened in the given order.
  for (int i = 1; i < argumente.size(); ++i) fenster.DateiAusBefehlszeile(argumente[i]);
  return app.exec();
}
