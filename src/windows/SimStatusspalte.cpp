/*
 * Builds the simulation window's status column from labels in grid and box layouts, then fills it
 * from a Simulationsstatus on each Zeigen call. Wert pairs every value label with a prefix label
 * and hands back only the value label, which Zeigen later sets from the status strings.
 * PunktSetzen moves the two mode dots between rows of the technology grid, and visibility toggles
 * stand for spindle, coolant, tool change, compensation and M0. Anordnen switches fonts, spacing
 * and icon sizes between normal and compact. Further buttons can be hooked in below or beside the
 * view buttons, and dragging the panel moves the whole window.
 */
#include "SimStatusspalte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "SimSymbole.h"
#include "controller/simulation/Statusanzeige.h"

namespace tessaro {

namespace {

// Decodes the std::string as UTF-8, which is how fromStdString reads it.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Works on a copy of the widget's palette and sets it back, so only this widget and the children
// that inherit from it change; all other roles keep their values.
void Farbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
  QPalette p = w->palette();
  p.setColor(rolle, farbe);
  w->setPalette(p);
}

// The colours of the motion label; the window's money green when nothing moves.
QColor Bewegungsfarbe(const std::string& bewegung) {
  // The match is exact, two leading spaces and one trailing space included; any other text, an
  // empty one too, falls through to the last colour.
  if (bewegung == "  G0 ") return {154, 250, 0};
  if (bewegung == "  G1 ") return {143, 246, 255};
  if (bewegung == "  G2 ") return {255, 184, 99};
  if (bewegung == "  G3 ") return {212, 255, 127};
  return {192, 220, 192};
}

// Rows of the technology grid where the mode dots can sit: row 0 holds the tool number and d, rows
// 1 to 4 hold n, vc, vf and f, and fz takes row ZeileF + 1 = 5.
constexpr int ZeileN = 1, ZeileVc = 2, ZeileVf = 3, ZeileF = 4;

}  // namespace

