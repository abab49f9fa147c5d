#pragma once
// The drawing area of the simulation window: paints the core's pictures of
// the view shown straight from their pixel buffers.

#include <QWidget>

namespace tessaro {

class Bildaufbau;

class TSimBild : public QWidget {
  Q_OBJECT
 public:
  TSimBild(Bildaufbau& bilder, QWidget* parent);
  // Paints these pictures from now on (the comparison's, or the run's again).
  void Quelle(Bildaufbau& bilder);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Bildaufbau* bilder_;
};

}  // namespace tessaro
