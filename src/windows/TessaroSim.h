#pragma once
// The simulation window: the picture of the workpiece with the moving tool,
// the status column on the right, the bottom bar with the program line, the
// speed and the run mode, and after the run the views with section planes,
// the part in 3D and as an STL file.
// It shows what the core hands over and passes buttons and keys to the run
// states of the driver; it decides nothing about the simulation itself.

#include <QString>
#include <QWidget>
#include <array>

#include "controller/simulation/Fenstergroessen.h"
#include "controller/simulation/Statusanzeige.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace tessaro {

class Bildaufbau;
class Dialoge;
class Steuerung;
class TPnlSimR;
class TPnlSimU;
class TSim3D;
class TSimBild;
class TSimVergleich;
enum class Ansicht;

class TSimFstr : public QWidget {
  Q_OBJECT
 public:
  TSimFstr(Steuerung& st, Dialoge& dialoge, QWidget* parent = nullptr);

  // The size choice of the workpiece dialog; the next build takes its scale from it.
  void GroesseWaehlen(Fenstergroesse groesse);
  const Fensterlayout& Layout() const { return layout_; }

  // A run starts in the window, or has ended (the window keeps its size meanwhile).
  void LaufBeginnen();
  void LaufBeendet();
  // Hidden by the run control: back to the editor.
  void Verbergen();

  // What the core reports through the port. The status is shown at once when
  // the run changes state, otherwise when events are processed next.
  void Anzeigen(const Simulationsstatus& s);
  void AnzeigeNachholen();
  void Neuzeichnen();

  // A view button; the section scroll bars of the orthographic views.
  void AnsichtZeigen(Ansicht a);
  // The view again from the pictures now shown, its section kept.
  void AnsichtErneuern(Ansicht a);
  // The comparison with the sample solution began or ended.
  void BildquelleGewechselt();
  // The "3D" button: the finished part turned by the mouse (TessaroSim3D.cpp).
  void DreiDZeigen();
  // "Als STL speichern …", offered under `teilname` (the program's name with .stl).
  void AlsStlSpeichern();
  void TeilnameVorschlagen(const QString& teilname) { teilname_ = teilname; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;  // FormKeyDown, TessaroSimTasten.cpp
  void closeEvent(QCloseEvent* e) override;   // FormCloseQuery
  void resizeEvent(QResizeEvent* e) override;  // FormResize

 private:
  void Verbinden();
  void DreiDEinrichten();
  void Anordnen();
  void StatusZeigen();
  void SchnittGeaendert(Ansicht a, int p);
  // The slider to a new position; the driver clamps it and sets the speed.
  void SchieberAuf(int position);
  int Schieberposition() const { return schieber_; }
  // The pictures shown: the run's, or the comparison's while it is on.
  Bildaufbau& Bilder();

  Steuerung& st_;
  Dialoge& dialoge_;
  Fensterlayout layout_ = StandardLayout();
  TSimBild* bild_;
  TPnlSimR* rechts_;
  TPnlSimU* unten_;
  TSimVergleich* vergleich_;
  QLabel *hinweis_, *zyklus_, *kollision_;
  QPushButton *abbruch_, *fertig_;
  std::array<QScrollBar*, 3> schnitte_{};  // top, front, side
  QToolButton* knopf3D_;
  QPushButton* knopfStl_;
  TSim3D* dreiD_ = nullptr;  // made at the first use: it needs OpenGL
  QString teilname_;
  Simulationsstatus status_;
  bool statusFaellig_ = false;
  bool laeuft_ = false;
  int schieber_ = -1;  // -1 until the layout is known
};

}  // namespace tessaro
