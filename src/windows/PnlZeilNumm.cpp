/*
 * Builds the line-numbering panel, keeps the step buttons and the jump-address box enabled only
 * while numbering is ticked, and hands the ticked options out as one FormatOptionen value. OK
 * hides the panel before it emits ok(), so a receiver that reads Optionen() finds the panel
 * already closed. The X button and Esc only hide it and emit nothing. Zeigen() puts the focus on
 * the auto-default OK, so Enter confirms at once.
 */
#include "PnlZeilNumm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "Hilfe.h"

namespace tessaro {

TPnlZeilNumm::TPnlZeilNumm(QTabWidget* seiten)
    : TUeberEditorPanel(seiten),
      CheckBox_Numm(new QCheckBox("&Zeilennummer;  Schritt  --->", this)),
      RadioGroup_SchrittWeite(new QGroupBox("Schrittweite", this)),
      schritte_(new QButtonGroup(this)),
      CheckBox_Tab(new QCheckBox("&Tabellierung", this)),
      CheckBox_Gross(new QCheckBox("&Großbuchstaben", this)),
      CheckBox_nurSprungAdr(new QCheckBox("nur Sprungadressen", this)),
      BitBtn_ZeilNumm(new QPushButton("    OK ", this)) {
  setObjectName("Panel_ZeilNumm");
  HilfeAnbinden(this, HilfeThema::Nummerieren);
  auto* titel = new QLabel("Zeilen formatieren", this);
  QFont fett = titel->font();
  fett.setBold(true);
  titel->setFont(fett);
  auto* mit = new QLabel("mit ...", this);
  auto* schliessen = new QToolButton(this);
  schliessen->setObjectName("Image_X_Format");
  schliessen->setText("X");
  schliessen->setToolTip(" Formatierung  Abbrechen ");
  schliessen->setAutoRaise(true);

  CheckBox_Numm->setObjectName("CheckBox_Numm");
  RadioGroup_SchrittWeite->setObjectName("RadioGroup_SchrittWeite");
  auto* reihe = new QHBoxLayout(RadioGroup_SchrittWeite);
  // Each step button gets its own number as its id in the group, so checkedId() in Optionen()
  // returns the step itself; the button "5" gives schritt 5.
  for (int s = 1; s <= 10; ++s) {
    auto* k = new QRadioButton(QString::number(s), RadioGroup_SchrittWeite);
    k->setObjectName(QString("Schritt%1").arg(s));
    schritte_->addButton(k, s);
    reihe->addWidget(k);
  }
  // The group is exclusive, so with button 1 checked here, checkedId() keeps returning a step from
  // 1 to 10 rather than -1.
  schritte_->button(1)->setChecked(true);
  CheckBox_Tab->setObjectName("CheckBox_Tab");
  CheckBox_Gross->setObjectName("CheckBox_Gross");
  // Capitals start ticked; tabulation and jump addresses start unticked.
  CheckBox_Gross->setChecked(true);
  CheckBox_nurSprungAdr->setObjectName("CheckBox_nurSprungAdr");
  BitBtn_ZeilNumm->setObjectName("BitBtn_ZeilNumm");
  BitBtn_ZeilNumm->setAutoDefault(true);

  auto* kopf = new QHBoxLayout;
  kopf->addWidget(titel);
  kopf->addWidget(mit);
  kopf->addStretch();
  kopf->addWidget(schliessen);
  auto* nummern = new QHBoxLayout;
  nummern->addWidget(CheckBox_Numm);
  nummern->addWidget(RadioGroup_SchrittWeite, 1);
  auto* unten = new QHBoxLayout;
  unten->addWidget(CheckBox_Tab);
  unten->addWidget(CheckBox_Gross);
  unten->addWidget(CheckBox_nurSprungAdr);
  unten->addStretch();
  unten->addWidget(BitBtn_ZeilNumm);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addLayout(nummern);
  layout->addLayout(unten);

  connect(CheckBox_Numm, &QCheckBox::toggled, this, &TPnlZeilNumm::CheckBox_NummClick);
  connect(schliessen, &QToolButton::clicked, this, &QWidget::hide);  // Image_X_FormatClick
  connect(BitBtn_ZeilNumm, &QPushButton::clicked, this, [this] {
    hide();
    emit ok();
  });
  // The box starts unticked and no toggled signal fires for that starting state, so without this
  // call the step group and the jump-address box would stay enabled.
  CheckBox_NummClick();
}

void TPnlZeilNumm::Zeigen() {
  show();
  BitBtn_ZeilNumm->setFocus();
}

FormatOptionen TPnlZeilNumm::Optionen() const {
  FormatOptionen o;
  o.nummerieren = CheckBox_Numm->isChecked();
  o.schritt = schritte_->checkedId();
  o.tabellieren = CheckBox_Tab->isChecked();
  o.gross = CheckBox_Gross->isChecked();
  o.nurSprungAdressen = CheckBox_nurSprungAdr->isChecked();
  return o;
}

// The step and the jump-address choice only apply to numbering, so both follow the numbering box.
void TPnlZeilNumm::CheckBox_NummClick() {
  RadioGroup_SchrittWeite->setEnabled(CheckBox_Numm->isChecked());
  CheckBox_nurSprungAdr->setEnabled(CheckBox_Numm->isChecked());
}

void TPnlZeilNumm::keyPressEvent(QKeyEvent* ereignis) {
  // Esc closes the panel the same way the X button does, without emitting ok(); every other key
  // goes on to the base panel.
  if (ereignis->key() == Qt::Key_Escape)
    hide();
  else
    TUeberEditorPanel::keyPressEvent(ereignis);
}

}  // namespace tessaro
