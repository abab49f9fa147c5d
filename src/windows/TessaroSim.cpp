/*
 * Builds the simulation window from the picture, the right and bottom panels, the comparison, two
 * caption labels, the end signs and three hidden section scroll bars, and wires the buttons to the
 * run driver in st_.simulation. Placement comes from layout_: GroesseWaehlen takes it from the
 * size choice and the screen, resizeEvent from the window's size while no run is going, and
 * Anordnen places every child from it and rescales the speed slider. LaufBeginnen fixes the
 * window's size for a run and LaufBeendet lifts that again. Status arrives through Anzeigen; state
 * changes are drawn at once, the rest when AnzeigeNachholen is called.
 */
#include "TessaroSim.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include "Hilfe.h"
#include "Sim3D.h"
#include "SimBild.h"
#include "SimLeiste.h"
#include "SimSchieber.h"
#include "SimStatusspalte.h"
#include "SimSymbole.h"
#include "SimVergleich.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {
// Set again in Anordnen and LaufBeendet, because the fixed size of a run replaces both bounds.
constexpr int MinBreite = 500, MinHoehe = 460, MaxBreite = 1900, MaxHoehe = 1070;
constexpr QColor Fensterfarbe(170, 228, 255);  // 16769962 as the form stores it

QString Tastenhinweis() {
  return "      s,  +   : schneller\n       l,   -   : langsamer\n      m       : maximal\n"
         "       o       : optimal\nLeertaste: ANHALTEN/WEITER\n      ESC   : Abbrechen";
}

// Without focus, key presses stay with the window; the sign is sized to its text and stays hidden
// until a run ends.
QPushButton* Endschild(QWidget* eltern, const char* name, const QString& text,
                       const char* farben) {
  auto* k = new QPushButton(text, eltern);
  k->setObjectName(name);
  k->setFocusPolicy(Qt::NoFocus);
  k->setFlat(true);
  k->setStyleSheet(QString("QPushButton { %1; font: bold 20pt 'Arial'; border: 2px solid black;"
                           " padding: 4px; }")
                       .arg(farben));
  k->adjustSize();
  k->hide();
  return k;
}
}  // namespace

TSimFstr::TSimFstr(Steuerung& st, Dialoge& dialoge, QWidget* parent)
    : QWidget(parent, Qt::Window), st_(st), dialoge_(dialoge) {
  setObjectName("SimFstr");
  HilfeAnbinden(this, HilfeThema::Simulation);
  setWindowTitle(" Tessaro5 - Simulation ");
  // CustomizeWindowHint with only a title hint leaves the title bar without minimise, maximise and
  // close buttons.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setToolTip(Tastenhinweis());
  setFont(QFont("Arial", 9, QFont::Bold));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Fensterfarbe);
  setPalette(p);

  bild_ = new TSimBild(st_.bilder, this);
  rechts_ = new TPnlSimR(this);
  unten_ = new TPnlSimU(this);
  vergleich_ = new TSimVergleich(st_, dialoge, *this);
  rechts_->UnterAnsichten(vergleich_->Knopf());
  auto textfeld = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet("color: rgb(255, 255, 160);");
    return l;
  };
  hinweis_ = textfeld("Label1");
  zyklus_ = textfeld("Label2");
  kollision_ = new QLabel(this);
  kollision_->setObjectName("Image_KolliBlitz");
  kollision_->setPixmap(SymbolKollision());
  kollision_->adjustSize();
  kollision_->hide();
  abbruch_ = Endschild(this, "StaticText_Abbruch", "     Abbruch !!     ",
                       "background: rgb(255, 0, 0); color: white");
  fertig_ = Endschild(this, "StaticText_SimFertig", "      f e r t i g   !!     ",
                      "background: rgb(0, 255, 0); color: black");
  // Bar i serves the section of view i, in the order top, front, side; the object names follow
  // that order.
  const char* namen[3] = {"ScrollBar2", "ScrollBar3", "ScrollBar1"};
  for (int i = 0; i < 3; ++i) {
    schnitte_[i] = new QScrollBar(Qt::Vertical, this);
    schnitte_[i]->setObjectName(namen[i]);
    schnitte_[i]->setFocusPolicy(Qt::NoFocus);
    schnitte_[i]->hide();
  }
  DreiDEinrichten();
  Verbinden();
  rechts_->AnsichtenZeigen(false);
  resize(layout_.breite, layout_.hoehe);
  Anordnen();
}

