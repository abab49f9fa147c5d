/*
 * Builds and runs the extras dialog: four symbol fields and strict PAL with four preset buttons, a
 * grid of kinematics radio buttons with three axis exceptions and a picture, and a hidden
 * collision box. Zeigen loads everything from the setup in force and records the four symbol
 * texts. OK checks the symbols with SymbolePruefen and only then writes dialect, collision and
 * kinematics into the setup and emits uebernommen. Abbruch, Esc and closing compare just those
 * four texts with the record, so changes to the other widgets alone close without a question.
 */
#include "Tessaro4.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dialoge.h"
#include "Kinematikbild.h"
#include "Hilfe.h"
#include "Rueckfragen.h"
#include "controller/geometry/Kinematik.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
}  // namespace

TFormExtras::TFormExtras(Einrichtung& einrichtung, Dialoge& dialoge, QWidget* eltern)
    : QDialog(eltern),
      e_(einrichtung),
      dialoge_(dialoge),
      Edit_Komment(new QLineEdit(this)),
      EditParm(new QLineEdit(this)),
      EditKlAuf(new QLineEdit(this)),
      EditKlZu(new QLineEdit(this)),
      CheckBoxStrengPAL(new QCheckBox("nur PAL-Syntax zulassen!", this)),
      CheckBox_Kolli(new QCheckBox("Kollision überwachen", this)),
      RadioGroup_Kinematik(new QButtonGroup(this)),
      CheckBoxA_invers(new QCheckBox("A links", this)),
      CheckBoxB_invers(new QCheckBox("B links", this)),
      CheckBoxBCvertauscht(new QCheckBox("B-C vertauscht", this)),
      bild_(new TKinematikbild(this)),
      meldung_(new QLabel(this)) {
  setObjectName("FormExtras");
  HilfeAnbinden(this, HilfeThema::Extras);
  setWindowTitle("Tessaro Extras");
  setWindowModality(Qt::ApplicationModal);
  Edit_Komment->setObjectName("Edit_Komment");
  EditParm->setObjectName("EditParm");
  EditKlAuf->setObjectName("EditKlAuf");
  EditKlZu->setObjectName("EditKlZu");
  CheckBoxStrengPAL->setObjectName("CheckBoxStrengPAL");
  CheckBox_Kolli->setObjectName("CheckBox_Kolli");
  // Hidden, yet loaded in Zeigen and written back on OK, so the setup's collision flag passes
  // through unchanged unless the factory preset sets it.
  CheckBox_Kolli->hide();  // preset of the workpiece dialog's collision toggle
  CheckBoxA_invers->setObjectName("CheckBoxA_invers");
  CheckBoxB_invers->setObjectName("CheckBoxB_invers");
  CheckBoxBCvertauscht->setObjectName("CheckBoxBCvertauscht");
  meldung_->setObjectName("LblFeldMeldung");
  meldung_->setStyleSheet("color: #b00000; font-weight: bold;");
  meldung_->setWordWrap(true);

  auto* symbole = new QGroupBox("Symbole", this);
  auto* form = new QFormLayout(symbole);
  for (QLineEdit* ed : {Edit_Komment, EditParm, EditKlAuf, EditKlZu}) ed->setMaximumWidth(80);
  form->addRow("Symbole für Kommentare:", Edit_Komment);
  form->addRow("Symbol für Parameter:", EditParm);
  form->addRow("Symbol für KlammerAUF:", EditKlAuf);
  form->addRow("Symbol für KlammerZU:", EditKlZu);
  form->addRow(CheckBoxStrengPAL);
  auto* vorgaben = new QVBoxLayout;
  const std::pair<const char*, Dialektvorgabe> knoepfe[] = {
      {"Heidenhain", Dialektvorgabe::Heidenhain},
      {"Haas-Fanuc", Dialektvorgabe::HaasFanuc},
      {"Sinumerik", Dialektvorgabe::Sinumerik},
      {"zurück zur Tessaro-\"Werkseinstellung\"", Dialektvorgabe::Werkseinstellung}};
  const char* namen[] = {"btHeidHain", "btHaasFanuc", "btSinumerik", "Button1"};
  // knoepfe and namen are matched by index; each lambda captures its preset by value, so every
  // button keeps its own.
  for (int i = 0; i < 4; ++i) {
    auto* k = new QPushButton(knoepfe[i].first, this);
    k->setObjectName(namen[i]);
    const Dialektvorgabe v = knoepfe[i].second;
    connect(k, &QPushButton::clicked, this, [this, v] { Vorgabe(v); });
    vorgaben->addWidget(k);
  }
  vorgaben->addStretch();
  auto* oben = new QHBoxLayout;
  oben->addWidget(symbole);
  oben->addLayout(vorgaben);

  auto* kinematik = new QGroupBox(
      "5-Achs-Kinematik:   ... falls man mit Achswinkel programmieren will.  (G170)", this);
  kinematik->setObjectName("RadioGroup_Kinematik");
  auto* raster = new QGridLayout;
  for (int k = 0; k < KinematikAnzahl; ++k) {
    auto* knopf = new QRadioButton(Q(KinematikName(k)), kinematik);
    RadioGroup_Kinematik->addButton(knopf, k);
    // Seven buttons per row: kinematics 9 lands in row 1, column 2.
    raster->addWidget(knopf, k / 7, k % 7);
  }
  auto* ausnahmen = new QHBoxLayout;
  ausnahmen->addWidget(CheckBoxA_invers);
  ausnahmen->addWidget(CheckBoxB_invers);
  ausnahmen->addWidget(CheckBoxBCvertauscht);
  ausnahmen->addStretch();
  auto* kLinks = new QVBoxLayout;
  kLinks->addLayout(raster);
  kLinks->addLayout(ausnahmen);
  kLinks->addStretch();
  auto* kLayout = new QHBoxLayout(kinematik);
  kLayout->addLayout(kLinks, 1);
  kLayout->addWidget(bild_);

  auto* ok = new QPushButton("OK    übernehmen", this);
  ok->setObjectName("BtbWkz");
  ok->setDefault(true);
  auto* abbruch = new QPushButton("Abbruch", this);
  abbruch->setObjectName("BtbWkzEsc");
  auto* unten = new QHBoxLayout;
  unten->addWidget(meldung_, 1);
  unten->addWidget(HilfeKnopf(this));
  unten->addWidget(abbruch);
  unten->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(oben);
  layout->addWidget(kinematik);
  layout->addWidget(CheckBox_Kolli);
  layout->addLayout(unten);

  // Only a click updates the picture this way; setChecked emits nothing, so Zeigen and Vorgabe
  // call SetzeKinematik themselves.
  connect(RadioGroup_Kinematik, &QButtonGroup::idClicked, bild_, &TKinematikbild::SetzeKinematik);
  connect(ok, &QPushButton::clicked, this, &TFormExtras::BtbWkzClick);
  connect(abbruch, &QPushButton::clicked, this, &TFormExtras::BtbWkzEscClick);
}

