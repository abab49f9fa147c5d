/*
 * A frame that is a child of the tab widget and lies over its pages, hidden until shown. It
 * filters the tab widget's events so every resize while it is visible places it anew. Anpassen
 * puts it just below the tab bar, or at the top when the bar is hidden, at the full width, and
 * with the height from heightForWidth, falling back to sizeHint. Each show also places it and
 * raises it above the pages.
 */
#include "UeberEditorPanel.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace tessaro {

TUeberEditorPanel::TUeberEditorPanel(QTabWidget* seiten) : QFrame(seiten), seiten_(seiten) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  seiten->installEventFilter(this);
  hide();
}

bool TUeberEditorPanel::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Resizes while hidden are skipped; showEvent places the panel when it next appears.
  if (objekt == seiten_ && ereignis->type() == QEvent::Resize && isVisible()) Anpassen();
  return QFrame::eventFilter(objekt, ereignis);
}

void TUeberEditorPanel::showEvent(QShowEvent* ereignis) {
  Anpassen();
  raise();
  QFrame::showEvent(ereignis);
}

void TUeberEditorPanel::Anpassen() {
  const QTabBar* reiter = seiten_->tabBar();
  const int oben = reiter->isVisible() ? reiter->geometry().bottom() + 1 : 0;
  setGeometry(0, oben, seiten_->width(),
              heightForWidth(seiten_->width()) > 0 ? heightForWidth(seiten_->width())
                                                   : sizeHint().height());
}

}  // namespace tessaro
