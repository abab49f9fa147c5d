/*
 * Sets the application and organization names, and wraps Qt's event delivery so that an exception
 * thrown while any receiver handles an event is caught and shown in a critical message box naming
 * the receiver's class. The failed event then counts as unhandled.
 */
#include "Anwendung.h"

#include <QMessageBox>
#include <exception>

namespace tessaro {

TessaroAnwendung::TessaroAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Tessaro5");
  setOrganizationName("Tessaro5");
}

namespace {

QString Ausnahmetext(const QString& klasse, const QString& fehler) {
  return "In der Klasse " + klasse + " ist folgender Fehler aufgetregen:\n\n" + fehler +
         "\n\nBitte melde diese Fehler einschließlich der Umstände,\n"
         "mit der NC-Datei und den Schritten, die dazu führten,\n"
         "an die Betreuung der Tessaro5-Installation deiner Schule.";
}

}  // namespace

bool TessaroAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, applicationName(),
                          Ausnahmetext(empfaenger->metaObject()->className(), e.what()));
  } catch (...) {
    QMessageBox::critical(
        nullptr, applicationName(),
        Ausnahmetext(empfaenger->metaObject()->className(), "unbekannter Fehler"));
  }
  // Reached only after an exception. False tells Qt the event was not handled, and the event loop
  // goes on.
  return false;
}

}  // namespace tessaro
