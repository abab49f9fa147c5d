#pragma once
// The picture beside the blank's dimension fields: the block or the tube of the
// chosen form in an oblique view, its dimensions numbered as the fields are.

#include <QWidget>

namespace tessaro {

class TRohteilbild : public QWidget {
  Q_OBJECT
 public:
  explicit TRohteilbild(QWidget* eltern);
  void SetzeForm(int form);
  int Form() const { return form_; }
  QSize sizeHint() const override { return {190, 150}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int form_ = 0;
};

}  // namespace tessaro
