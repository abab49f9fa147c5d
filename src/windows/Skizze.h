#pragma once
// A picture painted for this program at a fixed design size: white ground,
// a light frame, and the drawing scaled into whatever room the widget gets.

#include <QWidget>

class QPainter;

namespace tessaro {

class TSkizze : public QWidget {
  Q_OBJECT
 public:
  QSize sizeHint() const override { return entwurf_; }

 protected:
  TSkizze(QWidget* eltern, QSize entwurf);
  // Draws in design coordinates (0, 0) .. entwurf.
  virtual void Zeichnen(QPainter& p) = 0;
  void paintEvent(QPaintEvent*) override;

 private:
  QSize entwurf_;
};

}  // namespace tessaro
