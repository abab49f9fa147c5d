// Target points of motion blocks: coordinates, lengths and angles, polar
// coordinates and the dwell.

#include <cmath>

#include "Bahn.h"
#include "Winkel.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
constexpr double Grad = Pi / 180.0;
// Cap on a coordinate change derived from AS; a larger difference is clamped to it and reported.
constexpr double Unendlich = 500000.0;
}  // namespace

void Bahn::Zielbehandlung() {
  Interpreter& in = st_.interpreter;
  const int g = in.AktG;
  AktElement.Art = 'G';
  AktElement.Nummer = g;
  bool ausgeben = true;
  switch (g) {
    case 0: case 1:
      Zielpunkt();
      break;
    case 2: case 3:
      Zielpunkt();
      // The arc is worked out only when the target was read without a block error.
      if (!st_.meldungen.SatzFehlerGesetzt()) Bogen();
      break;
    case 4:
      Verweilen();
      break;
    // These numbers are still emitted as elements with their G number, with nothing read from the
    // block.
    case 9: case 94: case 95: case 96: case 97:
      break;
    case 10: case 11: case 12: case 13:
      Polar();
      break;
    case 40: case 41: case 42: case 45: case 46: case 47: case 48:
      st_.korrektur.Auswahl();
      break;
    case 49:
      st_.meldungen.MeldeFehler("49" + Katalog(69));
      break;
    // The target goes into Zielwerte and AktElement, but no element is emitted for these numbers.
    case 74: case 81: case 83: case 84:
      Zielpunkt();
      ausgeben = false;
      break;
    case 79:
      Zielpunkt();
      break;
    case 90:
      AbsolutModus = true;
      break;
    case 91:
      AbsolutModus = false;
      break;
    default:
      // Any other G number is accepted only when fewer than two characters of block text remain.
      if (in.SatzText.size() >= 2)
        st_.meldungen.MeldeFehler("G" + std::to_string(g) +
                                  "-Befehl in separate Beehlszeile setzen!");
  }
  // Nothing is emitted for a block with an error.
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  // A pending axis swivel emits the motion itself, in steps.
  if (ausgeben && !st_.achsschwenken.SchwenkAnstehend) ElementAusgeben();
}

void Bahn::Werkzeugwinkel() {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  if (satz.empty()) return;
  // AT and BT go to Koord 6 and 7; CT is taken out of the text and its value is dropped.
  if (sc.HatAdresse("AT", satz)) AktElement.Koord[6] = sc.ZahlWert(sc.WertNehmen("AT", satz));
  if (sc.HatAdresse("BT", satz)) AktElement.Koord[7] = sc.ZahlWert(sc.WertNehmen("BT", satz));
  if (sc.HatAdresse("CT", satz)) sc.WertNehmen("CT", satz);
}

