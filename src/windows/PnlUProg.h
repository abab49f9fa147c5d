#pragma once
// The panel that asks for the number of a new subprogram.

#include <optional>

#include "UeberEditorPanel.h"

class QEventLoop;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaro {

class TPnlUProg : public TUeberEditorPanel {
  Q_OBJECT
 public:
  explicit TPnlUProg(QTabWidget* seiten);

  // Asks for the number of the program on page `fuer` and waits, with events
  // going on, until OK with a whole number or ESC is pressed (or the page is
  // closed). The number as typed, or nothing.
  std::optional<QString> Abfragen(QWidget* fuer);
  bool Wartet() const { return schleife_ != nullptr; }
  bool WartetAuf(const QWidget* seite) const { return Wartet() && fuer_ == seite; }
  // Ends a wait as ESC does.
  void Abbrechen();

 private:
  void Toggle_UProgOKClick();

  QLabel* label_;
  QLineEdit* Ed_UProg;
  QPushButton* Toggle_UProgOK;
  QPushButton* Toggle_UProgESC;
  QEventLoop* schleife_ = nullptr;
  const QWidget* fuer_ = nullptr;
  std::optional<QString> ergebnis_;
};

}  // namespace tessaro
