#pragma once
// The application object: whatever exception escapes an event handler is shown
// in one message box instead of ending the program.

#include <QApplication>

namespace tessaro {

class TessaroAnwendung : public QApplication {
 public:
  TessaroAnwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

}  // namespace tessaro
