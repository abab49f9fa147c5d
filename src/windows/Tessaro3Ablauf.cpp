// The workpiece dialog's behaviour: loading the setup, the fields, the blank
// form and its contour, collision, OK and Abbruch.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "Aussenkontur.h"
#include "Dialoge.h"
#include "Rohteilbild.h"
#include "Rueckfragen.h"
#include "Tessaro3.h"
#include "WkzTabelle.h"
#include "controller/einrichtung/Eingabefelder.h"
#include "controller/einrichtung/Rohteilformen.h"
#include "files/Einrichtblock.h"

namespace tessaro {

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
}  // namespace

// Loads the setup in force into every widget. feldStand_ holds the last accepted text of each
// number field, so a rejected entry can be put back and Eintragen writes only accepted values.
void TFrmWk::Zeigen(bool fuerSimulation) {
  fuerSimulation_ = fuerSimulation;
  const Rohteil& r = e_.rohteil;
  const std::array<std::string, FeldAnzahl> texte = {
      r.Mass1, r.Mass2, r.Mass3, e_.Wechselpunkt[0], e_.Wechselpunkt[1], e_.Wechselpunkt[2]};
  for (int i = 0; i < FeldAnzahl; ++i) {
    feldStand_[i] = texte[i];
    felder_[i]->setText(Q(texte[i]));
  }
  massGeaendert_ = {};
  kontur_ = r.Aussenkontur;
  konturHoehe_ = r.KonturHoehe;
  // The stored form is clamped to the ids of the radio buttons, so button() always gets an id from
  // 0 to RohFormAnzahl-1, even for an out-of-range value in the setup.
  RadioGroup1->button(std::clamp(r.RohForm, 0, RohFormAnzahl - 1))->setChecked(true);
  // Called by hand because setChecked does not emit the group's click signal; without it the
  // labels, the picture and the tube box would keep the previous form.
  RadioGroup1Click(std::clamp(r.RohForm, 0, RohFormAnzahl - 1));
  // Form 0 never has an outer contour, so the box is only checked for the other forms.
  CheckBox_WkzAussen->setChecked(r.RohForm != 0 && r.MitAussenkontur);
  CheckBox_WkzAussenClick();
  wkz_->Laden(e_.Werkzeugtabelle);
  ToggleBoxKollision->setChecked(e_.KollisionAn);
  ToggleBoxKollisionChange();
  ScrollBar_Kolli->setValue(std::clamp(e_.Kollisionsfeinheit, 1, 30));
  ScrollBar_KolliChange(ScrollBar_Kolli->value());
  rdGrp_FstrGr->button(static_cast<int>(e_.SimFenster))->setChecked(true);
  CheckBox_WkzDlg->setChecked(e_.WkzDlgVorSimulation);
  aussen_->hide();
  Melden({});
  // The snapshot is taken after every widget is loaded, so Abbruch compares with exactly what was
  // shown, in the stored line form.
  vergleich_ = Stand();
  show();
  raise();
  activateWindow();
}

QString TFrmWk::Feldmeldung() const {
  return meldung_->text();
}

void TFrmWk::Melden(const QString& text) {
  meldung_->setText(text);
}

// Reads the number fields from feldStand_ and not from the line edits, so text that EdLaengeExit
// has not accepted never reaches the setup.
void TFrmWk::Eintragen(Einrichtung& e) const {
  Rohteil& r = e.rohteil;
  r.RohForm = RadioGroup1->checkedId();
  r.Mass1 = feldStand_[EdLaenge];
  r.Mass2 = feldStand_[EdBreite];
  r.Mass3 = feldStand_[EdHoehe];
  for (int i = 0; i < 3; ++i) e.Wechselpunkt[i] = feldStand_[EdNullX + i];
  // Forced off for form 0 whatever the box says.
  r.MitAussenkontur = r.RohForm != 0 && CheckBox_WkzAussen->isChecked();
  r.Aussenkontur = kontur_;
  r.KonturHoehe = konturHoehe_;
  e.Werkzeugtabelle = wkz_->Tabelle();
  e.KollisionAn = ToggleBoxKollision->isChecked();
  e.Kollisionsfeinheit = ScrollBar_Kolli->value();
  e.SimFenster = static_cast<Fenstergroesse>(rdGrp_FstrGr->checkedId());
  e.WkzDlgVorSimulation = CheckBox_WkzDlg->isChecked();
}

// What the dialog shows, in the form it would be stored.
std::vector<std::string> TFrmWk::Stand() const {
  // A copy of the setup in force, so parts the dialog does not edit keep their values in the
  // comparison.
  Einrichtung e = e_;
  Eintragen(e);
  return EinrichtblockSchreiben(e);
}

