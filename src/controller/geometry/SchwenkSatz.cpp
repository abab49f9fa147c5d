// Block time of the swivelled planes: G15, G16 and G17 become swivel elements.

#include <cmath>

#include "Ebenengeometrie.h"
#include "Schwenkebenen.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

// Word i is read into Ebenenpunkte[i+1], so XD, YD and ZD land at 1..3, the part that Ausfuehren
// adds to the shift for code -4.
const char* const PunktWorte[] = {"XD", "YD", "ZD", "XE", "YE", "ZE", "XF", "YF", "ZF"};
const char* const VektorWorte[] = {"XB", "YB", "ZB", "XN", "YN", "ZN"};
// Bit i stands for word i, so AS with CS gives 1 | 4 = 5.
const char* const Schnittwinkelworte[] = {"AS", "BS", "CS"};  // bits 1, 2, 4

// Letters inside a formula are no words of the block.
bool Enthaelt(const Steuerung& st, const std::string& satz, std::string_view zeichen) {
  const char auf = st.dialekt.Auf();
  // The check is on single characters. "D" is found inside XD, and a bracketed formula is skipped
  // to KlammerEnde.
  for (std::size_t i = 0; i < satz.size();) {
    if (satz[i] == auf) {
      i = st.scanner.KlammerEnde(satz, i);
      continue;
    }
    if (zeichen.find(satz[i]) != std::string_view::npos) return true;
    ++i;
  }
  return false;
}

int AchseVon(char c) {
  // The result is the Koord index 1..3, and 0 marks a word that is not a rotation.
  return c == 'A' ? 1 : c == 'B' ? 2 : c == 'C' ? 3 : 0;
}

}  // namespace

void Schwenkebenen::Zuruecksetzen() {
  Ebenenpunkte = {};
  RelativSchwenkErlaubt = true;
  hText_.clear();
}

void Schwenkebenen::SchwenkZeilePruefen() {
  const Scanner& sc = st_.scanner;
  const std::string& satz = st_.interpreter.SatzText;
  auto hat = [&](const char* a) { return sc.HatAdresse(a, satz); };
  // Each of the two groups reports its own error, so a block with both reports both.
  if (hat("X") || hat("Y") || hat("Z")) st_.meldungen.MeldeFehler(Katalog(139));
  if (hat("A") || hat("B") || hat("C")) st_.meldungen.MeldeFehler(Katalog(153));
}

void Schwenkebenen::HWortLesen() {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  hText_.clear();
  if (!sc.HatAdresse("H", satz)) return;
  const std::string w = sc.WertNehmen("H", satz);
  // A missing value leaves hText_ empty, and HAnwenden then uses mode 2.
  if (!IstKeinWert(w)) hText_ = w;
}

void Schwenkebenen::HAnwenden() {
  TBahnElement& e = st_.bahn.AktElement;
  if (hText_.empty()) {
    e.HModus = 2;
    return;
  }
  const double h = st_.scanner.ZahlWert(hText_);
  // Values outside 0..3 are rejected, and values inside are rounded, so 2.6 becomes H3.
  if (!(h >= 0 && h <= 3)) {
    st_.meldungen.MeldeFehler("H" + hText_ + Katalog(141));
    return;
  }
  e.HModus = static_cast<int>(std::nearbyint(h));
  if (e.HModus == 0) e.Wert += 200;
  if (e.HModus == 3) e.Wert += 100;
}

// The scanner takes the later of two equal words; rotations go in the order written.
std::string Schwenkebenen::WortVornNehmen(const std::string& wort) {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  // The value of the first occurrence is returned. When a second occurrence exists, the text is
  // cut just after the first word begins, so WertNehmen sees only the first, and the rest is
  // joined back on. For "AM10 AM20" the result is 10.
  const std::size_t vorn = sc.WortPosition(wort, satz);
  if (vorn == std::string::npos) return KeinWert;
  const std::size_t weiter = sc.WortPosition(wort, std::string_view(satz).substr(vorn + 1));
  if (weiter == std::string::npos) return sc.WertNehmen(wort, satz);
  const std::size_t schnitt = vorn + 1 + weiter;
  std::string kopf = satz.substr(0, schnitt);
  const std::string wert = sc.WertNehmen(wort, kopf);
  satz = kopf + satz.substr(schnitt);
  return wert;
}

