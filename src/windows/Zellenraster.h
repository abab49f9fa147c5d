#pragma once
// TZellenRaster: the grid of the dialogs' tables (zero points, tool table,
// tool types, outer contour). A key typed while a cell is current edits that
// cell and no other: the grid never looks for a cell by its text, never
// delays an edit to wait for a double click (the keys typed meanwhile would go
// astray), and opens no editor by itself that would take the next key.

#include <QTableWidget>

namespace tessaro {

class TZellenRaster : public QTableWidget {
 public:
  TZellenRaster(int zeilen, int spalten, QWidget* eltern);

  void keyboardSearch(const QString&) override {}
};

}  // namespace tessaro
