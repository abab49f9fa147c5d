#pragma once
// The main window: menus and tool bar, one editor tab per open program, the
// panels shown over the editor, and the file flows. Its code is split by
// concern over the Tessaro1*.cpp files.

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QString>
#include <array>
#include <string>

#include "FensterBedienung.h"
#include "controller/Steuerung.h"
#include "files/Einstellungen.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace tessaro {

class Dialoge;
class TFormExtras;
class TFrmInfo;
class TFrmWk;
class THilfe;
class TmyTabSheet;
class TPnlNullpunkte;
class TPnlUProg;
class TPnlWarnung;
class TPnlZeilNumm;
class TSuchBox;
class TMemoParamList;
class TPnlParam;
class TSimFstr;

class TTessaro_Main : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int MaxProgramme = 10;

  TTessaro_Main(Dialoge& dialoge, QString einstellungsDatei, QWidget* parent = nullptr);
  ~TTessaro_Main() override;

  // The open programs, in the order of the pages.
  int TabAnzahl() const;
  TmyTabSheet* Tab(int index) const;  // nullptr outside the pages
  int AktiverTab() const;             // -1 without a page
  void TabZeigen(int index);

  Steuerung& steuerung() { return st_; }
  const Einstellungen& einstellungen() const { return einst_; }

  // Opens a file into a new tab; without a name the open dialog asks for one.
  // `slot` names the recent-file entry the name came from (1 to 6), else 0.
  bool ProgrammOeffnen(bool hauptprogramm, const QString& name = {}, int slot = 0);
  // Writes tab `index` to the file (its extension forced); false after a failure.
  bool ProgrammSchreiben(int index, const QString& name);
  // A file named on the command line: .NC6 as subprogram, everything else as main program.
  void DateiAusBefehlszeile(const QString& pfad);

  // The setup dialogs (Tessaro1Einrichten.cpp); without a program they answer
  // with a message, as when their commands are called while disabled.
  void MenuVoreinstellungClick();
  void SpeedButton_NullpunkteClick();
  void MenuItem_ExtraClick();
  // A simulation start asks this first: when the setup wants the workpiece
  // dialog before every simulation, it is opened and true returned; its OK
  // then goes on through SimulationNachVoreinstellung.
  bool VoreinstellungVorSimulation();

  // What the controller shows through the port.
  void WarnpanelZeigen(const QString& text);
  // A parameter was assigned during a run: the list and the watched value follow.
  void ParameterGeaendert(int n, double wert);
  void FehlerZeileZeigen(int programm, int zeile1);

  // Tessaro1Simulation.cpp
  // Starts the simulation of the active main program: F7, and the workpiece
  // dialog when it was opened for the run. A beep while a run is active.
  void SimulationStarten();
  TSimFstr& Simulationsfenster() const { return *sim_; }

  // Tessaro1Hilfe.cpp
  THilfe& Hilfe() const { return *hilfe_; }
  TFrmInfo& Info() const { return *info_; }
  // The help folder's start page; empty when the program has no help beside it.
  QString HilfeStartseite() const;
  void MenuDruckenClick();
  // Marks the line being run in its editor (1-based).
  void LaufzeileZeigen(int programm, int zeile1);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Aktionen {
    QAction *neuHpt, *neuU, *oeffneH, *oeffneU, *speichern, *speichernUnter, *schliessen, *beenden,
        *ausschneiden, *kopieren, *einfuegen, *voreinstellung, *nullpunkte, *extras, *syntax,
        *simulation, *simBild, *drucken, *suchen, *weiterSuchen, *nummerieren, *formatieren,
        *paramWert, *paramListe;
    QMenu *bearbeiten, *ausfuehren;
    std::array<QAction*, LetzteDateienAnzahl> letzte;
  };

  // Tessaro1Befehle.cpp
  void BefehleAnlegen();
  // A new tab enables the commands of its kind; only when no tab is left are
  // they disabled again, so a run started on a remaining subprogram is answered.
  void BefehleFreigeben(bool bearbeiten, bool ausfuehren);
  void MenuAusschneidenClick();
  void MenuKopierenClick();
  void MenuEinfuegenClick();
  void MenuBeendenClick();

  // Tessaro1Bearbeiten.cpp
  void BearbeitenAnlegen(QWidget* mitte);
  void SpeedButton_FormatClick();
  void BitBtn_ZeilNummClick();
  void SpeedButton_Format1Click();
  void MenuSuchenClick();
  void MenuItemParamClick();
  // F5 toggles the list; during a run (with the parameter just assigned) it refreshes it.
  void MenuItemParamLClick(int n = -1);
  // Rebuilds the list from the values and marks parameter n.
  void ParamListeFuellen(int n);
  // The values count only after a simulation from the active tab; else the notice.
  bool WerteDa();

  // Tessaro1Hilfe.cpp
  void HilfeAnlegen();
  void SpeedButton_DirektF1Click();

  // Tessaro1Tabs.cpp
  TmyTabSheet* TabAnlegen(bool hauptprogramm);
  void TabEntfernen(int index);
  void MenuNeuHptClick();
  void MenuNeuUClick();

  // Tessaro1Dateien.cpp
  void MenuOeffneHClick();
  void MenuOeffneUClick();
  void MenuSpeichernClick();
  bool MenuSpeichernUnterClick();
  void MenuSchliessenClick();
  bool FormCloseQuery();
  bool IstGeoeffnet(const QString& pfad) const;

  // Tessaro1Zuletzt.cpp
  void LetzteDateiMerken(const QString& pfad);
  void LetzteDateienMenue();
  void mnLastFileClick(int slot);

  // Tessaro1Einstellungen.cpp
  void EinstellungenLaden();
  void EinstellungenSichern();
  void FensterlageAnwenden();

  // Tessaro1Simulation.cpp
  void MenuSimulationClick();
  void SpeedBtn_SimBildClick();

  // Tessaro1Pruefung.cpp
  void SpeedBtn_SyntaxPrClick();
  // Loads the tab's setup block into the setup in force (a broken block is
  // rewritten from it) and applies the dialect.
  void EinrichtblockLesen(TmyTabSheet& tab);
  // Colours the programs anew when the comment characters in force changed.
  void FarbenAbgleichen();

  // Tessaro1Einrichten.cpp
  void DialogeAnlegen();
  // The active main program's block into the setup in force (filled from it
  // when empty); message 101 and false without a program.
  bool EinrichtungLaden();
  // The setup in force into the active main program's block; a changed block
  // marks the program modified.
  void EinrichtungSichern();
  // Message 135 and the extras dialog again when a symbol is a comment character.
  void DialektPruefen();
  // The run after the setup: the window at the setup's size, the blank built
  // for it, then the simulation. F7 comes here directly, or through the
  // workpiece dialog's OK when the setup asks for the dialog first.
  void SimulationNachVoreinstellung();
  // A run reads the programs line by line and selects the line it runs: while
  // it goes, no editor takes a change (typing is refused with the beep). The
  // undo history stays as it was.
  void EditorenSperren(bool gesperrt);

  Dialoge& dialoge_;
  FensterBedienung port_;
  Steuerung st_;
  Einstellungen einst_;
  const QString einstellungsDatei_;
  QString progDir_;  // folder the file dialogs start in
  QFont editorSchrift_;
  QColor schriftfarbe_;
  std::string kommentarStand_;  // comment characters the programs are coloured for

  QTabWidget* seiten_ = nullptr;
  QLabel* hinweisZeile_ = nullptr;
  TPnlWarnung* pnlWarnung_ = nullptr;
  TPnlUProg* pnlUProg_ = nullptr;
  TPnlNullpunkte* pnlNullpunkte_ = nullptr;
  TPnlZeilNumm* pnlZeilNumm_ = nullptr;
  TSuchBox* suchBox_ = nullptr;
  TMemoParamList* memoParamList_ = nullptr;
  TPnlParam* pnlParam_ = nullptr;
  TFrmWk* frmWk_ = nullptr;
  TFormExtras* formExtras_ = nullptr;
  TSimFstr* sim_ = nullptr;
  THilfe* hilfe_ = nullptr;
  TFrmInfo* info_ = nullptr;
  Aktionen a_{};
};

}  // namespace tessaro
