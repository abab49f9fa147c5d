/*
 * Turns one program block at a time into path elements. SatzInterpretieren fetches the next block
 * and handles program end, IF, GOTO, WHILE and loop ends. It then takes the immediate words G94 to
 * G97, T, M, F and S, unless the block defines a cycle, and leaves the rest to Wortschleife, which
 * takes one G or coordinate word per pass and hands it to GVerteilen. Every step consumes its
 * words from SatzText, so what remains is still unread. AktG holds the current word's code, and
 * ModalWeg holds the last of G0 to G3, which a coordinate word without a G reuses.
 */
#include "Interpreter.h"

#include <cmath>
#include <cstdlib>

#include "FehlerKatalog.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {

// G0 to G3 and G10 to G13 count as a motion for the block's motion check.
bool IstBewegung(int g) { return (g >= 0 && g <= 3) || (g >= 10 && g <= 13); }

// "END" and a loop number: a loop end reached by reading, as with nested loops
// that end on adjacent lines.
bool IstSchleifenende(const std::string& s) {
  // END3 is a loop end; END alone and END3A are not.
  if (s.compare(0, 3, "END") != 0 || s.size() == 3) return false;
  for (std::size_t i = 3; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

}  // namespace

// -999 stands for no G word and 999 for no modal motion yet; a coordinate word before any G0 to G3
// therefore reaches the dispatch as 999.
void Interpreter::Zuruecksetzen() {
  SatzText.clear();
  AktG = -999;
  ModalWeg = 999;
}

bool Interpreter::Streng() const { return st_.dialekt.Streng(); }

// Used for blocks consumed without another element, such as assignments and loop ends.
void Interpreter::Zeilenmarke() {
  st_.bahn.AktElement.Art = 'K';
  st_.bahn.ElementAusgeben();
}

void Interpreter::NichtPAL(const char* adresse, int nummer) {
  st_.meldungen.MeldeFehler(adresse + std::to_string(nummer) + Katalog(143));
}

// Returns false at program end or once a block error is set, and true when interpretation may go
// on.
bool Interpreter::SatzInterpretieren() {
  Meldungen& m = st_.meldungen;
  Scanner& sc = st_.scanner;
  if (m.SatzFehlerGesetzt()) return false;
  // A call still expanding its holes hands on its next part before any new block.
  if (st_.zyklen.Laeuft()) return st_.zyklen.Fortsetzen();
  // Blocks holding a single space are skipped; a read error ends the loop.
  do {
    SatzText = st_.speicher.SatzHolen();
  } while (SatzText == " " && !m.SatzFehlerGesetzt());
  if (m.SatzFehlerGesetzt()) return false;

  // Program end emits M30; a cycle definition still open is reported at its own program and line,
  // not at the end.
  if (SatzText == EndeMarke) {
    Bahn& b = st_.bahn;
    b.ProgEnde = true;
    b.AktElement.Art = 'M';
    b.AktElement.Nummer = 30;
    b.ElementAusgeben();
    const Zyklen& z = st_.zyklen;
    if (z.ZyklusOffen) m.MeldeFehlerAn(z.ZyklusProgramm, z.ZyklusZeile, Katalog(71));
    return false;
  }

  if (SatzText.empty()) Zeilenmarke();
  // A leading N word is consumed so that the control words below are found at the start.
  if (sc.ErstesWort(SatzText) == "N") sc.WertNehmen("N", SatzText);
  if (SatzText.size() < 2) {
    Zeilenmarke();
    if (SatzText.empty()) Zeilenmarke();
  }

  std::string wort = sc.ErstesWort(SatzText);
  // A false IF drops the rest of the block and counts as success unless the condition set an
  // error; a true IF lets the words after it run as a normal block.
  if (wort == "IF") {
    if (!st_.ablauf.If(SatzText)) {
      SatzText.clear();
      return !m.SatzFehlerGesetzt();
    }
    wort = sc.ErstesWort(SatzText);
  }
  // GOTO and WHILE take the whole block.
  if (wort == "GOTO" || wort == "WHILE") {
    if (wort == "GOTO")
      st_.ablauf.Goto(SatzText);
    else
      st_.ablauf.While(SatzText);
    SatzText.clear();
    return !m.SatzFehlerGesetzt();
  }
  if (wort == "END" && IstSchleifenende(SatzText)) {
    Zeilenmarke();
    SatzText.clear();
    return true;
  }

  // Only the first G is examined: G81X5 marks a cycle definition and keeps its immediate words for
  // the cycle, whereas G1X5 does not.
  const std::size_t g = SatzText.find('G');
  bool zyklusDefinition = false;
  if (g != std::string::npos && g + 2 < SatzText.size()) {
    const std::string zwei = SatzText.substr(g + 1, 2);
    if (zwei.size() == 2 && zwei[0] >= '0' && zwei[0] <= '9' && zwei[1] >= '0' && zwei[1] <= '9') {
      const int n = std::atoi(zwei.c_str());
      zyklusDefinition = (n >= 72 && n <= 75) || (n >= 81 && n <= 85);
    }
  }
  if (!zyklusDefinition) SofortWorte();
  return Wortschleife();
}

// Immediate words are emitted in a fixed order before any motion of the block: feed modes first,
// then T, M, F and S; each G94 to G97 found is cut out as three characters.
void Interpreter::SofortWorte() {
  Scanner& sc = st_.scanner;
  Bahn& b = st_.bahn;
  for (const char* gWort : {"G94", "G95", "G96", "G97"}) {
    const std::size_t p = SatzText.find(gWort);
    if (p == std::string::npos) continue;
    b.AktElement.Art = 'G';
    b.AktElement.Nummer = std::atoi(gWort + 1);
    b.ElementAusgeben();
    SatzText.erase(p, 3);
  }
  if (sc.HatAdresse("T", SatzText)) TWort();
  // The loop ends as soon as MWort leaves the text no shorter, so an M word it cannot consume does
  // not repeat forever.
  while (sc.HatAdresse("M", SatzText) && !st_.meldungen.SatzFehlerGesetzt()) {
    const std::size_t vorher = SatzText.size();
    MWort();
    if (SatzText.size() >= vorher) break;
  }
  if (sc.HatAdresse("F", SatzText)) {
    b.AktElement.Art = 'F';
    b.AktElement.Wert = sc.ZahlWert(sc.WertNehmen("F", SatzText));
    b.ElementAusgeben();
    // Feed and speed are also kept in Bahn as current values.
    b.Vorschub = b.AktElement.Wert;
  }
  if (sc.HatAdresse("S", SatzText)) {
    b.AktElement.Art = 'S';
    b.AktElement.Wert = sc.ZahlWert(sc.WertNehmen("S", SatzText));
    b.ElementAusgeben();
    b.Drehzahl = b.AktElement.Wert;
  }
}

// Listed numbers pass. In strict PAL, the non-PAL numbers and any unlisted one are errors; outside
// it, unlisted numbers are emitted as they are, and an empty value emits nothing.
void Interpreter::MWort() {
  Scanner& sc = st_.scanner;
  Bahn& b = st_.bahn;
  const std::string w = sc.WertNehmen("M", SatzText);
  if (IstKeinWert(w)) return;
  const int n = sc.GanzZahl(w);
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  switch (n) {
    case 0: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
    case 13: case 14: case 15: case 17: case 60: case 61: case 99:
      break;
    case 30:
      b.ProgEnde = true;
      break;
    case 97:
      if (Streng()) {
        st_.meldungen.MeldeFehler("M97" + Katalog(143));
        return;
      }
      st_.ablauf.LokalerAufruf(SatzText);
      if (st_.meldungen.SatzFehlerGesetzt()) return;
      break;
    case 10: case 11: case 12: case 45: case 46:
      if (Streng()) {
        NichtPAL("M", n);
        return;
      }
      break;
    default:
      if (Streng()) {
        st_.meldungen.MeldeFehler("M" + w + Katalog(69));
        return;
      }
  }
  b.AktElement.Art = 'M';
  b.AktElement.Nummer = n;
  b.ElementAusgeben();
}

// Emits a tool change: TR and TL go into Koord 4 and 5, which default to 0, TC is consumed and
// dropped, and the target becomes the setup's change point.
void Interpreter::TWort() {
  Scanner& sc = st_.scanner;
  Bahn& b = st_.bahn;
  const int n = sc.GanzZahl(sc.WertNehmen("T", SatzText));
  TBahnElement& e = b.AktElement;
  e.Art = 'T';
  e.Nummer = n;
  e.Koord[4] = 0.0;
  e.Koord[5] = 0.0;
  if (sc.HatAdresse("TR", SatzText)) e.Koord[4] = sc.ZahlWert(sc.WertNehmen("TR", SatzText));
  if (sc.HatAdresse("TL", SatzText)) e.Koord[5] = sc.ZahlWert(sc.WertNehmen("TL", SatzText));
  if (sc.HatAdresse("TC", SatzText)) sc.WertNehmen("TC", SatzText);
  const auto& wp = st_.einrichtung.Wechselpunkt;
  const double x = Zellwert(wp[0]), y = Zellwert(wp[1]), z = Zellwert(wp[2]);
  // The previous position is set one unit off the change point on each axis so that it differs
  // from the target; a change point of 0, 0, 200 gives 1, 1, 201.
  b.alteWegKoor.Aktualisiere(x + 1.0, y + 1.0, z + 1.0);
  b.Zielwerte[1] = x;
  b.Zielwerte[2] = y;
  b.Zielwerte[3] = z;
  b.ElementAusgeben();
}

// Takes words until SatzText is empty and returns false on any block error.
bool Interpreter::Wortschleife() {
  Meldungen& m = st_.meldungen;
  Scanner& sc = st_.scanner;
  Bahn& b = st_.bahn;
  // Each pass must shorten the text; starting at 256 also rejects a block of 256 characters or
  // more on the first pass.
  std::size_t vorher = 256;
  bool bewegt = false;
  while (!SatzText.empty()) {
    if (m.SatzFehlerGesetzt()) return false;
    if (SatzText.size() >= vorher) {
      std::string text = SatzText + Katalog(17);
      if (SatzText.find_first_of("XYZ") != std::string::npos) text += Katalog(23);
      m.MeldeFehler(text);
      return false;
    }
    vorher = SatzText.size();
    AktG = -999;
    if (sc.HatAdresse("G", SatzText)) {
      AktG = sc.GanzZahl(sc.WertNehmen("G", SatzText));
      if (AktG >= 0 && AktG < 4) ModalWeg = AktG;
    } else if (sc.KoordinateVorn(SatzText)) {
      if (bewegt) {
        // A second coordinate word after the block's motion was handled.
        m.MeldeFehler(SatzText + Katalog(17) + "\r" + Katalog(34));
        return false;
      }
      AktG = ModalWeg;
    } else if (st_.parameter.Zuweisung(SatzText)) {
      Zeilenmarke();
      SatzText.clear();
      break;
    } else if (sc.ErstesWort(SatzText) == "O") {
      sc.WertNehmen("O", SatzText);
      Zeilenmarke();
      if (SatzText.size() < 2) {
        SatzText.clear();
        break;
      }
      m.MeldeFehler(SatzText + Katalog(17));
      continue;
    } else {
      m.MeldeFehler(SatzText + Katalog(17));
      continue;
    }
    if (m.SatzFehlerGesetzt()) return false;
    Achsschwenken& achsen = st_.achsschwenken;
    if (achsen.SchwenkAnstehend && AktG > 3) {
      // A block without a motion of its own swivels in place first.
      achsen.SchwenkArt = 2;
      achsen.AchsSchwenken();
      if (m.SatzFehlerGesetzt()) return false;
    }
    GVerteilen();
    if (m.SatzFehlerGesetzt()) return false;
    // Axis words A, B or C still unread after the dispatch go to the follow-up swivel handling.
    if (sc.HatAdresse("A", SatzText) || sc.HatAdresse("B", SatzText) ||
        sc.HatAdresse("C", SatzText))
      achsen.AchsSchwenkNachtrag();
    // After G40 to G42 with X or Y still unread, those coordinates run as G1.
    if (AktG >= 40 && AktG <= 42 && SatzText.find_first_of("XY") != std::string::npos)
      ModalWeg = 1;
    // A motion marks the block as moved and sets the previous position to its target for the next
    // word.
    if (IstBewegung(AktG)) {
      bewegt = true;
      b.alteWegKoor.Aktualisiere(b.Zielwerte[1], b.Zielwerte[2], b.Zielwerte[3]);
    }
  }
  return !m.SatzFehlerGesetzt();
}

}  // namespace tessaro
