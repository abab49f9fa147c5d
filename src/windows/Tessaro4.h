#pragma once
// The extras dialog: the dialect symbols of other controls, strict PAL, and the
// machine's five-axis kinematics with its axis exceptions. It shows the setup
// in force and writes it back only through OK.

#include <QDialog>
#include <array>

#include "controller/Einrichtung.h"
#include "controller/einrichtung/Extrasvorgaben.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace tessaro {

class Dialoge;
class TKinematikbild;

class TFormExtras : public QDialog {
  Q_OBJECT
 public:
  TFormExtras(Einrichtung& einrichtung, Dialoge& dialoge, QWidget* eltern);

  void Zeigen();
  QString Feldmeldung() const;

  void BtbWkzClick();
  void BtbWkzEscClick();
  void Vorgabe(Dialektvorgabe vorgabe);  // the four preset buttons

 signals:
  // OK: the setup in force holds the dialog's values now.
  void uebernommen();

 protected:
  void reject() override;

 private:
  DialektEinstellungen Symbole() const;
  void SymboleZeigen(const DialektEinstellungen& d);

  Einrichtung& e_;
  Dialoge& dialoge_;
  QLineEdit* Edit_Komment;
  QLineEdit* EditParm;
  QLineEdit* EditKlAuf;
  QLineEdit* EditKlZu;
  QCheckBox* CheckBoxStrengPAL;
  QCheckBox* CheckBox_Kolli;
  QButtonGroup* RadioGroup_Kinematik;
  QCheckBox* CheckBoxA_invers;
  QCheckBox* CheckBoxB_invers;
  QCheckBox* CheckBoxBCvertauscht;
  TKinematikbild* bild_;
  QLabel* meldung_;
  std::array<std::string, 4> geladen_{};  // the symbol fields as shown at opening
};

}  // namespace tessaro
