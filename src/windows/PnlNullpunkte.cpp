/*
 * Shows the zero-point cells in a grid over the editor and hands them back on OK. The cells form a
 * flat array of rows of Spalten entries: row 0 holds the column headings and column 0 of each row
 * its name. Rows 1 to 4, columns 1 to 7, are the editable values, which the grid shows one row up
 * and one column left. Zeigen loads the cells and clears the change flag, and any edit in the grid
 * sets it. OK hides the panel and emits uebernommen so the receiver can read Inhalt(); ESC or the
 * Esc key asks before discarding edits.
 */
#include "PnlNullpunkte.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Hilfe.h"
#include "Rueckfragen.h"
#include "Zellenraster.h"

namespace tessaro {

namespace {
// The shape of the cell array, including the name column and the heading row.
constexpr int Spalten = 8, Zeilen = 5;
const char* const Hinweis =
    "Tabelle der unter G54 bis G57 aufrufbaren\r\nWerkstück-Nullpunkte.\r\n\r\nDie Winkel A, B und "
    "C "
    "sind NICHT die jew.\r\nMaschinen-Drehachsen, sondern sie beziehen\r\nsich auf die "
    "feststehenden "
    "Raumachsen.\r\n   (Diese sind unabhängig von der Kinematik\r\n    der jeweiligen Maschine.)";
}  // namespace

TPnlNullpunkte::TPnlNullpunkte(QTabWidget* seiten, Dialoge& dialoge)
    : TUeberEditorPanel(seiten),
      dialoge_(dialoge),
      StringGrid_Nullpunkte(new TZellenRaster(Zeilen - 1, Spalten - 1, this)) {
  setObjectName("Panel_Nullpunkte");
  HilfeAnbinden(this, HilfeThema::Nullpunkte);
  // The hint text uses "\r\n" line breaks, which the tooltip is given as "\n".
  setToolTip(QString(Hinweis).replace("\r\n", "\n"));
  auto* titel = new QLabel("An der Maschine abzuspeichernde Nullpunkte ", this);
  QFont fett = titel->font();
  fett.setBold(true);
  titel->setFont(fett);
  auto* taste = new QLabel("Tab u. F2-Taste ", this);
  auto* winkel = new QLabel("Raum- bzw. Achswinkel *", this);
  winkel->setToolTip(
      "* A, B und C sind Winkel um die feststehenden Raumachsen,\n"
      "  solange G170 nicht verwendet wird, und Achswinkel, sobald G170 verwendet wird.");
  StringGrid_Nullpunkte->setObjectName("StringGrid_Nullpunkte");
  StringGrid_Nullpunkte->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Index Spalten - 2 = 6 is the grid's last column; it keeps its own width of 160 while the
  // others share the rest.
  StringGrid_Nullpunkte->horizontalHeader()->setSectionResizeMode(Spalten - 2,
                                                                  QHeaderView::Interactive);
  StringGrid_Nullpunkte->horizontalHeader()->resizeSection(Spalten - 2, 160);
  // The height fits the header, four rows of 26 pixels and 6 pixels of frame, so all rows are
  // visible without scrolling.
  StringGrid_Nullpunkte->setFixedHeight(
      StringGrid_Nullpunkte->horizontalHeader()->sizeHint().height() + 4 * 26 + 6);
  StringGrid_Nullpunkte->verticalHeader()->setDefaultSectionSize(26);
  auto* ok = new QPushButton("    OK ", this);
  ok->setObjectName("BitBtn_Nullpunkte");
  ok->setToolTip(" Werte übernehmen  ");
  auto* esc = new QPushButton("ESC", this);
  esc->setObjectName("BitBtnNullESC");
  esc->setToolTip("Änderungen verwerfen ");

  auto* kopf = new QHBoxLayout;
  kopf->addWidget(titel);
  kopf->addStretch();
  kopf->addWidget(winkel);
  kopf->addSpacing(20);
  kopf->addWidget(taste);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(esc);
  knoepfe->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addWidget(StringGrid_Nullpunkte);
  layout->addLayout(knoepfe);

  connect(ok, &QPushButton::clicked, this, &TPnlNullpunkte::BitBtn_NullpunkteClick);
  connect(esc, &QPushButton::clicked, this, &TPnlNullpunkte::BitBtnNullESCClick);
  // Every edit counts as a change; Zeigen blocks the grid's signals so loading does not.
  connect(StringGrid_Nullpunkte, &QTableWidget::itemChanged, this, [this] { veraendert_ = true; });
}

void TPnlNullpunkte::Zeigen(const Zellen& zellen) {
  geladen_ = zellen;
  QTableWidget* g = StringGrid_Nullpunkte;
  const QSignalBlocker still(g);
  // The cell for row z and column s lies at z * 8 + s. Row 2, column 3 is index 19 and is shown in
  // grid cell (1, 2).
  for (int s = 1; s < Spalten; ++s)
    g->setHorizontalHeaderItem(s - 1, new QTableWidgetItem(QString::fromStdString(zellen[s])));
  for (int z = 1; z < Zeilen; ++z) {
    g->setVerticalHeaderItem(z - 1,
                             new QTableWidgetItem(QString::fromStdString(zellen[z * Spalten])));
    for (int s = 1; s < Spalten; ++s)
      g->setItem(z - 1, s - 1,
                 new QTableWidgetItem(QString::fromStdString(zellen[z * Spalten + s])));
  }
  show();
  g->setCurrentCell(0, 0);
  g->setFocus();
  // Cleared after loading so the panel starts without changes.
  veraendert_ = false;
}

TPnlNullpunkte::Zellen TPnlNullpunkte::Inhalt() const {
  // Starting from the loaded cells brings the headings and row names back unchanged, and any grid
  // cell without an item keeps its loaded text.
  Zellen z = geladen_;
  for (int r = 1; r < Zeilen; ++r)
    for (int s = 1; s < Spalten; ++s)
      if (const QTableWidgetItem* i = StringGrid_Nullpunkte->item(r - 1, s - 1))
        z[r * Spalten + s] = i->text().toStdString();
  return z;
}

void TPnlNullpunkte::BitBtn_NullpunkteClick() {
  // The panel is already hidden when uebernommen is emitted, and the flag is cleared only
  // afterwards, so receivers can still read Veraendert().
  hide();
  emit uebernommen();
  veraendert_ = false;
}

void TPnlNullpunkte::BitBtnNullESCClick() {
  // With edits, the panel closes only when AenderungenIgnorieren agrees; otherwise it stays open
  // with the edits kept. Without edits it closes at once.
  if (veraendert_ && !AenderungenIgnorieren(dialoge_)) return;
  veraendert_ = false;
  hide();
}

// Esc in the grid (and on the buttons) acts as the ESC button.
void TPnlNullpunkte::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape)
    BitBtnNullESCClick();
  else
    TUeberEditorPanel::keyPressEvent(ereignis);
}

}  // namespace tessaro