bool Schwenkebenen::EbeneWaehlen(int g) {
  Meldungen& m = st_.meldungen;
  Bahn& b = st_.bahn;
  std::string& satz = st_.interpreter.SatzText;
  SchwenkZeilePruefen();
  RelativSchwenkErlaubt = false;
  if (!st_.dialekt.Streng()) return false;
  HWortLesen();
  TBahnElement& e = b.AktElement;
  // This builds the reset element: G17 with code 0 and zero coordinates, plus the H offset.
  e.Koord[1] = e.Koord[2] = e.Koord[3] = 0.0;
  e.Nummer = 17;
  e.Art = 'G';
  e.Wert = 0.0;
  b.ZielwerteAnheben();
  st_.achsschwenken.WinkelNullen();
  RelativSchwenkErlaubt = true;
  HAnwenden();
  // A block with nothing left keeps only the reset element.
  if (satz.empty() || m.SatzFehlerGesetzt()) return true;
  // The reset first: every plane starts from the zero point's rotation.
  b.ElementAusgeben();
  if (g == 17 && Enthaelt(st_, satz, "M")) {
    RaumdrehungenLesen();
  } else if (g == 17 && Enthaelt(st_, satz, "R")) {
    // Renaming AR, BR, CR to AM, BM, CM (the first occurrence of each) makes SchwenkenRelativ read
    // them as M words with code -8.
    for (const char* achse : {"AR", "BR", "CR"})
      if (const std::size_t p = satz.find(achse); p != std::string::npos) satz[p + 1] = 'M';
    SchwenkenRelativ();
  } else if (Enthaelt(st_, satz, "D")) {
    WoerterLesen(PunktWorte, 9);
    e.Wert = -4;
  } else if (satz.find("XB") != std::string::npos) {
    WoerterLesen(VektorWorte, 6);
    e.Wert = -6;
  } else {
    Schnittwinkel();
  }
  // A plane that cannot be built is found here already, so the check shows it.
  if (!m.SatzFehlerGesetzt()) {
    const std::string fehler = Ebenenfehler();
    if (!fehler.empty()) m.MeldeFehler(fehler);
  }
  return true;
}

void Schwenkebenen::WoerterLesen(const char* const* namen, int anzahl) {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  for (int i = 0; i < anzahl; ++i) {
    // A missing word reports its name and reading goes on, so every missing word of the group is
    // reported.
    if (!sc.HatAdresse(namen[i], satz)) {
      st_.meldungen.MeldeFehler(namen[i] + Katalog(117));
      continue;
    }
    sc.ZahlLesen(namen[i], satz, Ebenenpunkte[i + 1]);
  }
}

void Schwenkebenen::Schnittwinkel() {
  Scanner& sc = st_.scanner;
  Meldungen& m = st_.meldungen;
  std::string& satz = st_.interpreter.SatzText;
  TBahnElement& e = st_.bahn.AktElement;
  const std::string erstes = sc.ErstesWort(satz);
  // The first word written sets the tens: BS 10, AS 20, CS 30. Any other first word is an error.
  const int zehner = erstes == "BS" ? 10 : erstes == "AS" ? 20 : erstes == "CS" ? 30 : 100;
  int menge = 0;
  for (int i = 0; i < 3; ++i)
    if (sc.HatAdresse(Schnittwinkelworte[i], satz)) menge |= 1 << i;
  if (menge == 0 || zehner == 100) {
    m.MeldeFehler(Katalog(116));
    return;
  }
  // A single angle cannot make a plane.
  if (menge == 1 || menge == 2 || menge == 4) {
    m.MeldeFehler(Katalog(124));
    return;
  }
  if (menge == 7) {
    // Two angles make the plane; the one written last is dropped.
    int letzter = 0;
    for (int i = 1; i < 3; ++i)
      if (sc.WortPosition(Schnittwinkelworte[i], satz) >
          sc.WortPosition(Schnittwinkelworte[letzter], satz))
        letzter = i;
    sc.WertNehmen(Schnittwinkelworte[letzter], satz);
    m.MeldeHinweisHier(Katalog(125) + Schnittwinkelworte[letzter]);
    menge &= ~(1 << letzter);
  }
  // Each angle present goes into Koord 1..3 by its bit. For example, "AS30 BS45" gives Koord 1 =
  // 30, Koord 2 = 45 and Wert 20 + 3 = 23.
  for (int i = 0; i < 3; ++i)
    if (menge & (1 << i)) sc.ZahlLesen(Schnittwinkelworte[i], satz, e.Koord[i + 1]);
  e.Wert = zehner + menge;
}

