// The keys of the simulation window: run control and the speed slider.

#include <QKeyEvent>

#include "TessaroSim.h"
#include "controller/Steuerung.h"

namespace tessaro {

void TSimFstr::keyPressEvent(QKeyEvent* e) {
  Simulationslauf& lauf = st_.simulation;
  // r is the speed slider's range; the preset keys below are derived from it.
  const int r = st_.tempo.SchieberBereich;
  const int k = e->key();
  const bool ziffernblock = e->modifiers() & Qt::KeypadModifier;
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: lauf.EnterTaste(); break;
    case Qt::Key_Escape: lauf.EscTaste(); break;
    case Qt::Key_Space: lauf.Leertaste(); break;
    // Left and Right move the slider by one step. Down, Insert, L and Minus move it down by five,
    // and Up, Plus and S move it up by five.
    case Qt::Key_Left: SchieberAuf(schieber_ - 1); break;
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_L:
    case Qt::Key_Minus: SchieberAuf(schieber_ - 5); break;
    case Qt::Key_Right: SchieberAuf(schieber_ + 1); break;
    case Qt::Key_Up:
    case Qt::Key_Plus:
    case Qt::Key_S: SchieberAuf(schieber_ + 5); break;
    case Qt::Key_M: SchieberAuf(r); break;
    // O and the keypad slash both select r / 3 + 4; for r = 90 that is 34.
    case Qt::Key_O: SchieberAuf(r / 3 + 4); break;
    case Qt::Key_E: lauf.EinzelsatzWaehlen(true); break;
    case Qt::Key_F: lauf.EinzelsatzWaehlen(false); break;
    case Qt::Key_H: lauf.EinzelFreigabe = false; break;
    case Qt::Key_W:
    case Qt::Key_F8: lauf.EinzelFreigabe = true; break;
    default:
      if (k == Qt::Key_Slash && ziffernblock)
        SchieberAuf(r / 3 + 4);
      else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        SchieberAuf(r / 9 * (k - Qt::Key_0));
      else
        QWidget::keyPressEvent(e);
      return;
  }
  e->accept();
}

}  // namespace tessaro