void TSimFstr::Verbinden() {
  Simulationslauf& lauf = st_.simulation;
  connect(unten_->halt(), &QPushButton::clicked, this, [&lauf] { lauf.BitBtn_HaltClick(); });
  connect(unten_->weiter(), &QPushButton::clicked, this, [&lauf] { lauf.BitBtn_weiterClick(); });
  connect(unten_->einzelSatz(), &QPushButton::clicked, this,
          [&lauf] { lauf.BitBtnEinzelSClick(); });
  connect(unten_->einzelsatz(), &QRadioButton::toggled, this,
          [&lauf](bool an) { lauf.EinzelsatzWaehlen(an); });
  connect(rechts_->m0(), &QPushButton::clicked, this, [&lauf] { lauf.BitBtnM0Click(); });
  // The Zurück button and both end signs lead back to the editor through one handler.
  for (QPushButton* k : {rechts_->zurueck(), abbruch_, fertig_})
    connect(k, &QPushButton::clicked, this, [&lauf] { lauf.BitBtnzurueckEditClick(); });
  for (Ansicht a : {Ansicht::Schraeg, Ansicht::Unten, Ansicht::Oben, Ansicht::Vorn, Ansicht::Seite})
    connect(rechts_->Ansichtsknopf(a), &QToolButton::clicked, this, [this, a] { AnsichtZeigen(a); });
  const Ansicht schnittAnsichten[3] = {Ansicht::Oben, Ansicht::Vorn, Ansicht::Seite};
  for (int i = 0; i < 3; ++i) {
    const Ansicht a = schnittAnsichten[i];
    connect(schnitte_[i], &QScrollBar::valueChanged, this,
            [this, a](int p) { SchnittGeaendert(a, p); });
  }
  // The slider reports through a plain callback, so every move goes through SchieberAuf.
  unten_->geschwindigkeit()->verschieben = [this](int p) { SchieberAuf(p); };
}

void TSimFstr::GroesseWaehlen(Fenstergroesse groesse) {
  // Falls back from the window's screen to the primary screen, then to 1920 by 1080.
  const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
  const QSize s = schirm ? schirm->size() : QSize(1920, 1080);
  const Fensterlayout l = LayoutFuer(groesse, s.width(), s.height());
  resize(l.breite, l.hoehe);
  if (groesse == Fenstergroesse::XXL) move(1, 1);
  layout_ = l;
  Anordnen();
}

void TSimFstr::resizeEvent(QResizeEvent*) {
  // During a run the size is fixed, so layout_ is not replaced mid-run.
  if (laeuft_) return;
  layout_ = LayoutAusMass(width(), height());
  Anordnen();
}

void TSimFstr::Anordnen() {
  const Fensterlayout& l = layout_;
  setMinimumSize(MinBreite, MinHoehe);
  setMaximumSize(MaxBreite, MaxHoehe);
  // The picture takes what the side and bottom panels leave: breite 1000 with rechtsBreite 250
  // gives a picture 750 wide.
  const int links = l.breite - l.rechtsBreite, oben = l.hoehe - l.untenHoehe;
  bild_->setGeometry(0, 0, links, oben);
  if (dreiD_) dreiD_->setGeometry(bild_->geometry());
  rechts_->setGeometry(links, 0, l.rechtsBreite, l.hoehe);
  rechts_->Anordnen(l.kompakt);
  unten_->setGeometry(0, oben, links, l.untenHoehe);
  unten_->Anordnen(l.kompakt);
  hinweis_->setGeometry(8, 6, links - 16, 18);
  zyklus_->setGeometry(8, 24, links - 16, 18);
  vergleich_->Zeile()->setGeometry(8, 44, links - 48, 36);
  for (QPushButton* k : {abbruch_, fertig_})
    k->move((links - k->width()) / 2, oben - k->height() - 12);  // below the part, not over it
  // With a range of 300 the slider first stands at 101; later, position 150 of 300 becomes 100
  // when the range shrinks to 200, capped at the range. A previous range of 0 keeps the position.
  const int vorher = st_.tempo.SchieberBereich;
  const int bereich = unten_->geschwindigkeit()->Bereich();
  st_.tempo.SchieberBereich = bereich;
  // Before the slider is first moved it stands where the driver's starting speed
  // lies; a panel of another width keeps it at the same share of its way.
  if (schieber_ < 0)
    schieber_ = bereich / 3 + 1;
  else if (vorher > 0)
    schieber_ = std::min(schieber_ * bereich / vorher, bereich);
  unten_->geschwindigkeit()->Zeigen(schieber_);
}

