#pragma once
// The tool part of the workpiece dialog: the read-only catalogue of tool types
// and the tool table (row = tool number) with copying a type into a row and
// deleting a row. Edits go through the catalogue's row logic; a cell that is
// not accepted shows its message and keeps its old text.

#include <QWidget>
#include <vector>

#include "controller/Einrichtung.h"

class QTableWidget;

namespace tessaro {

class Dialoge;

class TWkzTabelle : public QWidget {
  Q_OBJECT
 public:
  TWkzTabelle(Dialoge& dialoge, QWidget* eltern);

  void Laden(const std::vector<Werkzeugzeile>& tabelle);
  const std::vector<Werkzeugzeile>& Tabelle() const { return tabelle_; }

  // Marks tool row `nummer` and catalogue type `typ` as the person would.
  void Markieren(int nummer, int typ);
  void BitBtn1Click();  // copy the marked type into the marked row
  void BitBtn2Click();  // delete the marked row
  // A typed cell of tool `nummer`, as the grid's editor delivers it.
  void StringGrid2SetEditText(int nummer, int spalte, const QString& text);

 signals:
  void meldung(const QString& text);

 private:
  void Fuellen(int nummer, int typ);
  void ZeileZeigen(int nummer);
  int MarkierteNummer() const;

  Dialoge& dialoge_;
  QTableWidget* StringGrid1;            // catalogue
  QTableWidget* StringGrid2;            // tool table, grid row = tool number - 1
  std::vector<Werkzeugzeile> tabelle_;  // row 0: titles
};

}  // namespace tessaro
