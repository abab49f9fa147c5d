#pragma once
// The dialog layer of the running application: Qt message boxes, file dialogs,
// the system beep, asynchronous sounds and waits in a local event loop.

#include <QPointer>
#include <QWidget>

#include "Dialoge.h"
#include "Klaenge.h"

namespace tessaro {

class QtDialoge : public Dialoge {
 public:
  void SetzeEltern(QWidget* eltern) { eltern_ = eltern; }

  Antwort Frage(Dialogart art, const QString& titel, const QString& text,
                const std::vector<Knopf>& knoepfe) override;
  void Meldung(Dialogart art, const QString& titel, const QString& text) override;
  QString DateiOeffnen(const QString& titel, const QString& filter, const QString& ordner) override;
  QString DateiSpeichern(const QString& titel, const QString& filter, const QString& ordner,
                         const QString& name) override;
  bool DruckerWaehlen(QPrinter& drucker) override;
  bool SchriftWaehlen(QFont& schrift) override;
  void Piep() override;
  void Klang(const QString& name) override { klaenge_.Spielen(name); }
  void Warten(int millisekunden) override;

 private:
  QPointer<QWidget> eltern_;
  Klaenge klaenge_;
};

}  // namespace tessaro
