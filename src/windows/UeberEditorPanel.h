#pragma once
// A panel shown over the editor pages, just below their tabs, across their
// whole width; the editor stays where it is underneath.

#include <QFrame>

class QTabWidget;

namespace tessaro {

class TUeberEditorPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TUeberEditorPanel(QTabWidget* seiten);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

 private:
  void Anpassen();

  QTabWidget* seiten_;
};

}  // namespace tessaro
