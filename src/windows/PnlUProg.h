#pragma once
// The panel that asks for the number of a new subprogram.

#include <QFrame>
#include <optional>

class QEventLoop;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaro {

class TPnlUProg : public QFrame {
  Q_OBJECT
 public:
  explicit TPnlUProg(QWidget* parent);

  // Waits, with events going on, until OK with a whole number or ESC is pressed.
  // The number as typed, or nothing after ESC.
  std::optional<QString> Abfragen();
  bool Wartet() const { return schleife_ != nullptr; }
  // Ends a wait as ESC does.
  void Abbrechen();

 private:
  void Toggle_UProgOKClick();

  QLabel* label_;
  QLineEdit* Ed_UProg;
  QPushButton* Toggle_UProgOK;
  QPushButton* Toggle_UProgESC;
  QEventLoop* schleife_ = nullptr;
  std::optional<QString> ergebnis_;
};

}  // namespace tessaro
