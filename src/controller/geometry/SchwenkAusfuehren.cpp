// Executing swivel elements at the compensation stage: the new system, and
// how the tool follows it (H0, H1, H2, H3).

#include <cmath>

#include "Ebenengeometrie.h"
#include "Kinematik.h"
#include "Schwenkebenen.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

// Rows of Nullpunkttabelle are indexed by the G number minus 53, so these four codes select rows
// 1..4; G53 has no row of its own.
bool IstTabellenNullpunkt(int g) {
  return g >= 54 && g <= 57;
}

}  // namespace

void Schwenkebenen::Schwenken() {
  // A copy, because the later steps rewrite the head's Nummer and coordinates while h must keep
  // the values of the block.
  const TBahnElement h = st_.bahn.Korrekturschlange.Kopf();
  // A code no block produces (or no number at all) is unknown, not undefined.
  int c = std::fabs(h.Wert) < 1e6 ? static_cast<int>(std::nearbyint(h.Wert)) : 999999;
  // HAnwenden raised Wert by 200 for H0 and by 100 for H3, and these two steps undo that: 196
  // gives H0 with code -4, 123 gives H3 with code 23, and a plain 23 stays 23.
  const bool h0 = c > 180;
  if (h0) c -= 200;
  const bool h3 = c > 80;
  if (h3) c -= 100;
  // The angles before the swivel, so that Abschliessen can put them back while the tool still
  // moves in the old orientation.
  const Winkelsatz alt = st_.nullpunkte.Verschiebung;
  const std::string fehler = Ausfuehren(c, h);
  if (!fehler.empty()) {
    st_.meldungen.MeldeFehlerAn(h.Programm, h.Zeile, fehler);
    return;
  }
  // A run error raised during execution that came back without text also ends the element here,
  // before the tool moves.
  if (st_.meldungen.LaufFehlerGesetzt()) return;
  Abschliessen(c, h0, h3, alt);
}

std::string Schwenkebenen::Ausfuehren(int c, const TBahnElement& h) {
  Nullpunkte& np = st_.nullpunkte;
  Drehmatrix3 f;
  std::string fehler;
  switch (c) {
    case 0:
      // Code 0 is the reset. The rotation angles are cleared in the shift and, for a table zero
      // point, in its base row, and then the matrix is rebuilt.
      for (int i = 4; i <= 6; ++i) np.Verschiebung[i] = 0.0;
      // G50 returns to the row without the rotation.
      if (IstTabellenNullpunkt(np.BasisNullpunkt))
        for (int i = 4; i <= 6; ++i) np.Nullpunkttabelle[np.BasisNullpunkt - 53][i] = 0.0;
      np.DrehmatrixAufbauen();
      return {};
    case -2:
    case -8:
      // Only the first nonzero angle is applied. Block time emits one element for each rotation
      // word with the other two coordinates zeroed. Code -2 comes from an R word and turns
      // relative; code -8 comes from an M word and turns fixed.
      for (int k = 1; k <= 3; ++k) {
        if (h.Koord[k] == 0.0) continue;
        const Drehmatrix3 m = ElementarUm(k, h.Koord[k]);
        if (c == -2)
          np.DrehungRelativ(m);
        else
          np.DrehungFest(m);
        break;
      }
      np.DrehmatrixAufbauen();
      return {};
    case 4:
      KinematikAnwenden(st_, h);
      return {};
    case -4:
      // For the three-point plane, the first point (XD, YD, ZD in Ebenenpunkte 1..3) is added to
      // the shift. With G54..G57 active it is also written into that row of the table.
      fehler = EbeneAusPunkten(Ebenenpunkte, f);
      if (!fehler.empty()) return fehler;
      for (int i = 1; i <= 3; ++i) np.Verschiebung[i] += Ebenenpunkte[i];
      if (IstTabellenNullpunkt(np.Nullpunkt))
        for (int i = 1; i <= 3; ++i) np.Nullpunkttabelle[np.Nullpunkt - 53][i] = np.Verschiebung[i];
      break;
    case -6:
      fehler = EbeneAusVektoren(Ebenenpunkte, f);
      if (!fehler.empty()) return fehler;
      break;
    default:
      // Intersection-angle codes come from Schnittwinkel as tens plus a bit set. For example, AS
      // first with AS and BS gives 20 + 3 = 23.
      if (!IstSchnittwinkelCode(c)) return Katalog(126);
      fehler = EbeneAusSchnittwinkeln(c, h.Koord[1], h.Koord[2], h.Koord[3], f);
      if (!fehler.empty()) return fehler;
  }
  SystemAnwenden(f);
  return {};
}

// F is given in the axes of the current system: three turns about the
// system's own axes give Drehmatrix·F.
void Schwenkebenen::SystemAnwenden(const Drehmatrix3& f) {
  Nullpunkte& np = st_.nullpunkte;
  // f is taken apart into Z, Y, X angles in degrees and applied as C, then B, then A. The matrix
  // is rebuilt after each turn so that the next turn uses the axes already turned, and zero angles
  // are skipped.
  const double c = RichtungGrad(f[0][0], f[1][0]);
  const double b = -ArcsinGrad(f[2][0]);
  const double a = RichtungGrad(f[2][2], f[2][1]);
  const std::pair<int, double> drehungen[3] = {{3, c}, {2, b}, {1, a}};
  for (const auto& [achse, winkel] : drehungen) {
    if (winkel == 0.0) continue;
    np.DrehungRelativ(ElementarUm(achse, winkel));
    np.DrehmatrixAufbauen();
  }
}

