// The workpiece dialog's controls and their layout.

#include "Tessaro3.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Aussenkontur.h"
#include "Hilfe.h"
#include "Rohteilbild.h"
#include "WkzTabelle.h"
#include "controller/einrichtung/Rohteilformen.h"

namespace tessaro {

namespace {
// Used both as the window title and as the text of the drag bar, since the dialog has no frame.
const char* const Titel = "Tessaro Werkstück- und Werkzeugeinstellungen";
// The order must match the field indices: the three blank dimensions first, then EdNullX to
// EdNullZ. Each field's object name is taken from its index.
const char* const FeldNamen[TFrmWk::FeldAnzahl] = {"EdLaenge", "EdBreite", "EdHoehe",
                                                   "EdNullX",  "EdNullY",  "EdNullZ"};

// The id given to the group is what idClicked reports: the shape index or the window size index.
QRadioButton* Auswahl(QButtonGroup* gruppe, QWidget* eltern, const QString& text, int id) {
  auto* k = new QRadioButton(text, eltern);
  gruppe->addButton(k, id);
  return k;
}
}  // namespace

// The dialog is frameless and application-modal. Panel3 stands in for the title bar, with the
// SizeAll cursor, and its events go to this dialog's eventFilter. The setup and dialog objects are
// held by reference, so they must outlive the dialog.
TFrmWk::TFrmWk(Einrichtung& einrichtung, Dialoge& dialoge, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint), e_(einrichtung), dialoge_(dialoge) {
  setObjectName("FrmWk");
  HilfeAnbinden(this, HilfeThema::Werkstueck);
  setWindowTitle(Titel);
  setWindowModality(Qt::ApplicationModal);
  setStyleSheet("QDialog#FrmWk { border: 2px solid #50607a; }");

  Panel3 = new QLabel(Titel, this);
  Panel3->setObjectName("Panel3");
  Panel3->setStyleSheet("background: #50607a; color: white; font-weight: bold; padding: 4px;");
  Panel3->setCursor(Qt::SizeAllCursor);
  Panel3->installEventFilter(this);

  wkz_ = new TWkzTabelle(dialoge_, this);
  meldung_ = new QLabel(this);
  meldung_->setObjectName("LblFeldMeldung");
  meldung_->setStyleSheet("color: #b00000; font-weight: bold;");
  auto* ok = new QPushButton("OK    übernehmen", this);
  ok->setObjectName("BtbWkz");
  ok->setDefault(true);
  auto* abbruch = new QPushButton("Abbruch", this);
  abbruch->setObjectName("BtbWkzEsc");

  auto* oben = new QHBoxLayout;
  // RohteilTeil must run before EinstellungsTeil: it creates fields 0 to 2, and EinstellungsTeil
  // creates fields 3 to 5 and then connects all six.
  oben->addWidget(RohteilTeil());
  oben->addWidget(EinstellungsTeil());
  oben->addStretch();
  auto* unten = new QHBoxLayout;
  unten->addWidget(meldung_, 1);
  unten->addWidget(HilfeKnopf(this));
  unten->addWidget(abbruch);
  unten->addWidget(ok);
  auto* inhalt = new QVBoxLayout;
  inhalt->setContentsMargins(8, 6, 8, 8);
  inhalt->addLayout(oben);
  inhalt->addWidget(wkz_, 1);
  inhalt->addLayout(unten);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  layout->addWidget(Panel3);
  layout->addLayout(inhalt, 1);
  resize(960, 760);

  // The outer-contour panel is parented to the dialog but placed in no layout. Its accepted
  // content is copied into kontur_.
  aussen_ = new TPnlAussenkontur(dialoge_, this);

  connect(ok, &QPushButton::clicked, this, &TFrmWk::BtbWkzClick);
  connect(abbruch, &QPushButton::clicked, this, &TFrmWk::BtbWkzEscClick);
  connect(wkz_, &TWkzTabelle::meldung, this, &TFrmWk::Melden);
  connect(aussen_, &TPnlAussenkontur::uebernommen, this, [this] { kontur_ = aussen_->Inhalt(); });
}

QWidget* TFrmWk::RohteilTeil() {
  auto* teil = new QGroupBox("Rohteil", this);
  auto* formen = new QGroupBox("  Form:    ", teil);
  formen->setObjectName("RadioGroup1");
  RadioGroup1 = new QButtonGroup(this);
  auto* formLayout = new QVBoxLayout(formen);
  // One radio button per blank shape, with the shape index as its id.
  for (int f = 0; f < RohFormAnzahl; ++f)
    formLayout->addWidget(Auswahl(RadioGroup1, formen, QString::fromStdString(RohFormName(f)), f));
  bild_ = new TRohteilbild(teil);

  auto* masse = new QGridLayout;
  // Each row holds the row number, a label with no text yet, the field and "mm".
  for (int i = 0; i < 3; ++i) {
    massLabel_[i] = new QLabel(teil);
    massLabel_[i]->setObjectName(QString("LblMass%1").arg(i + 1));
    felder_[i] = new QLineEdit(teil);
    felder_[i]->setMaximumWidth(70);
    masse->addWidget(new QLabel(QString("%1").arg(i + 1), teil), i, 0);
    masse->addWidget(massLabel_[i], i, 1);
    masse->addWidget(felder_[i], i, 2);
    masse->addWidget(new QLabel("mm", teil), i, 3);
  }
  CheckBox_WkzAussen = new QCheckBox("Zyl. mit Außenkontur", teil);
  CheckBox_WkzAussen->setObjectName("CheckBox_WkzAussen");
  BtAussenKontur = new QPushButton("Editieren", teil);
  BtAussenKontur->setObjectName("BtAussenKontur");
  auto* kontur = new QHBoxLayout;
  kontur->addWidget(CheckBox_WkzAussen);
  kontur->addWidget(BtAussenKontur);
  kontur->addStretch();

  auto* links = new QVBoxLayout;
  links->addWidget(formen);
  links->addLayout(masse);
  auto* layout = new QGridLayout(teil);
  layout->addLayout(links, 0, 0);
  layout->addWidget(bild_, 0, 1);
  layout->addLayout(kontur, 1, 0, 1, 2);

  // idClicked and clicked fire only on user action, not when the dialog sets the controls itself.
  connect(RadioGroup1, &QButtonGroup::idClicked, this, &TFrmWk::RadioGroup1Click);
  connect(CheckBox_WkzAussen, &QCheckBox::clicked, this, &TFrmWk::CheckBox_WkzAussenClick);
  connect(BtAussenKontur, &QPushButton::clicked, this, &TFrmWk::BtAussenKonturClick);
  return teil;
}

QWidget* TFrmWk::EinstellungsTeil() {
  auto* teil = new QWidget(this);
  auto* wechsel = new QGroupBox("Werkzeugwechselpunkt  (bezogen auf G53)", teil);
  auto* punkt = new QGridLayout(wechsel);
  // "XYZ"[i - EdNullX] picks the letter; labels go in columns 0, 2 and 4, and fields in 1, 3 and
  // 5. For example, EdNullY gives 'Y' in column 2 with its field in column 3.
  for (int i = EdNullX; i <= EdNullZ; ++i) {
    felder_[i] = new QLineEdit(wechsel);
    felder_[i]->setMaximumWidth(70);
    punkt->addWidget(new QLabel(QString("XYZ"[i - EdNullX]) + ":", wechsel), 0, 2 * (i - EdNullX));
    punkt->addWidget(felder_[i], 0, 2 * (i - EdNullX) + 1);
  }
  // Only now do all six fields exist; editingFinished passes the field index to EdLaengeExit.
  for (int i = 0; i < FeldAnzahl; ++i) {
    felder_[i]->setObjectName(FeldNamen[i]);
    connect(felder_[i], &QLineEdit::editingFinished, this, [this, i] { EdLaengeExit(i); });
  }

  auto* kollision = new QGroupBox("Kollision", teil);
  ToggleBoxKollision = new QPushButton(kollision);
  ToggleBoxKollision->setObjectName("ToggleBoxKollision");
  ToggleBoxKollision->setCheckable(true);
  feinheit_ = new QWidget(kollision);
  ScrollBar_Kolli = new QScrollBar(Qt::Horizontal, feinheit_);
  ScrollBar_Kolli->setObjectName("ScrollBar_Kolli");
  // The range is 1 to 30, with "fein" at the low end and "grob" at the high end; pixel_ sits
  // beside it for the value in pixels.
  ScrollBar_Kolli->setRange(1, 30);
  ScrollBar_Kolli->setMinimumWidth(120);
  pixel_ = new QLabel(feinheit_);
  pixel_->setMinimumWidth(20);
  auto* fein = new QHBoxLayout(feinheit_);
  fein->setContentsMargins(0, 0, 0, 0);
  fein->addWidget(new QLabel("fein", feinheit_));
  fein->addWidget(ScrollBar_Kolli, 1);
  fein->addWidget(new QLabel("grob", feinheit_));
  fein->addWidget(pixel_);
  fein->addWidget(new QLabel("Pixel", feinheit_));
  schneller_ = new QLabel("--> schnelleres Simulieren", kollision);
  auto* kLayout = new QVBoxLayout(kollision);
  kLayout->addWidget(ToggleBoxKollision);
  kLayout->addWidget(feinheit_);
  kLayout->addWidget(schneller_);

  auto* groessen = new QGroupBox("Größe des Simulationsfensters", teil);
  groessen->setObjectName("rdGrp_FstrGr");
  rdGrp_FstrGr = new QButtonGroup(this);
  auto* gLayout = new QGridLayout(groessen);
  // The four sizes fill a 2×2 grid: row g/2, column g%2. For example, g = 3 goes to row 1, column
  // 1. The ids equal the Fenstergroesse values 0 to 3.
  for (int g = 0; g < 4; ++g)
    gLayout->addWidget(
        Auswahl(rdGrp_FstrGr, groessen,
                QString::fromStdString(GroessenText(static_cast<Fenstergroesse>(g))), g),
        g / 2, g % 2);
  CheckBox_WkzDlg = new QCheckBox("Dieses Fenster vor jeder Simulation öffnen", teil);
  CheckBox_WkzDlg->setObjectName("CheckBox_WkzDlg");

  auto* layout = new QVBoxLayout(teil);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(wechsel);
  layout->addWidget(kollision);
  layout->addWidget(groessen);
  layout->addWidget(CheckBox_WkzDlg);
  layout->addStretch();

  // toggled, unlike clicked, also fires when the state is set from code, so
  // ToggleBoxKollisionChange also runs when the dialog sets the switch itself.
  connect(ToggleBoxKollision, &QPushButton::toggled, this, &TFrmWk::ToggleBoxKollisionChange);
  connect(ScrollBar_Kolli, &QScrollBar::valueChanged, this, &TFrmWk::ScrollBar_KolliChange);
  return teil;
}

}  // namespace tessaro
