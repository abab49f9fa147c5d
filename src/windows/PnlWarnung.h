#pragma once
// The warning panel over the editor: shows a warning until its OK is pressed.

#include "UeberEditorPanel.h"

class QEventLoop;
class QLabel;
class QPushButton;

namespace tessaro {

class TPnlWarnung : public TUeberEditorPanel {
  Q_OBJECT
 public:
  explicit TPnlWarnung(QTabWidget* seiten);

  // Shows the text and returns once OK has hidden the panel; events go on meanwhile.
  void Zeigen(const QString& text);
  bool Wartet() const { return schleife_ != nullptr; }

 private:
  void OkClick();

  QLabel* LabelWarnung;
  QPushButton* ok_;
  QEventLoop* schleife_ = nullptr;
};

}  // namespace tessaro
