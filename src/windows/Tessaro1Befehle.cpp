// Menus, shortcuts, tool buttons and which of them are enabled.

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "Tessaro1.h"
#include "myObjecte.h"

namespace tessaro {

namespace {

// An empty key sequence leaves the command without a shortcut.
QAction* Befehl(QMenu* menu, const char* name, const QString& text,
                const QKeySequence& taste = {}) {
  QAction* a = menu->addAction(text);
  a->setObjectName(name);
  a->setShortcut(taste);
  return a;
}

// The tool button of a command: its own name, caption and hint.
void Werkzeugknopf(QToolBar* leiste, QAction* a, const char* name, const QString& hinweis,
                   const QString& beschriftung = {},
                   QStyle::StandardPixmap bild = QStyle::SP_CustomBase) {
  auto* k = new QToolButton(leiste);
  k->setObjectName(name);
  k->setToolTip(hinweis);
  k->setAutoRaise(true);
  // SP_CustomBase stands for no icon: the button then shows its caption as text.
  if (bild != QStyle::SP_CustomBase) {
    k->setIcon(leiste->style()->standardIcon(bild));
  } else {
    k->setText(beschriftung);
    k->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  // The button only triggers the action and takes on its enabled state, so BefehleFreigeben never
  // has to touch the buttons.
  QObject::connect(k, &QToolButton::clicked, a, &QAction::trigger);
  QObject::connect(a, &QAction::enabledChanged, k, &QToolButton::setEnabled);
  leiste->addWidget(k);
}

}  // namespace

void TTessaro_Main::BefehleAnlegen() {
  QMenu* datei = menuBar()->addMenu("Datei");
  datei->setObjectName("MenuDatei");
  QMenu* neu = datei->addMenu("Neu");
  a_.neuHpt = Befehl(neu, "MenuNeuHpt", "Neues Hauptprogramm", QKeySequence("Ctrl+N"));
  a_.neuU = Befehl(neu, "MenuNeuU", "Neues Unterprogramm", QKeySequence("Ctrl+Alt+N"));
  QMenu* oeffnen = datei->addMenu("Öffnen");
  a_.oeffneH = Befehl(oeffnen, "MenuOeffneH", "öffne Hauptprogramm", QKeySequence("Ctrl+O"));
  a_.oeffneU = Befehl(oeffnen, "MenuOeffneU", "Öffne Unterprogramm", QKeySequence("Ctrl+Alt+O"));
  a_.speichern = Befehl(datei, "MenuSpeichern", "Speichern", QKeySequence("Ctrl+S"));
  a_.speichernUnter = Befehl(datei, "MenuSpeichernUnter", "Speichern unter ...");
  a_.schliessen = Befehl(datei, "MenuSchliessen", "Aktuelle Datei schließen");
  a_.drucken = Befehl(datei, "MenuDrucken", "Drucken", QKeySequence("Ctrl+P"));
  datei->addSeparator();
  // Slots run from 1 to LetzteDateienAnzahl and are stored at index k-1; their captions start
  // empty and LetzteDateienMenue fills them. The slot number reaches mnLastFileClick unchanged.
  for (int k = 1; k <= LetzteDateienAnzahl; ++k) {
    QAction* a = datei->addAction(QString());
    a->setObjectName(QString("mnLastFile%1").arg(k));
    connect(a, &QAction::triggered, this, [this, k] { mnLastFileClick(k); });
    a_.letzte[k - 1] = a;
  }
  datei->addSeparator();
  // Alt+F4 is bound to the command, which closes through closeEvent like any other close.
  a_.beenden = Befehl(datei, "MenuBeenden", "Beenden", QKeySequence("Alt+F4"));

  a_.bearbeiten = menuBar()->addMenu("Bearbeiten");
  a_.bearbeiten->setObjectName("MenuBearbeiten");
  a_.ausschneiden =
      Befehl(a_.bearbeiten, "MenuAusschneiden", "Ausschneiden", QKeySequence("Ctrl+X"));
  a_.kopieren = Befehl(a_.bearbeiten, "MenuKopieren", "Kopieren ", QKeySequence("Ctrl+C"));
  a_.einfuegen = Befehl(a_.bearbeiten, "MenuEinfuegen", "Einfügen", QKeySequence("Ctrl+V"));
  a_.bearbeiten->addSeparator();
  a_.suchen = Befehl(a_.bearbeiten, "MenuSuchen", "Suchen + Ersetzen", QKeySequence("Ctrl+F"));
  a_.weiterSuchen = Befehl(a_.bearbeiten, "MenuWeiterSuchen", "Weiter suchen", QKeySequence("F3"));
  a_.nummerieren = Befehl(a_.bearbeiten, "MenuNummerieren", "Nummerieren", QKeySequence("F2"));
  a_.formatieren = Befehl(a_.bearbeiten, "MenuFormatieren", "Formatieren");
  a_.paramWert =
      Befehl(a_.bearbeiten, "MenuItemParam", "ParamerterWert   (verfolgen)", QKeySequence("F4"));
  // The caption is used exactly as it stands.
  a_.paramListe = Befehl(a_.bearbeiten, "MenuItemParamL", "ParameterListe           \"",
                         QKeySequence("F5"));

  a_.ausfuehren = menuBar()->addMenu("Ausführen");
  a_.ausfuehren->setObjectName("MenuAusfuehren");
  a_.voreinstellung =
      Befehl(a_.ausfuehren, "MenuVoreinstellung", "Voreinstellung", QKeySequence("Ctrl+W"));
  a_.nullpunkte = Befehl(a_.ausfuehren, "MenuNullpunkte", "Nullpunkte", QKeySequence("F6"));
  a_.extras = Befehl(a_.ausfuehren, "MenuItem_Extra", "Extras", QKeySequence("Ctrl+E"));
  a_.simulation = Befehl(a_.ausfuehren, "MenuSimulation", "Simulation", QKeySequence("F7"));
  a_.syntax = Befehl(a_.ausfuehren, "MenuSyntax", "Syntaxprüfung", QKeySequence("Ctrl+F7"));
  a_.simBild = Befehl(a_.ausfuehren, "MenuSimBild", "letztes Simulationsbild", QKeySequence("F8"));

  QToolBar* leiste = addToolBar("Werkzeugleiste");
  leiste->setObjectName("ToolBar1");
  // The tool bar cannot be moved or torn off.
  leiste->setMovable(false);
  Werkzeugknopf(leiste, a_.neuHpt, "SpeedBtNeu", " neues Programm ", {}, QStyle::SP_FileIcon);
  Werkzeugknopf(leiste, a_.oeffneH, "SpeedBtNeu1", " Datei oeffnen  ", {},
                QStyle::SP_DialogOpenButton);
  Werkzeugknopf(leiste, a_.speichern, "SpeedBtNeu2", " Datei Speichern  (Strg+S)", {},
                QStyle::SP_DialogSaveButton);
  Werkzeugknopf(leiste, a_.schliessen, "SpeedBtSchliessen", " Seite entfernen    ", {},
                QStyle::SP_DialogCloseButton);
  leiste->addSeparator();
  Werkzeugknopf(leiste, a_.suchen, "SpeedBtn_Test", " Suchen und Ersetzen  (Strg+F)", "Suchen");
  Werkzeugknopf(leiste, a_.nummerieren, "SpeedButton_Format",
                " Tabelliert oder Nummeriert den Programmtext (F2) ", "N10");
  Werkzeugknopf(leiste, a_.formatieren, "SpeedButton_Format1",
                " Formatiert Größe und Farbe des Programmtextes  ", "Schrift");
  leiste->addSeparator();
  Werkzeugknopf(leiste, a_.voreinstellung, "SpeedButton_VoreinStllng",
                " Werkstück und Werkzeuge definieren  (Strg+W)", "Werkstück");
  Werkzeugknopf(leiste, a_.nullpunkte, "SpeedButton_Nullpunkte",
                " Nullpunkte G54-G57 setzen.  (F6)", "G54");
  Werkzeugknopf(leiste, a_.simBild, "SpeedBtn_SimBild", " Zeigt das letzte Simulationsbild.   (F8)",
                {}, QStyle::SP_DesktopIcon);
  Werkzeugknopf(leiste, a_.simulation, "SpeedBtn_Simulieren", " startet Simulationsfenster ",
                "Simulieren  F7");
  Werkzeugknopf(leiste, a_.syntax, "SpeedBtn_SyntaxPr",
                " syntaktische Pruefung (ohne Simulation)   (Strg+F7)", "Syntax?");

  // Only the file and run commands, and clipboard editing, are connected here; the other editing
  // tools are connected in BearbeitenAnlegen.
  connect(a_.neuHpt, &QAction::triggered, this, &TTessaro_Main::MenuNeuHptClick);
  connect(a_.neuU, &QAction::triggered, this, &TTessaro_Main::MenuNeuUClick);
  connect(a_.oeffneH, &QAction::triggered, this, &TTessaro_Main::MenuOeffneHClick);
  connect(a_.oeffneU, &QAction::triggered, this, &TTessaro_Main::MenuOeffneUClick);
  connect(a_.speichern, &QAction::triggered, this, &TTessaro_Main::MenuSpeichernClick);
  connect(a_.speichernUnter, &QAction::triggered, this, &TTessaro_Main::MenuSpeichernUnterClick);
  connect(a_.schliessen, &QAction::triggered, this, &TTessaro_Main::MenuSchliessenClick);
  connect(a_.beenden, &QAction::triggered, this, &TTessaro_Main::MenuBeendenClick);
  connect(a_.ausschneiden, &QAction::triggered, this, &TTessaro_Main::MenuAusschneidenClick);
  connect(a_.kopieren, &QAction::triggered, this, &TTessaro_Main::MenuKopierenClick);
  connect(a_.einfuegen, &QAction::triggered, this, &TTessaro_Main::MenuEinfuegenClick);
  connect(a_.voreinstellung, &QAction::triggered, this, &TTessaro_Main::MenuVoreinstellungClick);
  connect(a_.nullpunkte, &QAction::triggered, this, &TTessaro_Main::SpeedButton_NullpunkteClick);
  connect(a_.extras, &QAction::triggered, this, &TTessaro_Main::MenuItem_ExtraClick);
  connect(a_.syntax, &QAction::triggered, this, &TTessaro_Main::SpeedBtn_SyntaxPrClick);
  connect(a_.simulation, &QAction::triggered, this, &TTessaro_Main::MenuSimulationClick);
  connect(a_.simBild, &QAction::triggered, this, &TTessaro_Main::SpeedBtn_SimBildClick);
}

// The new, open, quit and recent-file entries are never touched here and stay enabled at all
// times.
void TTessaro_Main::BefehleFreigeben(bool bearbeiten, bool ausfuehren) {
  for (QAction* a : {a_.speichern, a_.speichernUnter, a_.schliessen, a_.drucken})
    a->setEnabled(bearbeiten);
  // The menu and each of its actions are set, so the shortcuts and linked tool buttons follow as
  // well. With bearbeiten false, search, renumber, font and the parameter commands all go off.
  a_.bearbeiten->setEnabled(bearbeiten);
  for (QAction* a : a_.bearbeiten->actions()) a->setEnabled(bearbeiten);
  // The run menu follows ausfuehren on its own, so a tab can enable editing without enabling runs.
  a_.ausfuehren->setEnabled(ausfuehren);
  for (QAction* a : a_.ausfuehren->actions()) a->setEnabled(ausfuehren);
}

void TTessaro_Main::MenuAusschneidenClick() {
  // With no tab open, cut, copy and paste do nothing.
  if (TmyTabSheet* t = Tab(AktiverTab())) t->mySEdit()->cut();
}

void TTessaro_Main::MenuKopierenClick() {
  if (TmyTabSheet* t = Tab(AktiverTab())) t->mySEdit()->copy();
}

void TTessaro_Main::MenuEinfuegenClick() {
  if (TmyTabSheet* t = Tab(AktiverTab())) t->mySEdit()->paste();
}

void TTessaro_Main::MenuBeendenClick() {
  // Goes through closeEvent, which can refuse while a panel or a run waits, or when FormCloseQuery
  // says no.
  close();
}

}  // namespace tessaro
