/*
 * Builds the main window from its panels and tools and refuses to close it while a panel or a run
 * still waits inside a command. The constructor lays out the hint line and the tab pages, then
 * leaves the menus, editor tools, help, dialogs, settings and recent files to their own setup
 * calls. Their order matters: the commands exist before anything connects to them, and the
 * simulation window exists before the parameter list that is given it.
 */
#include "Tessaro1.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Dialoge.h"
#include "ParamAnzeige.h"
#include "PnlUProg.h"
#include "PnlWarnung.h"
#include "TessaroSim.h"
#include "myObjecte.h"

namespace tessaro {

TTessaro_Main::TTessaro_Main(Dialoge& dialoge, QString einstellungsDatei, QWidget* parent)
    : QMainWindow(parent),
      dialoge_(dialoge),
      port_(*this, dialoge),
      st_(port_),
      einstellungsDatei_(std::move(einstellungsDatei)),
      progDir_(QDir::homePath()) {
  // Members are built in declaration order, so port_ exists before st_ is built from it.
  setObjectName("Tessaro_Main");
  setWindowTitle("Tessaro5");

  auto* mitte = new QWidget(this);
  auto* layout = new QVBoxLayout(mitte);
  layout->setContentsMargins(2, 0, 2, 2);
  layout->setSpacing(2);
  hinweisZeile_ =
      new QLabel("Editierschritte rückgängig mit  Strg+Z     <-->      Strg+Umsch+Z ", mitte);
  hinweisZeile_->setObjectName("Label_Rueckgaengig");
  seiten_ = new QTabWidget(mitte);
  seiten_->setObjectName("PageControl1");
  seiten_->setDocumentMode(true);
  pnlUProg_ = new TPnlUProg(seiten_);
  pnlWarnung_ = new TPnlWarnung(seiten_);
  layout->addWidget(hinweisZeile_);
  auto* reihe = new QHBoxLayout;
  reihe->setSpacing(2);
  reihe->addWidget(seiten_, 1);
  layout->addLayout(reihe, 1);
  setCentralWidget(mitte);
  // Must come before BearbeitenAnlegen, which hands sim_ to the parameter list.
  sim_ = new TSimFstr(st_, dialoge_, this);

  BefehleAnlegen();
  BearbeitenAnlegen(mitte);
  // The parameter list only exists after BearbeitenAnlegen, so it joins the row here, to the right
  // of the pages.
  reihe->addWidget(memoParamList_);
  HilfeAnlegen();
  DialogeAnlegen();
  EinstellungenLaden();
  FensterlageAnwenden();
  LetzteDateienMenue();
  // With no tab open, every file, edit and run command starts disabled.
  BefehleFreigeben(false, false);
  st_.DialektAnwenden();
  // Stored so FarbenAbgleichen can tell when the comment characters in force no longer match the
  // colouring.
  kommentarStand_ = st_.einrichtung.dialekt.KommentarZeichen;
}

TTessaro_Main::~TTessaro_Main() = default;

void TTessaro_Main::closeEvent(QCloseEvent* event) {
  // A panel waiting for its answer or a run holds a loop inside a command;
  // the window must outlive it.
  if (pnlWarnung_->Wartet() || pnlUProg_->Wartet() || st_.pruefung.SimPhase) {
    dialoge_.Piep();
    event->ignore();
    return;
  }
  // Past the busy check, FormCloseQuery alone decides, for example over unsaved programs.
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

void TTessaro_Main::WarnpanelZeigen(const QString& text) {
  pnlWarnung_->Zeigen(text);
}

}  // namespace tessaro
