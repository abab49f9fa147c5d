/*
 * Edits the outer contour as a table whose row 0 holds the column titles and whose later rows hold
 * the points, each as number, height and diameter text. Oeffnen seeds the table with the limits.
 * Zeigen mirrors the table into the grid with signals blocked, and the grid's itemChanged writes
 * each edit back one row down in tabelle_. The buttons insert and delete points. The check runs
 * AussenkonturPruefen and, when it passes, fills the preview. OK emits uebernommen only after the
 * check passes.
 */
#include "Aussenkontur.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Dialoge.h"
#include "Zellenraster.h"
#include "controller/einrichtung/Eingabefelder.h"

namespace tessaro {

// The checked contour, mirrored on both sides of the axis, with the bore.
class TKonturvorschau : public QWidget {
 public:
  explicit TKonturvorschau(QWidget* eltern) : QWidget(eltern) {
    setObjectName("PaintBox1");
    setMinimumSize(200, 240);
  }
  // Rows from 1 on become points with x = diameter (column 2) and y = height (column 1); a cell
  // that does not read as a number counts as 0.
  void Zeigen(const TPnlAussenkontur::Tabelle& t, const Konturgrenzen& g) {
    punkte_.clear();
    for (std::size_t z = 1; z < t.size(); ++z)
      punkte_.emplace_back(FeldZahl(t[z][2]).value_or(0), FeldZahl(t[z][1]).value_or(0));
    grenzen_ = g;
    update();
  }
  void Leeren() {
    punkte_.clear();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(190, 190, 190));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Nothing is drawn before a successful check, or with limits that would give a zero or
    // negative scale.
    if (punkte_.empty() || grenzen_.durchmesser <= 0 || grenzen_.hoehe <= 0) return;
    p.setRenderHint(QPainter::Antialiasing);
    // One scale in units per pixel serves both axes, taken from the tighter fit. For example,
    // diameter 100 in a 202-pixel width gives 0.5 and height 300 in a 242-pixel height gives 1.25,
    // so 1.25 is used and the shape keeps its proportions.
    const double mass =
        std::max(grenzen_.durchmesser / (width() - 2), grenzen_.hoehe / (height() - 2));
    const double mitte = width() / 2.0, boden = height() - 1.0;
    QPolygonF rechts, links;
    for (const QPointF& q : punkte_) {
      // Each point lies half its diameter from the axis. Screen y grows downward, so height is
      // counted up from the bottom edge.
      rechts << QPointF(mitte + q.x() / 2 / mass, boden - q.y() / mass);
      links << QPointF(mitte - q.x() / 2 / mass, boden - q.y() / mass);
    }
    QPolygonF umriss = rechts;
    // The right side runs top to bottom, then the left side runs bottom to top, so the polygon
    // goes round the section without crossing itself.
    for (auto i = links.rbegin(); i != links.rend(); ++i) umriss << *i;
    p.setPen(QPen(QColor(40, 60, 120), 2));
    p.setBrush(QColor(170, 190, 215));
    p.drawPolygon(umriss);
    const double b = grenzen_.bohrung / 2 / mass;
    p.setPen(QPen(QColor(40, 60, 120), 1, Qt::DashLine));
    p.setBrush(Qt::white);
    // The bore is a white band of the bore diameter over the full height, laid on top of the
    // filled contour.
    p.drawRect(QRectF(mitte - b, boden - grenzen_.hoehe / mass, 2 * b, grenzen_.hoehe / mass));
    p.setPen(QPen(QColor(40, 60, 120), 2));  // the contour stays visible over a wide bore
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(umriss);
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashDotLine));
    p.drawLine(QPointF(mitte, 0), QPointF(mitte, height()));
  }

 private:
  std::vector<QPointF> punkte_;  // diameter, height
  Konturgrenzen grenzen_;
};

