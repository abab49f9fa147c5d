#include "Kinematik.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

// rel: about the axis of the system built so far; fix: about the machine's
// axis; fehlt: the machine has no such axis.
enum class Art : char { rel, fix, fehlt };

struct Schritt {
  Art art;
  int achse;  // 1 A, 2 B, 3 C
};

constexpr int A = 1, B = 2, C = 3;
constexpr Schritt rel(int a) {
  return {Art::rel, a};
}
constexpr Schritt fix(int a) {
  return {Art::fix, a};
}
constexpr Schritt fehlt(int a) {
  return {Art::fehlt, a};
}

// In the order of the extras dialog's list; the products they build are
// noted behind each row.
constexpr std::array<std::array<Schritt, 3>, KinematikAnzahl> Tabelle{{
    {rel(A), rel(C), fehlt(B)},  // TAC     Rx·Rz
    {rel(B), rel(C), fehlt(A)},  // TBC     Ry·Rz
    {fix(A), rel(B), fehlt(C)},  // TAB     Rx·Ry
    {rel(B), rel(A), fehlt(C)},  // TBA     Ry·Rx
    {rel(C), rel(A), fehlt(B)},  // TCA     Rz·Rx
    {rel(C), rel(B), fehlt(A)},  // TCB     Rz·Ry
    {fix(A), rel(B), rel(C)},    // *TABC   Rx·Ry·Rz
    {fix(A), fix(C), fehlt(B)},  // TAWC    Rz·Rx
    {fix(B), fix(C), fehlt(A)},  // TBWC    Rz·Ry
    {fix(C), fix(A), fehlt(B)},  // TCWA    Rx·Rz
    {fix(C), fix(B), fehlt(A)},  // TCWB    Ry·Rz
    {fix(A), fix(B), fehlt(C)},  // TAWB    Ry·Rx
    {fix(B), fix(A), fehlt(C)},  // TBWA    Rx·Ry
    {fix(A), rel(B), fix(C)},    // *TABWC  Rz·Rx·Ry
    {rel(C), rel(A), fehlt(B)},  // WAC     Rz·Rx
    {rel(C), rel(B), fehlt(A)},  // WBC     Rz·Ry
    {rel(B), rel(A), fehlt(C)},  // WAB     Ry·Rx
    {fix(A), rel(B), fehlt(C)},  // WBA     Rx·Ry
    {rel(A), rel(C), fehlt(B)},  // WCA     Rx·Rz
    {rel(B), rel(C), fehlt(A)},  // WCB     Ry·Rz
    {rel(B), rel(A), fix(C)},    // *WABTC  Rz·Ry·Rx
}};

char Buchstabe(int achse) {
  return static_cast<char>('A' + achse - 1);
}

bool OhneAchse(const Schritt& s, const std::array<double, 4>& winkel) {
  return s.art == Art::fehlt && std::fabs(winkel[s.achse]) > 0.00001;
}

}  // namespace

char FehlendeAchse(int index, const std::array<double, 4>& winkel) {
  if (index < 0 || index >= KinematikAnzahl) return 0;
  for (const Schritt& s : Tabelle[index])
    if (OhneAchse(s, winkel)) return Buchstabe(s.achse);
  return 0;
}

std::array<double, 4> KinematikWinkel(const Steuerung& st, const std::array<double, 9>& koord) {
  const int zeile = st.nullpunkte.TabellenZeile;
  const auto& zellen = st.einrichtung.NullpunktZellen;
  std::array<double, 4> winkel{};
  for (int k = 1; k <= 3; ++k) {
    const double tabelle = (zeile >= 0 && zeile <= 4) ? Zellwert(zellen[zeile * 8 + 3 + k]) : 0.0;
    winkel[k] = koord[k] + (std::isfinite(tabelle) ? tabelle : 0.0);
  }
  return winkel;
}

void KinematikAnwenden(Steuerung& st, const TBahnElement& h) {
  Nullpunkte& np = st.nullpunkte;
  const std::array<double, 4> winkel = KinematikWinkel(st, h.Koord);
  const int index = st.einrichtung.kinematik.KinematikIndex;
  np.Drehmatrix = Einheitsmatrix;
  if (index < 0 || index >= KinematikAnzahl) {
    // No rotation; the angles say the same.
    for (int i = 4; i <= 6; ++i) np.Verschiebung[i] = 0.0;
    return;
  }
  for (const Schritt& s : Tabelle[index]) {
    if (s.art == Art::fehlt) {
      if (OhneAchse(s, winkel))
        st.meldungen.MeldeFehlerAn(h.Programm, h.Zeile,
                                   std::string(1, Buchstabe(s.achse)) + Katalog(134));
      continue;
    }
    const Drehmatrix3 m = ElementarUm(s.achse, winkel[s.achse]);
    if (s.art == Art::rel)
      np.DrehungRelativ(m);
    else
      np.DrehungFest(m);
    np.DrehmatrixAufbauen();
  }
}

}  // namespace tessaro
