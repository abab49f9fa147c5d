#pragma once
// The parameter values after a run: the list at the right edge of the main
// window (MemoParamList, F5) and the panel of one watched parameter (PnlParam, F4).

#include <QFrame>
#include <QPlainTextEdit>
#include <string>
#include <vector>

class QLabel;

namespace tessaro {

class TMemoParamList : public QPlainTextEdit {
  Q_OBJECT
 public:
  // `tasten` gets the keys pressed in the list (the simulation window).
  TMemoParamList(QWidget* parent, QWidget* tasten);

  // Fills the list and marks the line of parameter n (if it has one).
  void Fuellen(const std::vector<std::string>& zeilen, int markiert);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BreiteAnpassen();

  QWidget* tasten_;
};

class TPnlParam : public QFrame {
  Q_OBJECT
 public:
  explicit TPnlParam(QWidget* parent);

  // Shows `text` for parameter n and watches n from now on.
  void Zeigen(int n, const QString& text);
  void Aktualisieren(const QString& text);
  int Beobachtet() const { return beobachtet_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QLabel* LabelParam;
  int beobachtet_ = -1;
};

}  // namespace tessaro
