#pragma once
// The dialog layer of the tests: scripted answers and file names, and a record
// of everything shown, played and waited for.

#include <QFont>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "Dialoge.h"

namespace tessaro {

class TestDialoge : public Dialoge {
 public:
  struct Gezeigt {
    Dialogart art;
    QString titel, text;
    QStringList knoepfe;  // empty for a box with only OK
  };

  std::deque<Antwort> antworten;        // for questions; none left: closed
  std::deque<QString> oeffnen;          // names chosen in open dialogs; none left: cancelled
  std::deque<QString> speichern;        // likewise for save dialogs
  std::deque<QString> drucken;          // PDF files chosen in print dialogs; none left: cancelled
  std::deque<QFont> schriften;          // fonts chosen in font dialogs; none left: cancelled
  std::function<void(int)> beimWarten;  // looks at the windows while time passes

  std::vector<Gezeigt> gezeigt;
  QStringList klaenge;
  int piepser = 0;
  int dateidialoge = 0;
  int druckdialoge = 0;
  std::vector<int> wartezeiten;

  Antwort Frage(Dialogart art, const QString& titel, const QString& text,
                const std::vector<Knopf>& knoepfe) override;
  void Meldung(Dialogart art, const QString& titel, const QString& text) override;
  QString DateiOeffnen(const QString& titel, const QString& filter, const QString& ordner) override;
  QString DateiSpeichern(const QString& titel, const QString& filter, const QString& ordner,
                         const QString& name) override;
  bool DruckerWaehlen(QPrinter& drucker) override;
  bool SchriftWaehlen(QFont& schrift) override;
  void Piep() override { ++piepser; }
  void Klang(const QString& name) override { klaenge << name; }
  void Warten(int millisekunden) override;
};

}  // namespace tessaro
