#pragma once
// The outer-contour editor of a tube blank, shown over the workpiece dialog:
// the corner points from the top (full height) to the bottom (height 0),
// their check and a preview of the contour with the bore.

#include <QFrame>
#include <array>
#include <string>
#include <vector>

#include "controller/einrichtung/Rohteilformen.h"

class QLabel;
class QTableWidget;

namespace tessaro {

class Dialoge;
class TKonturvorschau;

class TPnlAussenkontur : public QFrame {
  Q_OBJECT
 public:
  using Tabelle = std::vector<std::array<std::string, 3>>;

  TPnlAussenkontur(Dialoge& dialoge, QWidget* eltern);

  // Shows the rows (title row first) for a tube with these limits.
  void Oeffnen(const Tabelle& tabelle, const Konturgrenzen& grenzen);
  const Tabelle& Inhalt() const { return tabelle_; }
  // Marks point `zeile` (1 = top) as the person would.
  void Markieren(int zeile);
  void SetzeZelle(int zeile, int spalte, const QString& text);

  void Bt_neuPktClick();
  void Bt_loeschPktClick();
  // True when the points passed; the preview then shows them.
  bool Bt_testenClick();
  void Bt_AussenOKClick();
  void Button1Click();

 signals:
  // The editor's OK: the checked points are in Inhalt().
  void uebernommen();

 private:
  void Zeigen();

  Dialoge& dialoge_;
  QTableWidget* StringGrid;
  QLabel* Lbl_maxHoehe;
  QLabel* Lbl_maxDurchm;
  TKonturvorschau* vorschau_;
  Tabelle tabelle_;
  Konturgrenzen grenzen_;
};

}  // namespace tessaro