bool TFrmWk::EdLaengeExit(int feld) {
  QLineEdit* ed = felder_[feld];
  double wert = 0;
  // Fields up to EdHoehe are checked as blank dimensions, the three after them as coordinates.
  const std::string m =
      FeldPruefen(ed->text().toStdString(), feld <= EdHoehe ? RohteilMass : Koordinate, wert);
  if (!m.empty()) {
    const QString name = feld <= EdHoehe ? massLabel_[feld]->text()
                                         : "Wechselpunkt " + QString("XYZ"[feld - EdNullX]);
    Melden(name + ": " + Q(m));
    ed->setText(Q(feldStand_[feld]));
    ed->setFocus();
    return false;
  }
  const std::string text = Zahltext(wert);
  // Only the three dimensions are tracked, and only when the normalised text differs from the
  // accepted one; OK passes the flags to RohrNullpunktSetzen.
  if (text != feldStand_[feld] && feld <= EdHoehe) massGeaendert_[feld] = true;
  feldStand_[feld] = text;
  ed->setText(Q(text));
  Melden({});
  return true;
}

void TFrmWk::RadioGroup1Click(int form) {
  const auto& namen = MassBeschriftungen(form);
  for (int i = 0; i < 3; ++i) massLabel_[i]->setText(Q(namen[i]));
  bild_->SetzeForm(form);
  CheckBox_WkzAussen->setVisible(form != 0);
  if (form == 0) CheckBox_WkzAussen->setChecked(false);
  BtAussenKontur->hide();
}

// The box is only ever checked for a tube; asking whether it is visible
// would hide the button while the dialog itself is still hidden on opening.
void TFrmWk::CheckBox_WkzAussenClick() {
  BtAussenKontur->setVisible(CheckBox_WkzAussen->isChecked());
}

void TFrmWk::BtAussenKonturClick() {
  // A rejected dimension stops here, before the contour panel opens, with its message shown.
  for (int i = EdLaenge; i <= EdHoehe; ++i)
    if (!EdLaengeExit(i)) return;
  Einrichtung e = e_;
  Eintragen(e);
  // The limits come from the blank as the dialog now shows it; their height is kept for Eintragen.
  const Konturgrenzen g = KonturGrenzen(e.rohteil);
  konturHoehe_ = g.hoehe;
  aussen_->Oeffnen(kontur_, g);
}

void TFrmWk::ToggleBoxKollisionChange() {
  const bool an = ToggleBoxKollision->isChecked();
  ToggleBoxKollision->setText(an ? "Kollisionsüberwachung EIN" : "Kollisionsüberwachung AUS");
  feinheit_->setVisible(an);
  schneller_->setVisible(!an);
}

void TFrmWk::ScrollBar_KolliChange(int pixel) {
  pixel_->setText(QString::number(pixel));
}

void TFrmWk::BtbWkzClick() {
  // While the contour panel is open, OK and Abbruch only beep.
  if (aussen_->isVisible()) {
    dialoge_.Piep();
    return;
  }
  // The first field that fails leaves the dialog open with its message and focus.
  for (int i = 0; i < FeldAnzahl; ++i)
    if (!EdLaengeExit(i)) return;
  hide();
  Eintragen(e_);
  RohrNullpunktSetzen(e_, massGeaendert_);
  massGeaendert_ = {};
  // The flag is cleared before the signal, and its old value is passed to the receivers.
  const bool simulation = fuerSimulation_;
  fuerSimulation_ = false;
  emit uebernommen(simulation);
}

void TFrmWk::BtbWkzEscClick() {
  if (aussen_->isVisible()) {
    dialoge_.Piep();
    return;
  }
  // If the question is answered with keeping the changes, the snapshot takes the current state, so
  // only changes made after it ask again.
  if (Stand() != vergleich_ && !AenderungenIgnorieren(dialoge_)) {
    vergleich_ = Stand();  // asked once; the next Abbruch closes
    return;
  }
  const bool simulation = fuerSimulation_;
  fuerSimulation_ = false;
  hide();
  emit verworfen(simulation);
}

// Esc and closing the window take the same path as Abbruch.
void TFrmWk::reject() {
  BtbWkzEscClick();
}

// Panel3 serves as a drag handle: a press stores the cursor's offset from the frame's corner, and
// moving with the left button keeps that offset. All other events go to QDialog.
bool TFrmWk::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == Panel3) {
    auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (ereignis->type() == QEvent::MouseButtonPress) {
      ziehAnfang_ = maus->globalPosition().toPoint() - frameGeometry().topLeft();
      return true;
    }
    if (ereignis->type() == QEvent::MouseMove && (maus->buttons() & Qt::LeftButton)) {
      move(maus->globalPosition().toPoint() - ziehAnfang_);
      return true;
    }
  }
  return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace tessaro