void TSimFstr::SchieberAuf(int position) {
  Tempo& t = st_.tempo;
  t.TempoAusSchieber(position);
  // The position is read back from the driver, which may have clamped it.
  schieber_ = t.Schieberposition;
  unten_->geschwindigkeit()->Zeigen(schieber_);
}

void TSimFstr::LaufBeginnen() {
  laeuft_ = true;
  vergleich_->Verlassen();
  for (QScrollBar* s : schnitte_) s->hide();
  if (dreiD_) dreiD_->hide();
  rechts_->AnsichtenZeigen(false);
  show();
  raise();
  activateWindow();
  // Freezes the current size until LaufBeendet resets the bounds.
  setFixedSize(size());
  unten_->geschwindigkeit()->setFocus();
}

void TSimFstr::LaufBeendet() {
  laeuft_ = false;
  setMinimumSize(MinBreite, MinHoehe);
  setMaximumSize(MaxBreite, MaxHoehe);
}

void TSimFstr::Verbergen() {
  vergleich_->Verlassen();
  fertig_->hide();
  hide();
}

// Closing only hides the window; it stays alive for the next run.
void TSimFstr::closeEvent(QCloseEvent* e) {
  e->ignore();
  hide();
}

void TSimFstr::Anzeigen(const Simulationsstatus& s) {
  // True only when the end state, pause, M0 stop or single-step flag differs from the status
  // shown.
  const bool zustand = s.Ende != status_.Ende || s.Pausiert != status_.Pausiert ||
                       s.M0Stop != status_.M0Stop || s.Einzelsatz != status_.Einzelsatz;
  status_ = s;
  // Set on every report and cleared by StatusZeigen, so AnzeigeNachholen draws only when something
  // is pending.
  statusFaellig_ = true;
  if (zustand) StatusZeigen();
}

void TSimFstr::AnzeigeNachholen() {
  if (statusFaellig_) StatusZeigen();
}

void TSimFstr::StatusZeigen() {
  statusFaellig_ = false;
  const Simulationsstatus& s = status_;
  rechts_->Zeigen(s);
  unten_->Zeigen(s);
  hinweis_->setText(QString::fromStdString(s.KinematikHinweis));
  zyklus_->setText(QString::fromStdString(s.Zyklus));
  const bool ende = s.Ende != Simulationsende::Laeuft;
  rechts_->AnsichtenZeigen(ende);
  vergleich_->Knopf()->setVisible(s.Ende == Simulationsende::Fertig);
  abbruch_->setVisible(s.Ende == Simulationsende::Abbruch);
  // The finished sign also needs the driver's Beendet flag, whereas the comparison button needs
  // only the end state.
  fertig_->setVisible(s.Ende == Simulationsende::Fertig && st_.simulation.Beendet);
  kollision_->setVisible(s.Ende == Simulationsende::Abbruch && s.Kollidiert);
  // isVisibleTo checks the label's own flag, so the icon is placed even while the window is
  // hidden.
  if (kollision_->isVisibleTo(this)) {
    // Centres the icon on the collision point: point (400, 300) with a 32 by 32 icon puts its
    // corner at (384, 284).
    kollision_->move(s.KollisionsPunkt[0] - kollision_->width() / 2,
                     s.KollisionsPunkt[1] - kollision_->height() / 2);
    kollision_->raise();
  }
}

void TSimFstr::Neuzeichnen() {
  bild_->update();
}

}  // namespace tessaro
