// The help menu, context help, the info window and printing the active program.

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPrinter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <functional>

#include "Datenordner.h"
#include "Dialoge.h"
#include "Druck.h"
#include "Hilfe.h"
#include "Tessaro1.h"
#include "controller/language/FehlerKatalog.h"
#include "myObjecte.h"
#include "splash.h"

namespace tessaro {

namespace {
// Adds a flat tool button with the given object name to the toolbar. The toolbar is the
// connection's context, so the action is dropped together with it.
void Hilfeknopf(QToolBar* leiste, const char* name, const QString& text, const QString& hinweis,
                const std::function<void()>& aktion) {
  auto* k = new QToolButton(leiste);
  k->setObjectName(name);
  k->setText(text);
  k->setToolTip(hinweis);
  k->setAutoRaise(true);
  QObject::connect(k, &QToolButton::clicked, leiste, aktion);
  leiste->addWidget(k);
}
}  // namespace

// The toolbar "ToolBar1", the button "SpeedBtNeu" and a_.drucken must exist before this runs. If
// findChild finds nothing, those parts are skipped without a message.
void TTessaro_Main::HilfeAnlegen() {
  hilfe_ = new THilfe(st_, DatenOrdner(QCoreApplication::applicationDirPath(), "help"), this);
  info_ = new TFrmInfo(dialoge_, this);
  HilfeAnbinden(this, HilfeThema::Hauptfenster);

  connect(a_.drucken, &QAction::triggered, this, &TTessaro_Main::MenuDruckenClick);

  QMenu* menu = menuBar()->addMenu("  ? ?  ");
  menu->setObjectName("MenuHilfe");
  QAction* hilfe = menu->addAction("Hilfe");
  hilfe->setObjectName("DirHilfe");
  // F1 itself asks for the help of the window in focus; the menu names the key.
  hilfe->setShortcut(QKeySequence("F1"));
  QAction* uebersicht = menu->addAction("Befehlsübersicht");
  uebersicht->setObjectName("MenuBUebersicht");
  uebersicht->setShortcut(QKeySequence("F11"));
  QAction* info = menu->addAction("Info");
  info->setObjectName("MenuInfo");
  connect(hilfe, &QAction::triggered, this, [this] { hilfe_->ZeigeHilfe(HilfeThema::Uebersicht); });
  connect(uebersicht, &QAction::triggered, this,
          [this] { hilfe_->ZeigeHilfe(HilfeThema::Befehle); });
  // The info window opens with show, so it does not block the main window.
  connect(info, &QAction::triggered, info_, &QWidget::show);

  // Without this toolbar, the two help buttons are simply not added.
  if (auto* leiste = findChild<QToolBar*>("ToolBar1")) {
    leiste->addSeparator();
    Hilfeknopf(leiste, "SpeedButton_BUebersicht", "PAL", "Übersicht der PAL-Befehle  (F11)",
               [this] { hilfe_->ZeigeHilfe(HilfeThema::Befehle); });
    Hilfeknopf(leiste, "SpeedButton_DirektF1", "F1",
               "F1  Direkthilfe (Info zum G-Befehl der jew. Editorzeile) ",
               [this] { SpeedButton_DirektF1Click(); });
  }
  if (auto* neu = findChild<QWidget*>("SpeedBtNeu")) HilfeAnbinden(neu, HilfeThema::NeuesProgramm);
}

QString TTessaro_Main::HilfeStartseite() const {
  const QString datei = QDir(hilfe_->Ordner()).filePath("100.html");
  return hilfe_->Ordner().isEmpty() || !QFile::exists(datei)
             ? QString()
             : QUrl::fromLocalFile(datei).toString();
}

// Context help reads the editor of the active tab; with no tab open, the help overview is shown
// instead.
void TTessaro_Main::SpeedButton_DirektF1Click() {
  TmyTabSheet* tab = Tab(AktiverTab());
  if (tab)
    HilfeAnfordern(tab->mySEdit());
  else
    hilfe_->ZeigeHilfe(HilfeThema::Uebersicht);
}

void TTessaro_Main::MenuDruckenClick() {
  const int index = AktiverTab();
  TmyTabSheet* tab = Tab(index);
  const std::vector<std::string> zeilen = tab ? tab->Zeilen() : std::vector<std::string>{};
  // No lines, or a single empty line, counts as an empty program: the error is shown before any
  // printer dialog.
  if (zeilen.empty() || (zeilen.size() == 1 && zeilen[0].empty())) {
    dialoge_.Meldung(Dialogart::Fehler, windowTitle(), QString::fromStdString(Katalog(101)));
    return;
  }
  // The page is set to 600 dpi with zero margins; the tab text names the print job and heads the
  // pages together with the current time.
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setResolution(600);
  drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  drucker.setDocName(seiten_->tabText(index));
  // If the printer choice is cancelled, the function returns without a message.
  if (!dialoge_.DruckerWaehlen(drucker)) return;
  if (!ListeDrucken(drucker, DruckKopf(seiten_->tabText(index), QDateTime::currentDateTime()),
                    zeilen))
    dialoge_.Meldung(Dialogart::Fehler, windowTitle(), "Der Drucker hat den Auftrag abgelehnt.");
}

}  // namespace tessaro