void Bahn::Zielpunkt() {
  Scanner& sc = st_.scanner;
  Meldungen& m = st_.meldungen;
  std::string& satz = st_.interpreter.SatzText;
  const int g = st_.interpreter.AktG;
  const auto& akt = alteWegKoor.Akt;
  auto lies = [&](std::string_view name, double& wert) { return sc.ZahlLesen(name, satz, wert); };
  bool da[6] = {};
  const char* achsen[3] = {"X", "Y", "Z"};
  for (int i = 1; i <= 3; ++i) {
    const std::string a = achsen[i - 1];
    double v = 0.0;
    // X, Y and Z follow AbsolutModus, XI is always added and XA always set; only the first form
    // found for an axis is read.
    if (lies(a, v)) {
      Zielwerte[i] = AbsolutModus ? v : Zielwerte[i] + v;
      da[i] = true;
    } else if (lies(a + "I", v)) {
      Zielwerte[i] += v;
      da[i] = true;
    } else if (lies(a + "A", v)) {
      Zielwerte[i] = v;
      da[i] = true;
    }
    // Once two AS-only blocks have been counted, the X and Y targets shift by 0.001 and the count
    // is cleared, so this happens at most once per call.
    if (WinkelZaehler >= 2) {
      Zielwerte[1] += 0.001;
      Zielwerte[2] += 0.001;
      WinkelZaehler = 0;
    }
  }
  da[4] = lies("D", Zielwerte[4]);
  da[5] = lies("AS", Zielwerte[5]);
  if (m.SatzFehlerGesetzt()) return;
  // The bits are X 16, Y 8, Z 4, D 2 and AS 1, so X with AS gives 17 and Y with D gives 10.
  const int maske = (da[1] ? 16 : 0) | (da[2] ? 8 : 0) | (da[3] ? 4 : 0) | (da[4] ? 2 : 0) |
                    (da[5] ? 1 : 0);
  // An AS-only block must be followed by another AS-only block; anything else reports error 36 and
  // resets the count.
  if (maske != 1 && WinkelZaehler == 1) {
    m.MeldeFehler(Katalog(36));
    WinkelZaehler = 0;
  }
  const double d = Zielwerte[4];
  const double as = Zielwerte[5] * Grad;
  auto fehlen = [&] { m.MeldeFehler(satz + " ??\r" + Katalog(20)); };
  bool winkelDanach = false;
  switch (maske) {
    case 0:
      // A G0 or G1 without coordinates is kept if the block has swivel or tool-angle words or a
      // swivel is pending. Otherwise it is an error in the strict dialect and a zero dwell (G4,
      // Wert 0) in other dialects.
      if (g == 0 || g == 1) {
        const bool schwenk = sc.HatAdresse("A", satz) || sc.HatAdresse("B", satz) ||
                             sc.HatAdresse("C", satz) || sc.HatAdresse("AT", satz) ||
                             sc.HatAdresse("BT", satz) || sc.HatAdresse("CT", satz) ||
                             satz.find("G17") != std::string::npos ||
                             satz.find("G16") != std::string::npos ||
                             st_.achsschwenken.SchwenkAnstehend;
        if (schwenk) break;
        if (st_.dialekt.Streng()) {
          fehlen();
          return;
        }
        AktElement.Nummer = 4;
        AktElement.Wert = 0.0;
      }
      break;
    // AS alone makes an angle element 'W' that carries AS in degrees.
    case 1:
      ++WinkelZaehler;
      AktElement.Art = 'W';
      AktElement.Wert = Zielwerte[5];
      break;
    // D alone, Z with AS and Z with D lack a coordinate.
    case 2: case 5: case 6:
      fehlen();
      return;
    // D with AS, with or without Z, steps from the last target: D 10 and AS 90 add 10 to Y and
    // about 0 to X.
    case 3: case 7:
      if (d < 0) {
        m.MeldeFehler(Katalog(21));
        return;
      }
      Zielwerte[1] += d * std::cos(as);
      Zielwerte[2] += d * std::sin(as);
      break;
    // One of X or Y with AS puts the other on the line through the current position at angle AS: X
    // 10 from current X 0 at AS 45 gives Y 10 above current Y.
    case 9: case 13: case 17: case 21: {
      const bool xDa = da[1];
      const double faktor = xDa ? std::cos(as) : std::sin(as);
      // With X given the factor is cos AS, so AS 90 would make Y unbounded; with Y given it is sin
      // AS, and AS 0 does the same.
      if (std::fabs(faktor) < 1e-9) {
        m.MeldeFehler(std::string("Winkel AS ist falsch. ") + (xDa ? "Y" : "X") +
                      " wird unendlich groß.");
        return;
      }
      double diff = xDa ? (Zielwerte[1] - akt[1]) * std::sin(as) / faktor
                        : (Zielwerte[2] - akt[2]) * std::cos(as) / faktor;
      if (std::fabs(diff) > Unendlich) {
        diff = Unendlich;
        m.MeldeFehler("Winkel AS ist falsch. Koordinate wird unendlich groß.");
      }
      if (xDa)
        Zielwerte[2] = akt[2] + diff;
      else
        Zielwerte[1] = akt[1] + diff;
      break;
    }
    // One of X or Y with D as the length of the move gives the other offset as sqrt(D² − known²):
    // D 5 with offset 3 gives ±4. H above 1 picks the negative root, and H is required.
    case 10: case 14: case 18: case 22: {
      if (d < 0) {
        m.MeldeFehler(Katalog(21));
        return;
      }
      const bool xDa = da[1];
      const double bekannt = xDa ? Zielwerte[1] - akt[1] : Zielwerte[2] - akt[2];
      if (std::fabs(bekannt) > d) {
        m.MeldeFehler(Katalog(22));
        return;
      }
      double anderer = std::sqrt(d * d - bekannt * bekannt);
      double h = 0.0;
      if (!lies("H", h)) {
        m.MeldeFehler("\"H1\" oder \"H2\" zur Kennung eingeben.");
        return;
      }
      if (h > 1) anderer = -anderer;
      if (xDa)
        Zielwerte[2] = akt[2] + anderer;
      else
        Zielwerte[1] = akt[1] + anderer;
      break;
    }
    // A coordinate with both D and AS fixes the target twice.
    case 11: case 15: case 19: case 23:
      m.MeldeFehler("Überbestimmt: zu viele Koordinatenwerte!");
      return;
    // X and Y with AS emit the motion here and the angle element after it; only G0 and G1 allow
    // this.
    case 25: case 29:
      if (g != 0 && g != 1) {
        m.MeldeFehler("\"AS\" hier nicht erlaubt.");
        return;
      }
      winkelDanach = true;
      break;
    // Other combinations, such as X and Y alone (24), take the coordinates as read.
    default:
      break;
  }
  for (int i = 1; i <= 3; ++i) AktElement.Koord[i] = Zielwerte[i];
  // Tool angles are read only for G0 and G1.
  if (g == 0 || g == 1) Werkzeugwinkel();
  if (winkelDanach) {
    // The motion first, then the direction in which the contour leaves its end.
    ElementAusgeben();
    // The 'W' element left in AktElement is emitted afterwards by Zielbehandlung unless an axis
    // swivel is pending.
    AktElement.Art = 'W';
    AktElement.Wert = Zielwerte[5];
  }
}

