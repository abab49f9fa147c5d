/*
 * Tries the installed share folder first, then the folder beside the program, and returns the
 * first that exists as an absolute path.
 */
#include "Datenordner.h"

#include <QDir>

namespace tessaro {

QString DatenOrdner(const QString& programmOrdner, const QString& name) {
  for (const QString& kandidat :
       {programmOrdner + "/../share/tessaro5/" + name, programmOrdner + "/" + name}) {
    const QDir ordner(kandidat);
    if (ordner.exists()) return ordner.absolutePath();
  }
  return {};
}

}  // namespace tessaro
