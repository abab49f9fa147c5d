// The finished part in 3D and as an STL file: the "3D" button beside the
// view buttons and "Als STL speichern …" below them, shown after a run.

#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "Dialoge.h"
#include "Hilfe.h"
#include "Rueckfragen.h"
#include "Sim3D.h"
#include "SimBild.h"
#include "SimStatusspalte.h"
#include "TessaroSim.h"
#include "controller/Steuerung.h"
#include "controller/UIMeldung.h"
#include "files/StlDatei.h"

namespace tessaro {

namespace {
const QString StlTitel = "Als STL speichern";
}  // namespace

// The 3D button and the STL button are created once and handed to the same right-hand column: the
// 3D button is passed with false and the STL button with true. Both clicks are routed through
// lambdas to the two members below.
void TSimFstr::DreiDEinrichten() {
  knopf3D_ = new QToolButton(this);
  knopf3D_->setObjectName("BtBtn3D");
  knopf3D_->setText("3D");
  knopf3D_->setToolTip(
      "Das fertige Teil räumlich: Ziehen dreht es, das Mausrad zoomt,\n"
      "ein Doppelklick stellt die erste Ansicht wieder her.");
  knopf3D_->setFocusPolicy(Qt::NoFocus);
  // Expanding vertically lets the 3D button take the full height the column offers it, unlike the
  // STL button, which keeps its default size policy.
  knopf3D_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  HilfeAnbinden(knopf3D_, HilfeThema::DreiD);
  rechts_->AnsichtenErgaenzen(knopf3D_, false);
  knopfStl_ = new QPushButton(StlTitel + " …", this);
  knopfStl_->setObjectName("BtBtnStl");
  knopfStl_->setToolTip("Das fertige Teil als STL-Datei, z. B. für den 3D-Drucker oder das CAD");
  knopfStl_->setFocusPolicy(Qt::NoFocus);
  HilfeAnbinden(knopfStl_, HilfeThema::Stl);
  rechts_->AnsichtenErgaenzen(knopfStl_, true);
  connect(knopf3D_, &QToolButton::clicked, this, [this] { DreiDZeigen(); });
  connect(knopfStl_, &QPushButton::clicked, this, [this] { AlsStlSpeichern(); });
}

void TSimFstr::DreiDZeigen() {
  // Until the images report ready, a click does nothing.
  if (!st_.bilder.Bereit()) return;
  // The section scroll bars belong to the flat section views, so they are hidden while the 3D view
  // covers the picture.
  for (QScrollBar* s : schnitte_) s->hide();
  // The 3D widget is created on the first click and reused afterwards. Its geometry is copied from
  // the picture only here, at creation.
  if (!dreiD_) {
    dreiD_ = new TSim3D(this);
    HilfeAnbinden(dreiD_, HilfeThema::DreiD);
    dreiD_->setGeometry(bild_->geometry());
  }
  // The part as the other views show it after the run.
  st_.bilder.Aktualisieren();
  // The display asks the workpiece for its mesh with true; the STL export below asks with false.
  dreiD_->NetzZeigen(st_.werkstueck.Netz(true));
  dreiD_->show();
  dreiD_->raise();
  // The abort and done buttons are raised after the 3D view so they stay on top of it.
  for (QWidget* w : {static_cast<QWidget*>(abbruch_), static_cast<QWidget*>(fertig_)}) w->raise();
  // Validity is checked only after show(). A view that could not start is hidden again, so no
  // blank widget is left over the picture.
  if (!dreiD_->isValid()) {
    dreiD_->hide();
    dialoge_.Meldung(Dialogart::Fehler, "3D",
                     "Die 3D-Ansicht braucht OpenGL, das hier nicht zur Verfügung steht.");
  }
}

void TSimFstr::AlsStlSpeichern() {
  if (!st_.bilder.Bereit()) return;
  // The suggestion is split for the dialog into a folder and a file name. For example,
  // "werk/Teil5.stl" gives "werk" and "Teil5.stl", while the fallback "Teil.stl" gives "." and
  // "Teil.stl".
  const QFileInfo vorschlag(teilname_.isEmpty() ? "Teil.stl" : teilname_);
  QString pfad = dialoge_.DateiSpeichern(StlTitel, "STL-Dateien (*.stl)|*.stl", vorschlag.path(),
                                         vorschlag.fileName());
  if (pfad.isEmpty()) return;
  // The extension is added only when there is no suffix at all: "Teil" becomes "Teil.stl", but
  // "Teil.txt" stays as it is.
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += ".stl";
  const auto text = [](int n) { return QString::fromStdString(UIMeldung(n)); };
  // Writing continues only on Ja; both Nein and Abbrechen return without writing.
  if (QFileInfo::exists(pfad) &&
      dialoge_.Frage(Dialogart::Warnung, StlTitel, text(23) + pfad + text(24), JaNeinAbbrechen()) !=
          Antwort::Ja)
    return;
  // The images are refreshed first, so the mesh that is written matches what the views show.
  st_.bilder.Aktualisieren();
  std::string fehler;
  // StlSchreiben reports a failure through fehler, and that text is shown unchanged in the error
  // dialog.
  if (!StlSchreiben(st_.werkstueck.Netz(false), pfad.toStdString(), fehler))
    dialoge_.Meldung(Dialogart::Fehler, StlTitel, QString::fromStdString(fehler));
}

}  // namespace tessaro
