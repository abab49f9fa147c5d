#pragma once
// The comparison with the sample solution in the simulation window: after a
// run the button "Vergleich …" asks for the sample's .NC5 file, simulates it
// headless at the size of the learner's part, and the window then shows the
// comparison picture in its views with a line stating the verdict. Going back
// to the editor or the next run leaves the comparison.

#include <QObject>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class QWidget;

namespace tessaro {

class Bildaufbau;
class Dialoge;
class Musterloesung;
class Steuerung;
class TSimFstr;
struct Teilevergleich;

class TSimVergleich : public QObject {
  Q_OBJECT
 public:
  TSimVergleich(Steuerung& st, Dialoge& dialoge, TSimFstr& fenster);
  ~TSimVergleich() override;

  QPushButton* Knopf() const { return knopf_; }
  QLabel* Zeile() const { return zeile_; }

  // "Vergleich …": the whole comparison, from the file dialog to the picture.
  void Starten();
  // Back to the learner's own picture; the sample's controller and its voxels go.
  void Verlassen();
  bool Aktiv() const { return aktiv_; }
  // The pictures the window shows: the comparison's while it is active.
  Bildaufbau& Bilder();

 private:
  // Simulates the sample with a progress dialog; false when it failed or was cancelled.
  bool MusterSimulieren(const QString& pfad);
  void Melden(const QString& text);
  QString Urteilszeile(const Teilevergleich& v, const QString& datei) const;

  Steuerung& st_;
  Dialoge& dialoge_;
  TSimFstr& fenster_;
  QPushButton* knopf_;
  QLabel* zeile_;
  std::unique_ptr<Musterloesung> muster_;
  bool aktiv_ = false;
  QString ordner_;  // where the last sample was found
};

}  // namespace tessaro