TPnlAussenkontur::TPnlAussenkontur(Dialoge& dialoge, QWidget* eltern)
    : QFrame(eltern),
      dialoge_(dialoge),
      StringGrid(new TZellenRaster(0, 3, this)),
      Lbl_maxHoehe(new QLabel(this)),
      Lbl_maxDurchm(new QLabel(this)),
      vorschau_(new TKonturvorschau(this)) {
  setObjectName("Panel_Aussenkontur");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  StringGrid->setObjectName("StringGrid");
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->horizontalHeader()->setStretchLastSection(true);
  StringGrid->setColumnWidth(0, 40);
  Lbl_maxHoehe->setObjectName("Lbl_maxHoehe");
  Lbl_maxDurchm->setObjectName("Lbl_maxDurchm");
  auto* titel = new QLabel("Außenkontur des Zylinders  (Punkte von oben nach unten)", this);
  QFont fett = titel->font();
  fett.setBold(true);
  titel->setFont(fett);

  // Makes a named push button whose click calls the given member function of this panel.
  auto knopf = [this](const char* name, const QString& text, void (TPnlAussenkontur::*f)()) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(name);
    connect(k, &QPushButton::clicked, this, f);
    return k;
  };
  auto* grenzen = new QGridLayout;
  grenzen->addWidget(new QLabel("max. Höhe:", this), 0, 0);
  grenzen->addWidget(Lbl_maxHoehe, 0, 1);
  grenzen->addWidget(new QLabel("max. Durchmesser:", this), 1, 0);
  grenzen->addWidget(Lbl_maxDurchm, 1, 1);
  auto* punkte = new QHBoxLayout;
  punkte->addWidget(knopf("Bt_neuPkt", "Punkt einfügen", &TPnlAussenkontur::Bt_neuPktClick));
  punkte->addWidget(knopf("Bt_loeschPkt", "Pkt. Löschen", &TPnlAussenkontur::Bt_loeschPktClick));
  auto* testen = new QPushButton("Punkte überprüfen", this);
  testen->setObjectName("Bt_testen");
  // Bt_testenClick returns bool, so it cannot go through the knopf helper, which takes void member
  // functions; a lambda connects it instead.
  connect(testen, &QPushButton::clicked, this, [this] { Bt_testenClick(); });
  auto* links = new QVBoxLayout;
  links->addWidget(titel);
  links->addLayout(grenzen);
  links->addWidget(StringGrid, 1);
  links->addLayout(punkte);
  links->addWidget(testen);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(knopf("Button1", "Abbruch", &TPnlAussenkontur::Button1Click));
  knoepfe->addWidget(knopf("Bt_AussenOK", "OK    übernehmen", &TPnlAussenkontur::Bt_AussenOKClick));
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(vorschau_, 1);
  rechts->addLayout(knoepfe);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(links, 1);
  layout->addLayout(rechts, 1);

  // Grid row r shows table row r+1, because table row 0 holds the titles. An edit whose row lies
  // past the table's end is ignored.
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (i->row() + 1 < static_cast<int>(tabelle_.size()))
      tabelle_[static_cast<std::size_t>(i->row() + 1)][static_cast<std::size_t>(i->column())] =
          i->text().toStdString();
  });
  // The panel stays hidden until Oeffnen.
  hide();
}

// Afterwards the table has at least a title row and two points. The top point's height is set to
// the full height limit and the last point's height to 0, whatever the passed table held there.
void TPnlAussenkontur::Oeffnen(const Tabelle& tabelle, const Konturgrenzen& grenzen) {
  tabelle_ = tabelle;
  if (tabelle_.empty()) tabelle_.push_back({});
  while (tabelle_.size() < 3) tabelle_.push_back({});
  tabelle_[0][1] = "Höhe";
  tabelle_[0][2] = "Durchmesser";
  tabelle_[1][1] = Zahltext(grenzen.hoehe);
  tabelle_.back()[1] = "0";
  grenzen_ = grenzen;
  Lbl_maxHoehe->setText(QString::fromStdString(Zahltext(grenzen.hoehe)));
  Lbl_maxDurchm->setText(QString::fromStdString(Zahltext(grenzen.durchmesser)));
  vorschau_->Leeren();
  Zeigen();
  // The panel covers the whole parent and lies over the dialog beneath it.
  setGeometry(parentWidget()->rect());
  show();
  raise();
  // The first value to give is the diameter at the top.
  StringGrid->setCurrentCell(0, 2);
  StringGrid->setFocus();
}

