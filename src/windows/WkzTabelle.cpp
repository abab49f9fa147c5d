/*
 * Keeps its own copy of the tool table in tabelle_, with row 0 holding the column titles and row n
 * holding tool n, shown in StringGrid2 at grid row n - 1. StringGrid1 lists the catalogue types 1
 * to WerkzeugTypAnzahl and is read-only. A typed cell arrives through itemChanged and goes through
 * WerkzeugzelleAendern. The row is then redrawn from tabelle_ and meldung carries the result. The
 * copy and delete buttons work on the marked rows. Laden must run before any edit or click,
 * because they index tabelle_.
 */
#include "WkzTabelle.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Dialoge.h"
#include "Rueckfragen.h"
#include "Zellenraster.h"
#include "controller/UIMeldung.h"
#include "controller/einrichtung/Werkzeugkatalog.h"

namespace tessaro {

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
// Columns that only the program reads: type, the two factors, column 10.
constexpr int Verborgen[] = {SpTyp, SpL1Faktor, SpD2Faktor, 10};
}  // namespace

TWkzTabelle::TWkzTabelle(Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern),
      dialoge_(dialoge),
      StringGrid1(new TZellenRaster(WerkzeugTypAnzahl, 3, this)),
      StringGrid2(new TZellenRaster(0, WerkzeugSpalten, this)) {
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setHorizontalHeaderLabels({"Nr.", "Werkzeugtyp", "Zähne"});
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Type numbers start at 1, so type t is shown in grid row t - 1.
  for (int t = 1; t <= WerkzeugTypAnzahl; ++t) {
    const Werkzeugtyp* w = WerkzeugtypNr(t);
    StringGrid1->setItem(t - 1, 0, new QTableWidgetItem(QString::number(t)));
    StringGrid1->setItem(t - 1, 1, new QTableWidgetItem(w->name));
    StringGrid1->setItem(t - 1, 2, new QTableWidgetItem(QString::number(w->zaehne)));
  }
  StringGrid1->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1->resizeColumnsToContents();
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->setFixedWidth(230);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The minimum height fits the header plus every type row at 20 px each, with 4 px to spare, so
  // no vertical scrolling is needed.
  StringGrid1->setMinimumHeight(StringGrid1->horizontalHeader()->sizeHint().height() +
                                WerkzeugTypAnzahl * 20 + 4);

  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->verticalHeader()->hide();
  StringGrid2->verticalHeader()->setDefaultSectionSize(20);
  StringGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid2->horizontalHeader()->setStretchLastSection(true);
  for (int s : Verborgen) StringGrid2->setColumnHidden(s, true);

  auto* kopieren = new QPushButton("  Typ  -->  Tabelle", this);
  kopieren->setObjectName("BitBtn1");
  kopieren->setToolTip("markierten Werkzeugtyp in die markierte Zeile der Tabelle übernehmen");
  auto* loeschen = new QPushButton("Zeile löschen", this);
  loeschen->setObjectName("BitBtn2");
  auto* links = new QVBoxLayout;
  links->addWidget(new QLabel("Werkzeugtypen:", this));
  links->addWidget(StringGrid1, 1);
  links->addWidget(kopieren);
  links->addWidget(loeschen);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(new QLabel("Werkzeugtabelle  (Zeile = Werkzeugnummer T):", this));
  rechts->addWidget(StringGrid2, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(links);
  layout->addLayout(rechts, 1);

  connect(kopieren, &QPushButton::clicked, this, &TWkzTabelle::BitBtn1Click);
  connect(loeschen, &QPushButton::clicked, this, &TWkzTabelle::BitBtn2Click);
  // The tool number is the grid row + 1. ZeileZeigen blocks the grid's signals, so only typed
  // edits reach this handler.
  connect(StringGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    StringGrid2SetEditText(i->row() + 1, i->column(), i->text());
  });
}

void TWkzTabelle::Laden(const std::vector<Werkzeugzeile>& tabelle) {
  tabelle_ = tabelle;
  // An empty table falls back to the first row of Einrichtung().Werkzeugtabelle, so titles exist
  // and the grid gets zero rows.
  if (tabelle_.empty()) tabelle_.push_back(Einrichtung().Werkzeugtabelle[0]);
  const QSignalBlocker still(StringGrid2);
  QStringList titel;
  for (const std::string& t : tabelle_[0]) titel << Q(t);
  StringGrid2->setHorizontalHeaderLabels(titel);
  // Row 0 holds the titles and is not a tool, so the grid has size - 1 rows.
  StringGrid2->setRowCount(static_cast<int>(tabelle_.size()) - 1);
  for (int n = 1; n < static_cast<int>(tabelle_.size()); ++n) ZeileZeigen(n);
  for (int s = SpDurchmesser; s < WerkzeugSpalten; ++s) StringGrid2->setColumnWidth(s, 62);
  StringGrid2->setColumnWidth(SpBezeichnung, 180);
  StringGrid2->setColumnWidth(SpNummer, 40);
}