void Schwenkebenen::Abschliessen(int c, bool h0, bool h3, Winkelsatz alt) {
  Nullpunkte& np = st_.nullpunkte;
  Bahn& b = st_.bahn;
  Winkelsatz neu{};
  for (int i = 4; i <= 6; ++i) {
    neu[i] = WinkelBegrenzen(np.Verschiebung[i]);
    np.Verschiebung[i] = alt[i];
  }
  const Vektor3 ziel{b.Zielwerte[1], b.Zielwerte[2], b.Zielwerte[3]};
  bool ankommen = false;
  if (h3) {
    for (int i = 4; i <= 6; ++i) alt[i] = WinkelBegrenzen(alt[i]);
    SchwenkInterpolieren(5, alt, neu);
    ankommen = KopieWeitergeben(17, &ziel);
  } else if (h0) {
    // The tool is set down five voxels off the target.
    const double daneben = 5.0 / st_.voxelfeld.PixelProMm;
    const Vektor3 absetzen{ziel[0] + daneben, ziel[1] + daneben, ziel[2] + daneben};
    ankommen = KopieWeitergeben(17, nullptr) && KopieWeitergeben(-1, &absetzen);
  }
  for (int i = 4; i <= 6; ++i) np.Verschiebung[i] = neu[i];
  TBahnElement& kopf = b.Korrekturschlange.Kopf();
  // If a copy failed with a run error, ankommen stays false and the head is not turned into a
  // move.
  if (ankommen) {
    // The element itself becomes the rapid move to the target.
    kopf.Nummer = 0;
    for (int i = 0; i < 3; ++i) kopf.Koord[i + 1] = ziel[i];
  } else if (!h0 && !h3 && c != 4) {
    kopf.Nummer = 17;
  }
  if (IstTabellenNullpunkt(np.Nullpunkt))
    for (int i = 4; i <= 6; ++i) np.Nullpunkttabelle[np.Nullpunkt - 53][i] = np.Verschiebung[i];
  np.AnzeigewinkelBerechnen();
}

void Schwenkebenen::SchwenkInterpolieren(int n, const Winkelsatz& alt, Winkelsatz& neu) {
  Orientierungen& o = st_.orientierungen;
  const Vektor3 ziel{st_.bahn.Zielwerte[1], st_.bahn.Zielwerte[2], st_.bahn.Zielwerte[3]};
  // The fraction is i/n, so n = 5 gives 0.2, 0.4, 0.6, 0.8 and 1.0. Each step passes a copy
  // numbered 18 that carries the angles and then a rapid copy to the target, and the loop stops at
  // the first run error.
  for (int i = 1; i <= n; ++i) {
    // Half turns in A and C together are the same orientation the short way.
    const double fA = neu[4] - alt[4], fC = neu[6] - alt[6];
    // Differences beyond 178 degrees in A and C together are folded, for example from 90 to -90 in
    // both axes.
    if (fA < -178 && fC < -178) {
      neu[4] = neu[6] = 0.0;
    } else if (fA > 178 && fC > 178) {
      neu[4] = neu[6] = 180.0;
    } else if (fA > 178 && fC < -178) {
      neu[6] = 0.0;
    }
    o.QuatStart.FromEuler(Zehntelwinkel(alt[4]), Zehntelwinkel(alt[5]), Zehntelwinkel(alt[6]));
    o.QuatStart.FromMatrix();
    o.QuatZiel.FromEuler(Zehntelwinkel(neu[4]), Zehntelwinkel(neu[5]), Zehntelwinkel(neu[6]));
    o.QuatZiel.FromMatrix();
    const Eulerwinkel z = o.QuatZwischen.Slerp(o.QuatStart, o.QuatZiel,
                                               static_cast<float>(i) / static_cast<float>(n));
    const Vektor3 winkel{z.heading, z.attitude, z.bank};
    for (int k = 0; k < 3; ++k) st_.nullpunkte.Verschiebung[k + 4] = winkel[k];
    if (!KopieWeitergeben(18, &winkel) || !KopieWeitergeben(0, &ziel)) return;
  }
}

// Passes a copy of the head on, with another Nummer and, if given, another point.
bool Schwenkebenen::KopieWeitergeben(int nummer, const Vektor3* punkt) {
  Bahn& b = st_.bahn;
  TBahnElement& kopf = b.Korrekturschlange.Kopf();
  // The head is changed in place for Uebergeben and then restored, so later copies and the final
  // rewrite in Abschliessen start from the element as it was.
  const TBahnElement original = kopf;
  kopf.Nummer = nummer;
  if (punkt)
    for (int i = 0; i < 3; ++i) kopf.Koord[i + 1] = (*punkt)[i];
  b.Uebergeben(false);
  kopf = original;
  return !st_.meldungen.LaufFehlerGesetzt();
}

bool Schwenkebenen::G53DrehungPruefen(const TMaschinenElement& e) {
  const Nullpunkte& np = st_.nullpunkte;
  // The check applies only to G elements 15..19 while G53 is active. It reports when a rotation
  // angle is set in the shift or when the element carries a nonzero WkstKoord, and true means the
  // error was reported.
  if (e.Art != 'G' || e.Nummer < 15 || e.Nummer > 19 || np.Nullpunkt != 53) return false;
  bool gedreht = false;
  for (int i = 1; i <= 3; ++i)
    gedreht = gedreht || np.Verschiebung[i + 3] != 0.0 || e.WkstKoord[i] != 0.0;
  if (!gedreht) return false;
  st_.meldungen.MeldeLaufFehler(Katalog(119));
  return true;
}

}  // namespace tessaro
