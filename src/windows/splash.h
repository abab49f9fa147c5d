#pragma once
// The info window: start-up screen for one second, and later from the menu
// "Info" until the user closes it.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tessaro {

class Dialoge;

// The machine's available physical memory in whole mebibytes.
long long FreierSpeicherMiB();

class TFrmInfo : public QDialog {
  Q_OBJECT
 public:
  TFrmInfo(Dialoge& dialoge, QWidget* parent = nullptr);

  void Timer1Timer();
  void Edit1Click();

 protected:
  void showEvent(QShowEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  Dialoge& dialoge_;
  QLabel* Label5;
  QPushButton* BitBtn1;
  QLineEdit* Edit1;
  QTimer* Timer1;
};

}  // namespace tessaro
