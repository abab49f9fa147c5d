/*
 * Asks through the dialog layer whether edits may be dropped. Only "Ja" counts as yes; "Nein",
 * "abbrechen" and closing the box all keep the edits.
 */
#include "Rueckfragen.h"

#include "Dialoge.h"
#include "controller/UIMeldung.h"

namespace tessaro {

const std::vector<Knopf>& JaNeinAbbrechen() {
  // Built once on first use and returned by reference on every later call.
  static const std::vector<Knopf> knoepfe = {{UIMeldung(18), Antwort::Ja},
                                             {UIMeldung(9), Antwort::Nein},
                                             {UIMeldung(11), Antwort::Abbrechen}};
  return knoepfe;
}

bool AenderungenIgnorieren(Dialoge& dialoge) {
  return dialoge.Frage(Dialogart::Frage, QString::fromStdString(UIMeldung(34)),
                       QString::fromStdString(UIMeldung(33)), JaNeinAbbrechen()) == Antwort::Ja;
}

}  // namespace tessaro