void Bahn::Polar() {
  Scanner& sc = st_.scanner;
  Meldungen& m = st_.meldungen;
  std::string& satz = st_.interpreter.SatzText;
  const int g = st_.interpreter.AktG;
  auto lies = [&](std::string_view name, double& wert) { return sc.ZahlLesen(name, satz, wert); };
  const auto& akt = alteWegKoor.Akt;
  const auto& alt = alteWegKoor.Alt;
  double px = Zielwerte[1], py = Zielwerte[2], v = 0.0;
  if (lies("IA", v))
    px = v;
  else if (lies("I", v) || lies("II", v))
    px = Zielwerte[1] + v;
  if (lies("JA", v))
    py = v;
  else if (lies("J", v) || lies("JI", v))
    py = Zielwerte[2] + v;
  // ZA is absolute, ZI is added, and Z follows AbsolutModus.
  if (lies("ZA", v))
    Zielwerte[3] = v;
  else if (lies("ZI", v))
    Zielwerte[3] += v;
  else if (lies("Z", v))
    Zielwerte[3] = AbsolutModus ? v : Zielwerte[3] + v;

  double radius = 0.0;
  // G12 and G13 take as radius the distance from the current position to the pole, so the arc
  // starts on its circle. G10 and G11 need RP. A zero distance or a missing RP is error 54.
  if (g == 12 || g == 13) {
    radius = std::hypot(akt[1] - px, akt[2] - py);
    if (radius == 0.0) {
      m.MeldeFehler(Katalog(54));
      return;
    }
  } else if (!lies("RP", radius)) {
    m.MeldeFehler(Katalog(54));
    return;
  }
  double winkel = 0.0;
  // AP is an absolute angle in degrees. AL is added to the direction from the pole to the current
  // position, or to the previous position if the current one lies on the pole.
  if (lies("AP", v)) {
    winkel = v * Grad;
  } else if (lies("AL", v)) {
    double dx = akt[1] - px, dy = akt[2] - py;
    if (dx == 0.0 && dy == 0.0) {
      dx = alt[1] - px;
      dy = alt[2] - py;
    }
    if (dx == 0.0 && dy == 0.0) {
      m.MeldeFehler(Katalog(102));
      return;
    }
    // G12 forces AL negative and G13 positive: pole (0,0), current (10,0) and G13 AL 90 give the
    // target (0,10).
    if (g == 12) v = -std::fabs(v);
    if (g == 13) v = std::fabs(v);
    winkel = Winkel(st_, dx, dy) + v * Grad;
  } else {
    m.MeldeFehler(Katalog(52));
    return;
  }
  Zielwerte[1] = px + radius * std::cos(winkel);
  Zielwerte[2] = py + radius * std::sin(winkel);
  // G10 to G13 become G0 to G3, and arcs carry the pole as their centre in Koord 4 and 5.
  AktElement.Nummer = g - 10;
  for (int i = 1; i <= 3; ++i) AktElement.Koord[i] = Zielwerte[i];
  if (g == 12 || g == 13) {
    AktElement.Koord[4] = px;
    AktElement.Koord[5] = py;
  }
}

void Bahn::Verweilen() {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  AktElement.Nummer = 4;
  // U is divided by 60 and O by Drehzahl; a zero Drehzahl is error 105 instead.
  if (sc.HatAdresse("U", satz)) {
    AktElement.Wert = sc.ZahlWert(sc.WertNehmen("U", satz)) / 60.0;
  } else if (sc.HatAdresse("O", satz)) {
    const double o = sc.ZahlWert(sc.WertNehmen("O", satz));
    if (Drehzahl == 0.0) {
      st_.meldungen.MeldeFehler(Katalog(105));
      return;
    }
    AktElement.Wert = o / Drehzahl;
  } else {
    st_.meldungen.MeldeFehler(Katalog(107));
    return;
  }
  // A dwell block allows no other words; leftover text is reported with error 17 and dropped.
  if (!satz.empty()) {
    st_.meldungen.MeldeFehler(satz + Katalog(17));
    satz.clear();
  }
}

}  // namespace tessaro
