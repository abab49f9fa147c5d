/*
 * Places the parts of the simulation window's bottom bar by hand, in a normal or a compact set of
 * sizes, and mirrors the run's status in them. Anordnen picks the size set and fonts and redoes
 * the geometry. resizeEvent puts the line panel on top and, below it from left to right, the speed
 * panel, halt and weiter in one shared place, the two mode buttons stacked, and the single-block
 * button. Zeigen sets the line text, the yellow marker, which of halt and weiter shows, the
 * checked mode and the single-block button.
 */
#include "SimLeiste.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "SimSchieber.h"
#include "controller/simulation/Statusanzeige.h"

namespace tessaro {

namespace {
// Sizes of the bar's parts in the normal and the compact arrangement.
struct Masse {
  // Heights and widths in pixels and the font size in points; the line font is one point larger.
  int zeileHoehe, geschwBreite, knopfBreite, knopfHoehe, auswahlBreite, einzelBreite, schrift;
};
// The compact bar must fit beside the narrow column of the smallest window.
constexpr Masse Normal{26, 300, 80, 34, 100, 110, 9};
constexpr Masse Kompakt{20, 132, 54, 28, 80, 54, 7};
constexpr int Rand = 4;
}  // namespace

TPnlSimU::TPnlSimU(QWidget* parent) : QFrame(parent) {
  setObjectName("PnlSimU");
  setFrameShape(QFrame::StyledPanel);
  zeilenPanel_ = new QFrame(this);
  zeilenPanel_->setObjectName("Panel_Zeile");
  zeilenPanel_->setFrameShape(QFrame::StyledPanel);
  zeilenPanel_->setAutoFillBackground(true);
  zeile_ = new QLabel(zeilenPanel_);
  zeile_->setObjectName("Label_Zeile");
  zeile_->setTextFormat(Qt::PlainText);
  geschw_ = new TPnlSimGeschw(this);
  auto knopf = [this](const char* name, const QString& text) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(name);
    // The buttons take no keyboard focus when clicked.
    k->setFocusPolicy(Qt::NoFocus);
    return k;
  };
  halt_ = knopf("BitBtn_Halt", "an&halten");
  weiter_ = knopf("BitBtn_weiter", "&weiter");
  // weiter and the single-block button start hidden, and Zeigen shows them as the status asks.
  weiter_->hide();
  einzelS_ = knopf("BitBtnEinzelS", "&Satz");
  einzelS_->setToolTip("gibt den nächsten Satz frei  (Enter)");
  einzelS_->hide();
  folgesatz_ = new QRadioButton("&Folgesatz", this);
  folgesatz_->setObjectName("RadioButton_Folgesatz");
  folgesatz_->setChecked(true);
  einzelsatz_ = new QRadioButton("&Einzelsatz", this);
  einzelsatz_->setObjectName("RadioButton_Einzelsatz");
  for (QRadioButton* r : {folgesatz_, einzelsatz_}) r->setFocusPolicy(Qt::NoFocus);
  Anordnen(false);
}

void TPnlSimU::Anordnen(bool kompakt) {
  kompakt_ = kompakt;
  const Masse& m = kompakt ? Kompakt : Normal;
  setFont(QFont("Arial", m.schrift, QFont::Bold));
  zeile_->setFont(QFont("Courier New", m.schrift + 1, QFont::Bold));
  // Calling resizeEvent directly applies the new size set at once, even though the widget's own
  // size has not changed.
  resizeEvent(nullptr);
}

void TPnlSimU::resizeEvent(QResizeEvent*) {
  const Masse& m = kompakt_ ? Kompakt : Normal;
  zeilenPanel_->setGeometry(Rand, 2, width() - 2 * Rand, m.zeileHoehe);
  zeile_->setGeometry(6, 0, zeilenPanel_->width() - 12, m.zeileHoehe);
  const int oben = m.zeileHoehe + 4;
  // A bar lower than the size set expects makes the buttons shorter.
  const int hoehe = std::min(m.knopfHoehe, height() - oben - 2);
  // A window narrower than its arrangement expects takes the room from the speed panel.
  const int geschwBreite = std::clamp(width() - 4 * Rand - m.knopfBreite - m.auswahlBreite,
                                      m.knopfBreite, m.geschwBreite);
  int x = Rand;
  geschw_->setGeometry(x, oben, geschwBreite, hoehe);
  x += geschwBreite + Rand;
  halt_->setGeometry(x, oben, m.knopfBreite, hoehe);
  // halt and weiter share one place, and Zeigen keeps only one of them visible.
  weiter_->setGeometry(x, oben, m.knopfBreite, hoehe);
  x += m.knopfBreite + Rand;
  folgesatz_->setGeometry(x, oben, m.auswahlBreite, hoehe / 2);
  einzelsatz_->setGeometry(x, oben + hoehe / 2, m.auswahlBreite, hoehe / 2);
  x += m.auswahlBreite + Rand;
  einzelS_->setGeometry(x, oben, std::min(m.einzelBreite, width() - x - Rand), hoehe);
}

void TPnlSimU::Zeigen(const Simulationsstatus& s) {
  zeile_->setText(QString::fromStdString(s.Zeile));
  QPalette p = zeilenPanel_->palette();
  // Outside incremental mode, the line panel takes the bar's own window colour again, which clears
  // an earlier yellow.
  p.setColor(QPalette::Window, s.Inkremental ? QColor(Qt::yellow) : palette().color(QPalette::Window));
  zeilenPanel_->setPalette(p);
  halt_->setVisible(!s.Pausiert);
  weiter_->setVisible(s.Pausiert);
  {
    // Blocking signals keeps setChecked from emitting toggled, so showing the status does not feed
    // back into whatever reacts to the mode buttons.
    const QSignalBlocker b1(folgesatz_), b2(einzelsatz_);
    (s.Einzelsatz ? einzelsatz_ : folgesatz_)->setChecked(true);
  }
  einzelS_->setVisible(s.Einzelsatz);
}

}  // namespace tessaro
