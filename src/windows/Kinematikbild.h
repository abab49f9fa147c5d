#pragma once
// The picture of the chosen five-axis kinematics: which rotary axes turn the
// table (T) and which turn the head (W), drawn on a simple machine.

#include "Skizze.h"

namespace tessaro {

class TKinematikbild : public TSkizze {
  Q_OBJECT
 public:
  explicit TKinematikbild(QWidget* eltern);
  void SetzeKinematik(int index);

 protected:
  void Zeichnen(QPainter& p) override;

 private:
  int index_ = 0;
};

}  // namespace tessaro
