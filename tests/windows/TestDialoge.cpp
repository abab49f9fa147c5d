/*
 * Plays the dialogs from prepared queues. Questions and messages are recorded in gezeigt, and file
 * and print dialogs are counted. Answers, names and fonts are taken from the front of their deque,
 * and an empty deque means closed or cancelled.
 */
#include "TestDialoge.h"

#include <QPrinter>

namespace tessaro {

namespace {
// An exhausted deque gives an empty QString, which callers treat as cancelled.
QString Naechster(std::deque<QString>& d) {
  if (d.empty()) return {};
  QString s = d.front();
  d.pop_front();
  return s;
}
}  // namespace

Antwort TestDialoge::Frage(Dialogart art, const QString& titel, const QString& text,
                           const std::vector<Knopf>& knoepfe) {
  QStringList k;
  for (const Knopf& kn : knoepfe) k << QString::fromStdString(kn.text);
  // The question is recorded before it is answered, so one with no scripted answer still shows up
  // in gezeigt.
  gezeigt.push_back({art, titel, text, k});
  if (antworten.empty()) return Antwort::Geschlossen;
  const Antwort a = antworten.front();
  antworten.pop_front();
  return a;
}

void TestDialoge::Meldung(Dialogart art, const QString& titel, const QString& text) {
  gezeigt.push_back({art, titel, text, {}});
}

QString TestDialoge::DateiOeffnen(const QString&, const QString&, const QString&) {
  ++dateidialoge;
  return Naechster(oeffnen);
}

QString TestDialoge::DateiSpeichern(const QString&, const QString&, const QString&,
                                    const QString&) {
  ++dateidialoge;
  return Naechster(speichern);
}

bool TestDialoge::SchriftWaehlen(QFont& schrift) {
  if (schriften.empty()) return false;
  schrift = schriften.front();
  schriften.pop_front();
  return true;
}

bool TestDialoge::DruckerWaehlen(QPrinter& drucker) {
  ++druckdialoge;
  const QString datei = Naechster(drucken);
  // A queued empty name cancels just as an exhausted queue does.
  if (datei.isEmpty()) return false;
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(datei);
  return true;
}

void TestDialoge::Warten(int millisekunden) {
  wartezeiten.push_back(millisekunden);
  if (beimWarten) beimWarten(millisekunden);
}

}  // namespace tessaro
