#pragma once
// The bottom bar PnlSimU of the simulation window: the program line being
// run, the speed panel, pause and continue, continuous or single block.

#include <QFrame>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tessaro {

struct Simulationsstatus;
class TPnlSimGeschw;

class TPnlSimU : public QFrame {
  Q_OBJECT
 public:
  explicit TPnlSimU(QWidget* parent = nullptr);

  void Zeigen(const Simulationsstatus& s);
  void Anordnen(bool kompakt);

  TPnlSimGeschw* geschwindigkeit() const { return geschw_; }
  QPushButton* halt() const { return halt_; }
  QPushButton* weiter() const { return weiter_; }
  QPushButton* einzelSatz() const { return einzelS_; }
  QRadioButton* folgesatz() const { return folgesatz_; }
  QRadioButton* einzelsatz() const { return einzelsatz_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QFrame* zeilenPanel_;
  QLabel* zeile_;
  TPnlSimGeschw* geschw_;
  QPushButton *halt_, *weiter_, *einzelS_;
  QRadioButton *folgesatz_, *einzelsatz_;
  bool kompakt_ = false;
};

}  // namespace tessaro
