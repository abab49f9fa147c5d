#include "Hilfe.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>
#include <cctype>

#include "HilfeFenster.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {
constexpr const char* ThemaEigenschaft = "hilfeThema";
const QEvent::Type HilfeEreignis = static_cast<QEvent::Type>(QEvent::registerEventType());

const QWidget* ThemaTraeger(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (w->property(ThemaEigenschaft).toInt() > 0) return w;
  return nullptr;
}
}  // namespace

void HilfeAnbinden(QWidget* fenster, int thema) {
  fenster->setProperty(ThemaEigenschaft, thema);
}

void HilfeAnfordern(QWidget* w) {
  QEvent anfrage(HilfeEreignis);
  QApplication::sendEvent(w, &anfrage);
}

QPushButton* HilfeKnopf(QWidget* dialog) {
  auto* knopf = new QPushButton("Hilfe", dialog);
  knopf->setObjectName("BitBHilfe");
  knopf->setAutoDefault(false);
  QObject::connect(knopf, &QPushButton::clicked, knopf, [knopf] { HilfeAnfordern(knopf); });
  return knopf;
}

int EditorZeilenThema(Steuerung& st, std::string zeile) {
  Scanner& sc = st.scanner;
  const std::size_t g = sc.WortPosition("G", zeile);
  // Only a plain number is read: a formula would be evaluated, and looking
  // something up must not change the parameters or report anything.
  if (g == std::string::npos || g + 1 >= zeile.size() ||
      !std::isdigit(static_cast<unsigned char>(zeile[g + 1])))
    return HilfeThema::Befehle;
  const std::string wert = sc.WertNehmen("G", zeile);
  // A formula or anything else that is no plain whole number has no G topic.
  if (wert.empty() || wert.size() > 3 || wert.find_first_not_of("0123456789") != std::string::npos)
    return HilfeThema::Befehle;
  return HilfeThema::GBefehl(std::stoi(wert));
}

THilfe::THilfe(Steuerung& st, QString ordner, QObject* parent)
    : QObject(parent), st_(st), ordner_(std::move(ordner)) {
  qApp->installEventFilter(this);
}

THilfe::~THilfe() {
  delete fenster_;
}

THilfeFenster* THilfe::Fenster() const {
  return fenster_;
}

void THilfe::ZeigeHilfe(int thema) {
  if (!fenster_) fenster_ = new THilfeFenster(ordner_);
  fenster_->ThemaZeigen(thema);
  // A modal dialog blocks every window but those that belong to it. Over such
  // a dialog the help belongs to it, so both take input side by side; made
  // modal itself, the help would lock the dialog until it was closed.
  const QWidget* modal = QApplication::activeModalWidget();
  fenster_->winId();  // the window handle exists from here on
  fenster_->windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
  fenster_->show();
  fenster_->raise();
  fenster_->activateWindow();
}

int THilfe::KontextThema(QWidget* w) {
  // The page control, or its row of tabs, stands for its page in front.
  QWidget* bei = w;
  auto* seiten = qobject_cast<QTabWidget*>(w);
  if (!seiten && qobject_cast<QTabBar*>(w)) seiten = qobject_cast<QTabWidget*>(w->parentWidget());
  if (seiten && seiten->currentWidget()) {
    QWidget* seite = seiten->currentWidget();
    auto* editor = seite->findChild<QsciScintilla*>();
    bei = editor ? editor : seite;
  }
  const QWidget* traeger = ThemaTraeger(bei);
  if (!traeger) return 0;
  const int thema = traeger->property(ThemaEigenschaft).toInt();
  if (thema != HilfeThema::Editor) return thema;
  const auto* editor = qobject_cast<const QsciScintilla*>(traeger);
  if (!editor) return HilfeThema::Uebersicht;
  int zeile = 0, spalte = 0;
  editor->getCursorPosition(&zeile, &spalte);
  QString text = editor->text(zeile);
  while (text.endsWith('\n') || text.endsWith('\r')) text.chop(1);
  return EditorZeilenThema(st_, text.toStdString());
}

bool THilfe::eventFilter(QObject* ziel, QEvent* ereignis) {
  if (ereignis->type() == HilfeEreignis && ziel->isWidgetType()) {
    const int thema = KontextThema(static_cast<QWidget*>(ziel));
    if (thema > 0) ZeigeHilfe(thema);
    return true;
  }
  const bool istF1 =
      (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::ShortcutOverride) &&
      static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F1 &&
      static_cast<QKeyEvent*>(ereignis)->modifiers() == Qt::NoModifier;
  if (!istF1 || !ziel->isWidgetType()) return false;
  // The key comes first as a shortcut override: taking it keeps the menu's
  // F1 from answering, so the press itself arrives here.
  if (ereignis->type() == QEvent::ShortcutOverride) {
    ereignis->accept();
    return true;
  }
  // Keys go to the widget in focus: the topic is looked for from there up.
  const int thema = KontextThema(static_cast<QWidget*>(ziel));
  if (thema > 0) ZeigeHilfe(thema);
  return true;
}

}  // namespace tessaro
