#pragma once
// The picture of the chosen five-axis kinematics: which rotary axes turn the
// table (T) and which turn the head (W), drawn on a simple machine.

#include <QWidget>

namespace tessaro {

class TKinematikbild : public QWidget {
  Q_OBJECT
 public:
  explicit TKinematikbild(QWidget* eltern);
  void SetzeKinematik(int index);
  QSize sizeHint() const override { return {230, 190}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int index_ = 0;
};

}  // namespace tessaro