TPnlSimR::TPnlSimR(QWidget* parent) : QFrame(parent) {
  setObjectName("PnlSimR");
  setFrameShape(QFrame::StyledPanel);
  auto* spalte = new QVBoxLayout(this);

  zielGruppe_ = Gruppe("GroupBox1", "  Zielpunkt", " Zielkoordinaten des \r\n aktuellen Wegbefehls ");
  auto* zg = new QGridLayout(zielGruppe_);
  // Each axis colour is stored on its label as a property, so Zeigen can put it back whenever the
  // target becomes active again after being greyed out.
  const QColor achsfarben[3] = {Qt::red, QColor(0, 150, 0), Qt::blue};
  for (int i = 0; i < 3; ++i) {
    // "XYZ"[i] picks one character as the prefix; the object names number the value labels across
    // groups: 1 to 3 here, 4 and 5 for the tool angles, 6 to 8 for the zero point, 9 to 11 for the
    // space angles.
    ziel_[i] = Wert(zg, i, 0, QString("G53tXt%1").arg(i + 1).toUtf8(), QString("XYZ"[i]));
    ziel_[i]->setProperty("achsfarbe", achsfarben[i]);
  }
  bewegung_ = new QLabel(zielGruppe_);
  bewegung_->setObjectName("TxtG0");
  bewegung_->setAutoFillBackground(true);
  bewegung_->setMinimumWidth(34);
  // The motion label spans the three axis rows in column 2, beside the prefix and value columns 0
  // and 1 that Wert fills.
  zg->addWidget(bewegung_, 0, 2, 3, 1, Qt::AlignTop);
  spalte->addWidget(zielGruppe_);

  // The title is only a start value; Zeigen replaces it with the zero point's name each time.
  nullGruppe_ = Gruppe("GroupBox2", "G53", " Lage des momentanen \r\n Werkstücknullpunktes ");
  auto* ng = new QGridLayout(nullGruppe_);
  for (int i = 0; i < 3; ++i)
    nullpunkt_[i] = Wert(ng, i, 0, QString("G53tXt%1").arg(i + 6).toUtf8(), QString("XYZ"[i]));
  spalte->addWidget(nullGruppe_);

  auto* ab = new QFrame(this);
  ab->setObjectName("Panel_AB");
  ab->setToolTip("Werkzeug-Orientierung (TA, TB)");
  auto* abg = new QGridLayout(ab);
  abg->setContentsMargins(4, 0, 4, 0);
  winkel_[0] = Wert(abg, 0, 0, "G53tXt4", "AT");
  winkel_[1] = Wert(abg, 0, 2, "G53tXt5", "BT");
  spalte->addWidget(ab);

  auto* raum = Gruppe("Panel_RaumWnkl", "Raumwinkel", "Raumwinkel der Koordinatendrehung");
  auto* rg = new QGridLayout(raum);
  for (int i = 0; i < 3; ++i)
    raum_[i] = Wert(rg, i, 0, QString("G53tXt%1").arg(i + 9).toUtf8(), QString("ABC"[i]));
  spalte->addWidget(raum);

  auto* kin = new QHBoxLayout;
  auto* kinText = new QLabel("Kinematik:", this);
  kinText->setObjectName("LabelTAB1");
  kinematik_ = new QLabel(this);
  kinematik_->setObjectName("LabelTAB");
  kin->addWidget(kinText);
  kin->addWidget(kinematik_, 1);
  spalte->addLayout(kin);

  auto* technik = Gruppe("GroupBox3", QString(), QString());
  // Column 0 of this grid stays free for the mode dots; Wert puts prefixes in column 1 and values
  // in column 2, and d goes to columns 3 and 4 of row 0.
  technik_ = new QGridLayout(technik);
  werkzeug_ = new QLabel(" T01 ", technik);
  werkzeug_->setObjectName("Label_TNr");
  technik_->addWidget(werkzeug_, 0, 1, 1, 2);
  d_ = Wert(technik_, 0, 3, "lb_DWert", "d");
  n_ = Wert(technik_, ZeileN, 1, "lb_SWert", "n");
  vc_ = Wert(technik_, ZeileVc, 1, "lb_VcWert", "vc");
  vf_ = Wert(technik_, ZeileVf, 1, "lb_FWert", "vf");
  f_ = Wert(technik_, ZeileF, 1, "lb_FWert1", "f");
  fz_ = Wert(technik_, ZeileF + 1, 1, "lb_FWert2", "fz");
  // The dots get no place in the grid here; the first Zeigen adds them through PunktSetzen.
  punktRot_ = new QLabel(technik);
  punktRot_->setObjectName("ImgPktRot");
  punktRot_->setPixmap(SymbolPunkt(Qt::red, 9));
  punktGelb_ = new QLabel(technik);
  punktGelb_->setObjectName("ImgPktGelb");
  punktGelb_->setPixmap(SymbolPunkt(Qt::yellow, 9));
  technik_->setColumnStretch(2, 1);
  spalte->addWidget(technik);

  auto* zeit = new QFrame(this);
  zeit->setObjectName("Panel_Zeit");
  zeit->setToolTip(" bisherige Bearbeitungsdauer der CNC-Maschine ");
  zeit->setFrameShape(QFrame::StyledPanel);
  auto* zl = new QHBoxLayout(zeit);
  zl->setContentsMargins(4, 1, 4, 1);
  zeitMin_ = new QLabel(zeit);
  zeitMin_->setObjectName("Label_Zeit_min");
  zeitS_ = new QLabel(zeit);
  zeitS_->setObjectName("Label_Zeit_s");
  zl->addWidget(zeitMin_, 1, Qt::AlignRight);
  zl->addWidget(zeitS_, 1, Qt::AlignRight);
  spalte->addWidget(zeit);

  auto* symbole = new QHBoxLayout;
  // The lambda captures symbole and this by reference and is only called inside the constructor; a
  // fixed size equal to the picture keeps the row from shifting when a symbol is shown or hidden.
  auto symbol = [&](const char* name, const QPixmap& bild, const QString& hinweis) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setPixmap(bild);
    l->setToolTip(hinweis);
    l->setFixedSize(bild.size());
    symbole->addWidget(l);
    return l;
  };
  m3_ = symbol("Image_M3", SymbolSpindel(true), "M3");
  m4_ = symbol("Image_M4", SymbolSpindel(false), "M4");
  m8_ = symbol("Image_M8", SymbolKuehlung(), "M8");
  wechsel_ = symbol("ImageWkzWs", SymbolWerkzeugwechsel(), "T");
  symbole->addStretch(1);
  auto korrektur = [&](const char* name, const char* seite) {
    auto* l = new QLabel(QString("WkzRadKorrektur\n%1").arg(seite), this);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    Farbe(l, QPalette::Window, QColor(255, 255, 160));
    return l;
  };
  links_ = korrektur("StaticText41", "links");
  rechts_ = korrektur("StaticText42", "rechts");
  symbole->addWidget(links_);
  symbole->addWidget(rechts_);
  spalte->addLayout(symbole);

  // The stretch pushes the view buttons and the two push buttons to the bottom of the column.
  spalte->addStretch(1);
  ansichten_ = new QFrame(this);
  ansichten_->setObjectName("Pnl_Ansicht");
  auto* reihen = new QVBoxLayout(ansichten_);
  reihen->setContentsMargins(0, 0, 0, 0);
  reihen->setSpacing(2);
  auto* al = new QHBoxLayout;
  al->setSpacing(1);
  reihen->addLayout(al);
  // Ansichtsknopf indexes ansichtKnoepfe_ by the integer value of Ansicht, so this order must
  // match the enum's values.
  const struct {
    Ansicht ansicht;
    const char *name, *hinweis;
  } knoepfe[] = {{Ansicht::Schraeg, "BitBtn2", "Ansicht von vorn, rechts und oben"},
                 {Ansicht::Unten, "BnUnterSicht", "Ansicht von hinten, links und unten"},
                 {Ansicht::Oben, "BitBtn1", "Draufsicht mit Schnittebene"},
                 {Ansicht::Vorn, "BitBtn4", "Vorderansicht mit Schnittebene"},
                 {Ansicht::Seite, "BitBtn3", "Seitenansicht von links mit Schnittebene"}};
  for (int i = 0; i < 5; ++i) {
    auto* k = new QToolButton(ansichten_);
    k->setObjectName(knoepfe[i].name);
    k->setToolTip(knoepfe[i].hinweis);
    k->setIcon(SymbolAnsicht(knoepfe[i].ansicht));
    k->setFocusPolicy(Qt::NoFocus);
    al->addWidget(k);
    ansichtKnoepfe_[i] = k;
  }
  spalte->addWidget(ansichten_);

  m0_ = new QPushButton("aufheben", this);
  m0_->setObjectName("BitBtnM0");
  m0_->setToolTip("Beendet den Maschinen-Stop.");
  m0_->setFocusPolicy(Qt::NoFocus);
  Farbe(m0_, QPalette::Button, QColor(255, 120, 120));
  zurueck_ = new QPushButton("zurück zum Editor", this);
  zurueck_->setObjectName("BitBtnzurueckEdit");
  zurueck_->setFocusPolicy(Qt::NoFocus);
  spalte->addWidget(m0_);
  spalte->addWidget(zurueck_);
  // Called last, because Anordnen reads the layout installed above and iterates the filled
  // ansichtKnoepfe_.
  Anordnen(false);
}

