#pragma once
// The zero-point table over the editor: the cells of G54 to G57 as they would
// be stored at the machine, edited in a grid until OK or ESC.

#include <array>
#include <string>

#include "UeberEditorPanel.h"
#include "controller/Einrichtung.h"

class QTableWidget;

namespace tessaro {

class Dialoge;

class TPnlNullpunkte : public TUeberEditorPanel {
  Q_OBJECT
 public:
  using Zellen = std::array<std::string, NullpunktZellenAnzahl>;

  TPnlNullpunkte(QTabWidget* seiten, Dialoge& dialoge);

  // Shows the cells, focuses the grid and forgets earlier edits.
  void Zeigen(const Zellen& zellen);
  Zellen Inhalt() const;
  bool Veraendert() const { return veraendert_; }

  void BitBtn_NullpunkteClick();
  void BitBtnNullESCClick();

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 signals:
  // OK was pressed; the cells are in Inhalt().
  void uebernommen();

 private:
  Dialoge& dialoge_;
  QTableWidget* StringGrid_Nullpunkte;
  Zellen geladen_{};  // the header row and the row names stay as loaded
  bool veraendert_ = false;
};

}  // namespace tessaro
