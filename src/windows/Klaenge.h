#pragma once
// Plays the application's short WAV sounds asynchronously. Without an audio
// device or without the file nothing is heard and nothing is reported.

#include <QHash>
#include <QString>

class QSoundEffect;

namespace tessaro {

class Klaenge {
 public:
  Klaenge();
  ~Klaenge();
  Klaenge(const Klaenge&) = delete;
  Klaenge& operator=(const Klaenge&) = delete;

  // The name as the controller gives it: "Sounds\\ DingDong1.wav " and the like.
  void Spielen(const QString& name);

 private:
  QString Datei(const QString& name) const;

  QString ordner_;
  QHash<QString, QSoundEffect*> effekte_;
};

}  // namespace tessaro
