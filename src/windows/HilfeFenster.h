#pragma once
// The help window: numbered HTML topics from the help folder (topic n is the
// page n.html), with links between them and a search over all topics. Esc and
// its "Schließen" button close it.

#include <QString>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace tessaro {

class THilfeFenster : public QWidget {
  Q_OBJECT
 public:
  explicit THilfeFenster(QString ordner, QWidget* parent = nullptr);

  // Shows topic `thema`; false (and a note in the window) when it has no page.
  bool ThemaZeigen(int thema);
  int Thema() const { return thema_; }
  QString Titel() const;
  // The topics whose text holds every word of `suche`, in the order of their numbers.
  std::vector<int> Suchen(const QString& suche);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  struct Seite {
    int thema;
    QString titel, text;
  };
  void SeitenLesen();
  void SucheAnzeigen();

  const QString ordner_;
  int thema_ = 0;
  std::vector<Seite> seiten_;  // read at the first search
  QLineEdit* suchfeld_;
  QListWidget* treffer_;
  QTextBrowser* browser_;
};

}  // namespace tessaro