// The group is parented to the panel but not laid out; the caller adds it to a layout.
QGroupBox* TPnlSimR::Gruppe(const char* name, const QString& titel, const QString& hinweis) {
  auto* g = new QGroupBox(titel, this);
  g->setObjectName(name);
  g->setToolTip(hinweis);
  return g;
}

// Returns only the value label; the prefix label is owned by the grid's widget and never touched
// again. Example: Wert(g, 2, 1, ..., "vc") puts "vc" at row 2 column 1 and the returned label at
// row 2 column 2.
QLabel* TPnlSimR::Wert(QGridLayout* g, int zeile, int spalte, const char* name,
                       const QString& vorsatz) {
  auto* v = new QLabel(vorsatz, g->parentWidget());
  g->addWidget(v, zeile, spalte);
  auto* w = new QLabel(g->parentWidget());
  w->setObjectName(name);
  w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(w, zeile, spalte + 1);
  return w;
}

// A mode dot moves to the row of the value in force.
void TPnlSimR::PunktSetzen(QLabel* punkt, int zeile) {
  // indexOf gives -1 before the dot was ever added; a dot already in the wanted row is left alone,
  // otherwise it is taken out and added again at column 0 of that row. Example: G97 set gives row
  // ZeileN = 1, so a dot in row 2 moves to row 1.
  const int index = technik_->indexOf(punkt);
  if (index >= 0) {
    int z = 0, s = 0, zs = 0, ss = 0;
    technik_->getItemPosition(index, &z, &s, &zs, &ss);
    if (z == zeile) return;
    technik_->removeWidget(punkt);
  }
  technik_->addWidget(punkt, zeile, 0);
}