void TPnlAussenkontur::Zeigen() {
  // Blocks itemChanged while the grid is rebuilt, so filling the grid does not write back into
  // tabelle_.
  const QSignalBlocker still(StringGrid);
  StringGrid->setHorizontalHeaderLabels({QString::fromStdString(tabelle_[0][0]),
                                         QString::fromStdString(tabelle_[0][1]),
                                         QString::fromStdString(tabelle_[0][2])});
  StringGrid->setRowCount(static_cast<int>(tabelle_.size()) - 1);
  for (std::size_t z = 1; z < tabelle_.size(); ++z) {
    // Column 0 is renumbered from the row index on every show, so the numbers follow inserts and
    // deletes; the grid does not let the person edit it.
    tabelle_[z][0] = std::to_string(z);
    for (int s = 0; s < 3; ++s) {
      auto* i =
          new QTableWidgetItem(QString::fromStdString(tabelle_[z][static_cast<std::size_t>(s)]));
      if (s == 0) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
      StringGrid->setItem(static_cast<int>(z) - 1, s, i);
    }
  }
}

void TPnlAussenkontur::Markieren(int zeile) {
  StringGrid->setCurrentCell(zeile - 1, 1);
}

void TPnlAussenkontur::SetzeZelle(int zeile, int spalte, const QString& text) {
  if (QTableWidgetItem* i = StringGrid->item(zeile - 1, spalte)) i->setText(text);
}

void TPnlAussenkontur::Bt_neuPktClick() {
  // The current grid row as a table row, at least 1; the new empty point goes just below it. For
  // example, with grid row 0 (the top point) selected, or with none selected, z is 1 and the new
  // point becomes table row 2.
  const int z = std::max(StringGrid->currentRow() + 1, 1);
  tabelle_.insert(tabelle_.begin() + z + 1, std::array<std::string, 3>{});
  Zeigen();
  Markieren(z + 1);
  // The numbers typed next belong to the new point, not to the buttons.
  StringGrid->setFocus();
  StringGrid->edit(StringGrid->currentIndex());
}

void TPnlAussenkontur::Bt_loeschPktClick() {
  const int z = StringGrid->currentRow() + 1;
  // The top and bottom points stay: at least two points.
  if (z < 1 || tabelle_.size() <= 3) {
    dialoge_.Piep();
    return;
  }
  // Grid row r is table row r+1, so z indexes the table directly. For example, in a table holding
  // a title and 3 points, with grid row 1 selected, table row 2 is removed.
  tabelle_.erase(tabelle_.begin() + z);
  Zeigen();
  // The mark stays on the row that moved up, or on the last point when the deleted row was the
  // last.
  Markieren(std::min(z, static_cast<int>(tabelle_.size()) - 1));
}

bool TPnlAussenkontur::Bt_testenClick() {
  const Konturbefund b = AussenkonturPruefen(tabelle_, grenzen_);
  Zeigen();
  if (!b.meldung.empty()) {
    // The report names a table row and a column; the grid row is one less.
    StringGrid->setCurrentCell(b.zeile - 1, b.spalte);
    dialoge_.Meldung(Dialogart::Fehler, window()->windowTitle(), QString::fromStdString(b.meldung));
    return false;
  }
  dialoge_.Klang("Sounds\\bbppp.WAV");
  vorschau_->Zeigen(tabelle_, grenzen_);
  // A bore that is too wide still gets its preview, but the check counts as failed.
  if (b.bohrungZuGross) {
    dialoge_.Meldung(Dialogart::Warnung, window()->windowTitle(), "Innendurchmesser ist zu groß!");
    return false;
  }
  return true;
}

void TPnlAussenkontur::Bt_AussenOKClick() {
  // A contour that fails its check never reaches the blank.
  if (!Bt_testenClick()) return;
  hide();
  emit uebernommen();
}

void TPnlAussenkontur::Button1Click() {
  // Cancel only hides the panel; tabelle_ keeps the edits until the next Oeffnen replaces it.
  hide();
}

}  // namespace tessaro