// Reads the fields as they stand now; OK and Abbruch both start from it.
DialektEinstellungen TFormExtras::Symbole() const {
  DialektEinstellungen d;
  d.KommentarZeichen = Edit_Komment->text().toStdString();
  d.ParameterZeichen = EditParm->text().toStdString();
  d.KlammerAuf = EditKlAuf->text().toStdString();
  d.KlammerZu = EditKlZu->text().toStdString();
  d.StrengPAL = CheckBoxStrengPAL->isChecked();
  return d;
}

// StrengPAL is left out here; Zeigen and the factory preset set that box themselves.
void TFormExtras::SymboleZeigen(const DialektEinstellungen& d) {
  Edit_Komment->setText(Q(d.KommentarZeichen));
  EditParm->setText(Q(d.ParameterZeichen));
  EditKlAuf->setText(Q(d.KlammerAuf));
  EditKlZu->setText(Q(d.KlammerZu));
}

void TFormExtras::Zeigen() {
  const DialektEinstellungen& d = e_.dialekt;
  SymboleZeigen(d);
  // Kept in the same order as the array Abbruch builds, so the two compare field by field.
  geladen_ = {d.KommentarZeichen, d.ParameterZeichen, d.KlammerAuf, d.KlammerZu};
  CheckBoxStrengPAL->setChecked(d.StrengPAL);
  CheckBox_Kolli->setChecked(e_.KollisionAn);
  const Maschinenkinematik& k = e_.kinematik;
  // A stored index outside 0 to KinematikAnzahl-1 is clamped, so button() always finds a radio
  // button.
  const int index = std::clamp(k.KinematikIndex, 0, KinematikAnzahl - 1);
  RadioGroup_Kinematik->button(index)->setChecked(true);
  bild_->SetzeKinematik(index);
  CheckBoxA_invers->setChecked(k.AInvers);
  CheckBoxB_invers->setChecked(k.BInvers);
  CheckBoxBCvertauscht->setChecked(k.BCVertauscht);
  meldung_->clear();
  show();
  raise();
  activateWindow();
}

