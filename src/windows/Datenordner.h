#pragma once
// The application's data (sounds, help) lies in <prefix>/share/tessaro5 once
// installed, and beside the program in the build tree.

#include <QString>

namespace tessaro {

// The folder `name` ("Sounds", "help") for the program in `programmOrdner`,
// installed before built; empty when neither place holds it.
QString DatenOrdner(const QString& programmOrdner, const QString& name);

}  // namespace tessaro
