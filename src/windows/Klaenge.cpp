/*
 * Finds a sound by its bare file name in the "Sounds" data folder and plays it, keeping one
 * QSoundEffect per file until the object is destroyed.
 */
#include "Klaenge.h"

#include <QCoreApplication>
#include <QDir>
#include <QSoundEffect>
#include <QUrl>

#include "Datenordner.h"

namespace tessaro {

Klaenge::Klaenge() : ordner_(DatenOrdner(QCoreApplication::applicationDirPath(), "Sounds")) {}

Klaenge::~Klaenge() {
  qDeleteAll(effekte_);
}

QString Klaenge::Datei(const QString& name) const {
  // The names come as written for another platform: backslash, blanks, any case.
  const QString kurz = name.section('\\', -1).section('/', -1).trimmed();
  if (ordner_.isEmpty() || kurz.isEmpty()) return {};
  // An exact match is tried first; only without one are all files compared ignoring case.
  const QStringList treffer = QDir(ordner_).entryList({kurz}, QDir::Files | QDir::CaseSensitive);
  if (!treffer.isEmpty()) return ordner_ + "/" + treffer.first();
  for (const QString& d : QDir(ordner_).entryList(QDir::Files))
    if (d.compare(kurz, Qt::CaseInsensitive) == 0) return ordner_ + "/" + d;
  return {};
}

void Klaenge::Spielen(const QString& name) {
  const QString datei = Datei(name);
  if (datei.isEmpty()) return;
  // The reference inserts a null entry on the first use of a path, so each file gets its effect
  // created once and reused.
  QSoundEffect*& effekt = effekte_[datei];
  if (!effekt) {
    effekt = new QSoundEffect;
    effekt->setSource(QUrl::fromLocalFile(datei));
  }
  effekt->play();
}

}  // namespace tessaro
