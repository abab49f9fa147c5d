// The syntax check and what the controller shows in the editor.

#include "Dialoge.h"
#include "Tessaro1.h"
#include "files/Einrichtblock.h"
#include "myObjecte.h"

namespace tessaro {

void TTessaro_Main::SpeedBtn_SyntaxPrClick() {
  st_.pruefung.SpeedBtn_SyntaxPrClick();
  FarbenAbgleichen();  // the check applied the program's dialect
}

void TTessaro_Main::EinrichtblockLesen(TmyTabSheet& tab) {
  EinrichtblockUebernehmen(tab.myMemo, st_.einrichtung);
  st_.DialektAnwenden();
  FarbenAbgleichen();
  DialektPruefen();
}

void TTessaro_Main::FarbenAbgleichen() {
  if (st_.einrichtung.dialekt.KommentarZeichen == kommentarStand_) return;
  kommentarStand_ = st_.einrichtung.dialekt.KommentarZeichen;
  for (int i = 0; i < TabAnzahl(); ++i) Tab(i)->NeuFaerben();
}

void TTessaro_Main::FehlerZeileZeigen(int programm, int zeile1) {
  TmyTabSheet* tab = Tab(programm);
  if (!tab) return;
  TabZeigen(programm);
  tab->FehlerZeileZeigen(zeile1, [this](int ms) { dialoge_.Warten(ms); });
}

}  // namespace tessaro