void TWkzTabelle::ZeileZeigen(int nummer) {
  const QSignalBlocker still(StringGrid2);
  // Every cell is replaced by a new item. The number column is not editable, and the number, L1
  // and D2 columns are greyed.
  const Werkzeugzeile& z = tabelle_[static_cast<std::size_t>(nummer)];
  for (int s = 0; s < WerkzeugSpalten; ++s) {
    auto* item = new QTableWidgetItem(Q(z[static_cast<std::size_t>(s)]));
    if (s == SpNummer || s == SpL1 || s == SpD2) item->setBackground(QColor(235, 235, 235));
    if (s == SpNummer) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    StringGrid2->setItem(nummer - 1, s, item);
  }
}

void TWkzTabelle::Markieren(int nummer, int typ) {
  StringGrid2->setCurrentCell(nummer - 1, SpBezeichnung);
  StringGrid1->setCurrentCell(typ - 1, 1);
}

int TWkzTabelle::MarkierteNummer() const {
  // With no current row, currentRow() is -1, so this returns 0, which every caller rejects through
  // its check of r < 1.
  return StringGrid2->currentRow() + 1;
}

void TWkzTabelle::StringGrid2SetEditText(int nummer, int spalte, const QString& text) {
  // Row 0 (titles) and numbers beyond the table are ignored.
  if (nummer < 1 || nummer >= static_cast<int>(tabelle_.size())) return;
  Werkzeugzeile& z = tabelle_[static_cast<std::size_t>(nummer)];
  const std::string m = WerkzeugzelleAendern(z, spalte, text.toStdString());
  // An accepted edit emits an empty string, so a message left from an earlier edit can be cleared.
  emit meldung(m.empty() ? QString() : "Werkzeug " + QString::number(nummer) + ": " + Q(m));
  // The row is redrawn from tabelle_, so a rejected text is replaced by the value that is still
  // stored.
  ZeileZeigen(nummer);
}

void TWkzTabelle::Fuellen(int nummer, int typ) {
  // An unknown type only beeps. nummer is not checked here; both callers pass a row inside
  // tabelle_.
  if (!WerkzeugtypNr(typ)) {
    dialoge_.Piep();
    return;
  }
  WerkzeugtypEintragen(tabelle_[static_cast<std::size_t>(nummer)], nummer, typ);
  ZeileZeigen(nummer);
  StringGrid2->setCurrentCell(nummer - 1, SpBezeichnung);
}

// Choosing the target: the marked row if it is free (type or L1 factor empty); else, if it is the
// last row, a new row is appended and filled; else the next row if it has no type; otherwise the
// marked row is overwritten after a Ja. For example, with tools 1 to 3 all in use and row 3
// marked, tool 4 is appended.
void TWkzTabelle::BitBtn1Click() {
  const int r = MarkierteNummer();
  const int typ = StringGrid1->currentRow() + 1;
  if (r < 1 || typ < 1) {
    dialoge_.Piep();
    return;
  }
  const auto frei = [this](int n) {
    const Werkzeugzeile& z = tabelle_[static_cast<std::size_t>(n)];
    return z[SpTyp].empty() || z[SpL1Faktor].empty();
  };
  const int letzte = static_cast<int>(tabelle_.size()) - 1;
  if (frei(r)) {
    Fuellen(r, typ);
  } else if (r == letzte) {
    tabelle_.push_back({});
    // The grid gets one row per tool again, so the new tool r + 1 has grid row r.
    StringGrid2->setRowCount(r + 1);
    Fuellen(r + 1, typ);
  } else if (tabelle_[static_cast<std::size_t>(r + 1)][SpTyp].empty()) {
    Fuellen(r + 1, typ);
  } else {
    if (dialoge_.Frage(Dialogart::Warnung, Q(UIMeldung(30)),
                       Q(UIMeldung(31)) + QString::number(r) + Q(UIMeldung(24)),
                       JaNeinAbbrechen()) == Antwort::Ja)
      Fuellen(r, typ);
  }
}

void TWkzTabelle::BitBtn2Click() {
  const int r = MarkierteNummer();
  // Both the titles row and rows outside the table are excluded.
  if (r < 1 || r >= static_cast<int>(tabelle_.size())) return;
  Werkzeugzeile& z = tabelle_[static_cast<std::size_t>(r)];
  // A row without a type is treated as already empty and left alone.
  if (z[SpTyp].empty()) return;
  if (dialoge_.Frage(Dialogart::Warnung, Q(UIMeldung(30)),
                     Q(UIMeldung(31)) + Q(z[SpNummer]) + Q(UIMeldung(32)),
                     JaNeinAbbrechen()) != Antwort::Ja)
    return;
  // The stored row is reset to an empty value and redrawn.
  z = {};
  ZeileZeigen(r);
}

}  // namespace tessaro
