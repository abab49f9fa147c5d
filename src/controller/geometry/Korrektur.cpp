/*
 * Reads compensation words of the block into the current element. G41 or G42 sets the side and may
 * carry G1 or an approach G45/G47; G40 may carry a departure G46/G48; G45..G48 as the block's own
 * word take their D or R measure through Mass. An approach or departure first emits the pending
 * element, then reuses it.
 */
#include "Korrektur.h"

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

// D for G45/G46, R for G47/G48; false with the message when it is missing.
bool Korrektur::Mass(int g, double& wert) {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  const char* name = (g == 45 || g == 46) ? "D" : "R";
  if (!sc.HatAdresse(name, satz)) {
    st_.meldungen.MeldeFehler("G" + std::to_string(g) + ":  " + name + Katalog(61));
    return false;
  }
  wert = sc.ZahlWert(sc.WertNehmen(name, satz));
  return true;
}

void Korrektur::Auswahl() {
  Scanner& sc = st_.scanner;
  Bahn& b = st_.bahn;
  std::string& satz = st_.interpreter.SatzText;
  TBahnElement& e = b.AktElement;
  int g = st_.interpreter.AktG;
  if (g == 41 || g == 42) {
    // Mirroring exactly one axis swaps the side: 83 - 41 = 42 and 83 - 42 = 41.
    if (b.SpiegelX != b.SpiegelY) g = 83 - g;
    e.Nummer = g;
    if (!sc.HatAdresse("G", satz)) return;
    const int weiter = sc.GanzZahl(sc.WertNehmen("G", satz));
    if (weiter == 1) {
      satz.insert(0, "G1");
    } else if (weiter == 45 || weiter == 47) {
      double wert = 0.0;
      if (!Mass(weiter, wert)) return;
      b.ElementAusgeben();
      e.Nummer = weiter;
      e.Wert = wert;
    } else {
      st_.meldungen.MeldeFehler(Katalog(80));
    }
    return;
  }
  if (g == 40) {
    const std::size_t p = sc.WortPosition("G", satz);
    if (p == std::string::npos) return;
    std::string rest = satz.substr(p);
    const std::string w = sc.WertNehmen("G", rest);
    if (w != "46" && w != "48") return;  // G1 and others follow as blocks of their own
    satz = satz.substr(0, p) + rest;
    const int weiter = w == "46" ? 46 : 48;
    double wert = 0.0;
    if (!Mass(weiter, wert)) return;
    b.ElementAusgeben();
    e.Nummer = weiter;
    e.Wert = wert;
    return;
  }
  // G45..G48 as the block's own G word.
  double wert = 0.0;
  if (!Mass(g, wert)) return;
  e.Wert = wert;
  // Without X, Y or Z the block only stores its measure. With them it must be a line, so the
  // element is emitted and a G1 line to the target follows.
  if (satz.find_first_of("XYZ") == std::string::npos) return;
  if (sc.HatAdresse("G", satz) && sc.GanzZahl(sc.WertNehmen("G", satz)) != 1) {
    st_.meldungen.MeldeFehler(Katalog(80));
    return;
  }
  b.ElementAusgeben();
  st_.interpreter.AktG = 1;
  e.Art = 'G';
  e.Nummer = 1;
  b.Zielpunkt();
}

}  // namespace tessaro
