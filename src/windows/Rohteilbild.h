#pragma once
// The picture beside the blank's dimension fields: the block or the tube of the
// chosen form in an oblique view, its dimensions numbered as the fields are.

#include "Skizze.h"

namespace tessaro {

class TRohteilbild : public TSkizze {
  Q_OBJECT
 public:
  explicit TRohteilbild(QWidget* eltern);
  void SetzeForm(int form);
  int Form() const { return form_; }

 protected:
  void Zeichnen(QPainter& p) override;

 private:
  int form_ = 0;
};

}  // namespace tessaro