std::string Schwenkebenen::Ebenenfehler() const {
  const TBahnElement& e = st_.bahn.AktElement;
  const int code = static_cast<int>(e.Wert);
  // The matrix is only a throwaway target. Only the error text is used.
  Drehmatrix3 f;
  if (code == -4) return EbeneAusPunkten(Ebenenpunkte, f);
  if (code == -6) return EbeneAusVektoren(Ebenenpunkte, f);
  if (IstSchnittwinkelCode(code))
    return EbeneAusSchnittwinkeln(code, e.Koord[1], e.Koord[2], e.Koord[3], f);
  return {};
}

void Schwenkebenen::RaumdrehungenLesen() {
  Meldungen& m = st_.meldungen;
  std::string& satz = st_.interpreter.SatzText;
  TBahnElement& e = st_.bahn.AktElement;
  const std::string fehler = "G17" + Katalog(168);
  e.Wert = -8;
  HAnwenden();
  // One element per M word, in the order written. Each element is emitted except the last, which
  // stays in AktElement. The loop ends when the text did not shrink, no M is left, or an error was
  // set.
  while (!m.SatzFehlerGesetzt()) {
    e.Koord[1] = e.Koord[2] = e.Koord[3] = 0.0;
    const std::string wort = st_.scanner.ErstesWort(satz);
    const int achse = wort.size() == 2 && wort[1] == 'M' ? AchseVon(wort[0]) : 0;
    if (achse == 0) {
      m.MeldeFehler(fehler);
      return;
    }
    const std::size_t vorher = satz.size();
    e.Koord[achse] = st_.scanner.ZahlWert(WortVornNehmen(wort));
    if (satz.size() >= vorher || !Enthaelt(st_, satz, "M") || m.SatzFehlerGesetzt()) break;
    st_.bahn.ElementAusgeben();
  }
  // An R word that is still left cannot be mixed with M rotations.
  if (!m.SatzFehlerGesetzt() && Enthaelt(st_, satz, "R")) m.MeldeFehler(fehler);
}

void Schwenkebenen::SchwenkenRelativ() {
  Meldungen& m = st_.meldungen;
  Bahn& b = st_.bahn;
  std::string& satz = st_.interpreter.SatzText;
  TBahnElement& e = b.AktElement;
  SchwenkZeilePruefen();
  RelativSchwenkErlaubt = false;
  HWortLesen();
  e.Nummer = 16;
  e.Art = 'G';
  b.ZielwerteAnheben();
  // A G16 with nothing after it keeps code 0 and executes as the reset of the rotation angles.
  if (satz.empty()) {
    e.Wert = 0.0;
    return;
  }
  HAnwenden();
  const std::string fehler = "G16" + Katalog(152);
  while (!m.SatzFehlerGesetzt()) {
    e.Koord[1] = e.Koord[2] = e.Koord[3] = 0.0;
    const std::string wort = st_.scanner.ErstesWort(satz);
    const bool relativ = wort.size() == 2 && (wort[1] == 'R' || wort[1] == 'M');
    const int achse = relativ ? AchseVon(wort[0]) : 0;
    // Without an angle word the element would carry a code from an older block.
    if (achse == 0) {
      m.MeldeFehler(fehler);
      return;
    }
    const std::size_t vorher = satz.size();
    e.Koord[achse] = st_.scanner.ZahlWert(WortVornNehmen(wort));
    e.Wert = wort[1] == 'R' ? -2.0 : -8.0;
    // Both R and M words continue the loop. Each earlier rotation is emitted as an element of its
    // own, and the last one is left in AktElement.
    if (satz.size() >= vorher || !Enthaelt(st_, satz, "RM") || m.SatzFehlerGesetzt()) break;
    b.ElementAusgeben();
  }
}

}  // namespace tessaro
