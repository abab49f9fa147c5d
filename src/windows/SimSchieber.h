#pragma once
// The speed panel PnlSimGeschw with its slider ImgSchieben. It only shows a
// position and reports where the person wants it; the speed it means is the
// driver's business.

#include <QFrame>
#include <functional>

class QLabel;

namespace tessaro {

class TPnlSimGeschw : public QFrame {
  Q_OBJECT
 public:
  explicit TPnlSimGeschw(QWidget* parent = nullptr);

  // Panel width minus slider width: the slider's range in pixels.
  int Bereich() const;
  void Zeigen(int position);
  // Asked for a new slider position (not yet clamped).
  std::function<void(int)> verschieben;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BeschriftungEinpassen();

  QLabel* beschriftung_;
  QLabel* schieber_;
  int position_ = 0;
  int greifpunkt_ = -1;  // where the slider was taken hold of, -1 when not dragged
};

}  // namespace tessaro
