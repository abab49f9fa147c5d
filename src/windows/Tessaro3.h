#pragma once
// The workpiece and tool dialog: blank form and size with the outer contour of
// a tube, tool change point, tool table, collision monitoring, simulation
// window size and whether it opens before every simulation. It shows the setup
// in force and writes it back only through OK.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "controller/Einrichtung.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tessaro {

class Dialoge;
class TPnlAussenkontur;
class TRohteilbild;
class TWkzTabelle;

class TFrmWk : public QDialog {
  Q_OBJECT
 public:
  // The six number fields: blank dimensions 1 to 3, change point X, Y, Z.
  enum Feld { EdLaenge, EdBreite, EdHoehe, EdNullX, EdNullY, EdNullZ, FeldAnzahl };

  TFrmWk(Einrichtung& einrichtung, Dialoge& dialoge, QWidget* eltern);

  // Shows the setup in force; `fuerSimulation`: a simulation start waits for OK.
  void Zeigen(bool fuerSimulation);
  bool FuerSimulation() const { return fuerSimulation_; }
  // The message of the last field or cell that was not accepted, else empty.
  QString Feldmeldung() const;

  void BtbWkzClick();
  void BtbWkzEscClick();
  void RadioGroup1Click(int form);
  void CheckBox_WkzAussenClick();
  void BtAussenKonturClick();
  // Leaving a number field: a number within its range is shown with a decimal
  // comma, anything else is reported and the field gets its last value back.
  bool EdLaengeExit(int feld);
  void ToggleBoxKollisionChange();
  void ScrollBar_KolliChange(int pixel);

 signals:
  // OK: the setup in force holds the dialog's values now.
  void uebernommen(bool fuerSimulation);
  // Abbruch closed the dialog; a simulation start that waited for it is off.
  void verworfen(bool fuerSimulation);

 protected:
  void reject() override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QWidget* RohteilTeil();
  QWidget* EinstellungsTeil();
  void Eintragen(Einrichtung& e) const;
  std::vector<std::string> Stand() const;
  void Melden(const QString& text);

  Einrichtung& e_;
  Dialoge& dialoge_;
  bool fuerSimulation_ = false;
  std::array<QLineEdit*, FeldAnzahl> felder_{};
  std::array<std::string, FeldAnzahl> feldStand_{};
  std::array<bool, 3> massGeaendert_{};
  std::array<QLabel*, 3> massLabel_{};
  std::vector<std::array<std::string, 3>> kontur_;
  double konturHoehe_ = 0;
  std::vector<std::string> vergleich_;  // the state the change question compares with
  QPoint ziehAnfang_;

  QButtonGroup* RadioGroup1 = nullptr;
  QButtonGroup* rdGrp_FstrGr = nullptr;
  TRohteilbild* bild_ = nullptr;
  QCheckBox* CheckBox_WkzAussen = nullptr;
  QPushButton* BtAussenKontur = nullptr;
  QPushButton* ToggleBoxKollision = nullptr;
  QWidget* feinheit_ = nullptr;
  QScrollBar* ScrollBar_Kolli = nullptr;
  QLabel* pixel_ = nullptr;
  QLabel* schneller_ = nullptr;
  QCheckBox* CheckBox_WkzDlg = nullptr;
  QLabel* meldung_ = nullptr;
  QLabel* Panel3 = nullptr;
  TWkzTabelle* wkz_ = nullptr;
  TPnlAussenkontur* aussen_ = nullptr;
};

}  // namespace tessaro
