#include "Zellenraster.h"

namespace tessaro {

TZellenRaster::TZellenRaster(int zeilen, int spalten, QWidget* eltern)
    : QTableWidget(zeilen, spalten, eltern) {
  // Typing replaces the cell's text, F2 and a double click edit it in place.
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
}

}  // namespace tessaro
