#pragma once
// The right-hand column PnlSimR of the simulation window: target point, zero
// point, tool and space angles, kinematics, technology values, machining
// time, the spindle, coolant and tool-change symbols, the compensation labels,
// the view buttons and the buttons back to the editor and out of an M0 stop.
// It shows the driver's status texts as they come; the column can be dragged
// to move the window.

#include <QFrame>
#include <QPoint>
#include <array>

class QAbstractButton;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace tessaro {

struct Simulationsstatus;
enum class Ansicht;

class TPnlSimR : public QFrame {
  Q_OBJECT
 public:
  explicit TPnlSimR(QWidget* parent = nullptr);

  void Zeigen(const Simulationsstatus& s);
  void Anordnen(bool kompakt);
  void AnsichtenZeigen(bool sichtbar);
  // A button that belongs with the views goes below them; its owner shows it.
  void UnterAnsichten(QWidget* w);
  // A further button for the finished part, shown with the view buttons:
  // beside them, or in a row of its own below them.
  void AnsichtenErgaenzen(QAbstractButton* knopf, bool eigeneZeile);

  // The view buttons in the order oblique, below, top, front, side.
  QToolButton* Ansichtsknopf(Ansicht a) const;
  QPushButton* zurueck() const { return zurueck_; }
  QPushButton* m0() const { return m0_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QGroupBox* Gruppe(const char* name, const QString& titel, const QString& hinweis);
  void PunktSetzen(QLabel* punkt, int zeile);
  QLabel* Wert(QGridLayout* g, int zeile, int spalte, const char* name, const QString& vorsatz);

  std::array<QLabel*, 3> ziel_{}, nullpunkt_{}, raum_{};
  std::array<QLabel*, 2> winkel_{};
  QLabel *bewegung_, *kinematik_, *werkzeug_;
  QLabel *d_, *n_, *vc_, *vf_, *f_, *fz_;
  QLabel *punktRot_, *punktGelb_;
  QGridLayout* technik_;
  QLabel *zeitMin_, *zeitS_;
  QLabel *m3_, *m4_, *m8_, *wechsel_;
  QLabel *links_, *rechts_;
  QGroupBox *zielGruppe_, *nullGruppe_;
  QFrame* ansichten_;
  std::array<QToolButton*, 5> ansichtKnoepfe_{};
  QPushButton *zurueck_, *m0_;
  QPoint greifpunkt_;
};

}  // namespace tessaro