QString TFormExtras::Feldmeldung() const {
  return meldung_->text();
}

void TFormExtras::Vorgabe(Dialektvorgabe vorgabe) {
  // Starts from the fields as shown, so whatever VorgabeSetzen leaves untouched keeps what was
  // typed.
  DialektEinstellungen d = Symbole();
  VorgabeSetzen(vorgabe, d);
  SymboleZeigen(d);
  // Only the factory preset goes beyond the symbols: it also resets kinematics, clears the
  // exceptions and turns strict PAL and collision on.
  if (vorgabe != Dialektvorgabe::Werkseinstellung) return;
  RadioGroup_Kinematik->button(2)->setChecked(true);  // "TAB"
  bild_->SetzeKinematik(2);
  for (QCheckBox* c : {CheckBoxA_invers, CheckBoxB_invers, CheckBoxBCvertauscht})
    c->setChecked(false);
  CheckBoxStrengPAL->setChecked(true);
  CheckBox_Kolli->setChecked(true);
}

void TFormExtras::BtbWkzClick() {
  const DialektEinstellungen d = Symbole();
  const std::string m = SymbolePruefen(d);
  // The message stays in the dialog, which remains open; nothing is written to the setup.
  if (!m.empty()) {
    meldung_->setText(Q(m));
    return;
  }
  hide();
  // A parameter symbol longer than one character is accepted but warned about; the text is the
  // field followed by catalogue entry 165.
  if (EditParm->text().size() > 1)
    dialoge_.Meldung(Dialogart::Warnung, windowTitle(), EditParm->text() + Q(Katalog(165)));
  e_.dialekt = d;
  e_.KollisionAn = CheckBox_Kolli->isChecked();
  // In the order index, A inverse, B inverse, B-C swapped.
  e_.kinematik = {RadioGroup_Kinematik->checkedId(), CheckBoxA_invers->isChecked(),
                  CheckBoxB_invers->isChecked(), CheckBoxBCvertauscht->isChecked()};
  emit uebernommen();
}

void TFormExtras::BtbWkzEscClick() {
  const DialektEinstellungen d = Symbole();
  const std::array<std::string, 4> jetzt = {d.KommentarZeichen, d.ParameterZeichen, d.KlammerAuf,
                                            d.KlammerZu};
  // Keeping the changes leaves the dialog open; the record is not updated, so the next Abbruch
  // asks again.
  if (jetzt != geladen_ && !AenderungenIgnorieren(dialoge_)) return;
  hide();
}

// Esc and closing the window go through the same comparison as Abbruch.
void TFormExtras::reject() {
  BtbWkzEscClick();
}

}  // namespace tessaro
