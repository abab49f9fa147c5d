#pragma once
// The question the setup dialogs ask before edits are thrown away.

#include <vector>

#include "controller/Bedienung.h"

namespace tessaro {

class Dialoge;

// "Ja", "Nein", "abbrechen".
const std::vector<Knopf>& JaNeinAbbrechen();

// "Achtung!" / "Sollen die Änderungen ignoriert werden?" with "Ja", "Nein",
// "abbrechen"; true only for "Ja".
bool AenderungenIgnorieren(Dialoge& dialoge);

}  // namespace tessaro