void TPnlSimR::Anordnen(bool kompakt) {
  // Compact mode uses 7-point type, no column spacing, no top and bottom grid margins and 20-pixel
  // view icons; normal mode uses 9, 3, 2 and 26. The panel font reaches every child without a font
  // of its own.
  QFont schrift("Arial", kompakt ? 7 : 9, QFont::Bold);
  setFont(schrift);
  // The cast relies on the constructor having installed a QVBoxLayout on the panel.
  auto* spalte = static_cast<QVBoxLayout*>(layout());
  spalte->setContentsMargins(3, 2, 3, 2);
  spalte->setSpacing(kompakt ? 0 : 3);
  // findChildren searches recursively, so this also reaches the grid layouts inside every group
  // box and frame.
  for (QGridLayout* g : findChildren<QGridLayout*>()) {
    g->setContentsMargins(4, kompakt ? 0 : 2, 4, kompakt ? 0 : 2);
    g->setVerticalSpacing(0);
  }
  for (QToolButton* k : ansichtKnoepfe_) k->setIconSize(kompakt ? QSize(20, 20) : QSize(26, 26));
}

void TPnlSimR::AnsichtenZeigen(bool sichtbar) {
  ansichten_->setVisible(sichtbar);
}

void TPnlSimR::UnterAnsichten(QWidget* w) {
  auto* spalte = static_cast<QVBoxLayout*>(layout());
  // Each widget goes directly below the views, so a widget added later stands above one added
  // earlier.
  spalte->insertWidget(spalte->indexOf(ansichten_) + 1, w);
}

void TPnlSimR::AnsichtenErgaenzen(QAbstractButton* knopf, bool eigeneZeile) {
  // Item 0 is the button row created first in the constructor; a button with its own row is added
  // below it in the vertical layout.
  auto* reihen = static_cast<QVBoxLayout*>(ansichten_->layout());
  if (eigeneZeile)
    reihen->addWidget(knopf);
  else
    static_cast<QHBoxLayout*>(reihen->itemAt(0)->layout())->addWidget(knopf);
}

QToolButton* TPnlSimR::Ansichtsknopf(Ansicht a) const {
  return ansichtKnoepfe_[static_cast<int>(a)];
}

void TPnlSimR::Zeigen(const Simulationsstatus& s) {
  // An inactive target is shown in grey; the stored axis colour returns once ZielAktiv is set
  // again.
  for (int i = 0; i < 3; ++i) {
    ziel_[i]->setText(Q(s.Ziel[i]));
    Farbe(ziel_[i], QPalette::WindowText,
          s.ZielAktiv ? ziel_[i]->property("achsfarbe").value<QColor>() : QColor(128, 128, 128));
    nullpunkt_[i]->setText(Q(s.NullpunktVersatz[i]));
    raum_[i]->setText(Q(s.Raumwinkel[i]));
  }
  bewegung_->setText(Q(s.Bewegung));
  // The colour only shows because the constructor turned on background filling for this label.
  Farbe(bewegung_, QPalette::Window, Bewegungsfarbe(s.Bewegung));
  nullGruppe_->setTitle(Q(s.NullpunktName));
  winkel_[0]->setText(Q(s.Werkzeugwinkel[0]));
  winkel_[1]->setText(Q(s.Werkzeugwinkel[1]));
  kinematik_->setText(Q(s.Kinematik));
  werkzeug_->setText(Q(s.Werkzeug));
  d_->setText(Q(s.d));
  n_->setText(Q(s.n));
  vc_->setText(Q(s.vc));
  vf_->setText(Q(s.vf));
  f_->setText(Q(s.f));
  fz_->setText(Q(s.fz));
  // The red dot marks n when G97 is set and vc otherwise; the yellow dot marks vf under G94 and f
  // otherwise.
  PunktSetzen(punktRot_, s.G97 ? ZeileN : ZeileVc);
  PunktSetzen(punktGelb_, s.G94 ? ZeileVf : ZeileF);
  zeitMin_->setText(Q(s.ZeitMin));
  zeitS_->setText(Q(s.ZeitS));
  // Any spindle value other than 3 or 4 hides both spindle symbols; likewise any Korrektur other
  // than 41 or 42 hides both compensation labels.
  m3_->setVisible(s.Spindel == 3);
  m4_->setVisible(s.Spindel == 4);
  m8_->setVisible(s.Kuehlung);
  wechsel_->setVisible(s.Werkzeugwechsel);
  links_->setVisible(s.Korrektur == 41);
  rechts_->setVisible(s.Korrektur == 42);
  m0_->setVisible(s.M0Stop);
}

void TPnlSimR::mousePressEvent(QMouseEvent* e) {
  // Stores the cursor's offset from the window's top-left corner in global coordinates;
  // mouseMoveEvent keeps that offset while the left button is held, so the window follows the
  // cursor without jumping.
  greifpunkt_ = e->globalPosition().toPoint() - window()->pos();
}

void TPnlSimR::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) window()->move(e->globalPosition().toPoint() - greifpunkt_);
}

}  // namespace tessaro
