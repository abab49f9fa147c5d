#pragma once
// The numbering panel over the editor: the options of the line rewrite and
// its OK.

#include "UeberEditorPanel.h"
#include "controller/language/Formatierung.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tessaro {

class TPnlZeilNumm : public TUeberEditorPanel {
  Q_OBJECT
 public:
  explicit TPnlZeilNumm(QTabWidget* seiten);

  // Shows the panel with the focus on OK.
  void Zeigen();
  FormatOptionen Optionen() const;

 signals:
  void ok();  // BitBtn_ZeilNummClick, after the panel hid itself

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void CheckBox_NummClick();

  QCheckBox* CheckBox_Numm;
  QGroupBox* RadioGroup_SchrittWeite;
  QButtonGroup* schritte_;
  QCheckBox* CheckBox_Tab;
  QCheckBox* CheckBox_Gross;
  QCheckBox* CheckBox_nurSprungAdr;
  QPushButton* BitBtn_ZeilNumm;
};

}  // namespace tessaro
