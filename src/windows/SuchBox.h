#pragma once
// The movable search box over the editor: search forward, replace one,
// replace all in the editor of the active tab.

#include <QFrame>
#include <QPoint>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QsciScintilla;

namespace tessaro {

class Dialoge;

class TSuchBox : public QFrame {
  Q_OBJECT
 public:
  // `editor` answers the editor of the active tab, nullptr without one.
  TSuchBox(QWidget* hauptfenster, Dialoge& dialoge, std::function<QsciScintilla*()> editor);

  // MenuSuchenClick with a tab open: the selection becomes the search word.
  void Oeffnen();
  void BitBtnSucheClick();
  void BitBtnErsetzEinzlClick();
  void BitBtnAlleErsClick();
  void Schliessen();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;

 private:
  // Keys of the box and its search field; true when taken.
  bool Taste(QKeyEvent* ereignis);
  bool Finden(QsciScintilla* ed);
  void NichtGefunden();
  void CheckBoxErsetzChange();

  Dialoge& dialoge_;
  std::function<QsciScintilla*()> editor_;
  QLineEdit* EditSuchwort;
  QCheckBox* CheckBoxErsetz;
  QLineEdit* EditErsetzWort;
  QPushButton* BitBtnSuche;
  QPushButton* BitBtnAlleErs;
  QPushButton* BitBtnErsetzEinzl;
  QPoint griff_;  // where the left button went down within the box
};

}  // namespace tessaro
