// Axis-angle swivels at block time: reading A, B, C (AM, BM, CM with G170)
// and the step sequence that carries a change out.

#include "Achsschwenken.h"

#include <cmath>

#include "Kinematik.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

// One block must not flood the queues: 10,000 steps are 40,000° in feed.
constexpr double MaxSchritte = 10000;

}  // namespace

// Zuruecksetzen clears both angle sets and any pending swivel, while WinkelNullen below clears
// only the current angles.
void Achsschwenken::Zuruecksetzen() {
  Achswinkel = {};
  AchswinkelAlt = {};
  SchwenkAnstehend = false;
  SchwenkArt = 0;
}

void Achsschwenken::WinkelNullen() {
  Achswinkel = {};
}

// Index 1 to 3 stands for A, B and C. The M suffix is always absolute, and the plain words follow
// the modal mode. Before each change the old angle goes into AchswinkelAlt, because the swivel
// interpolates from it. An incremental change without RelativSchwenkErlaubt reports message 148
// but is still added.
void Achsschwenken::AchswinkelLesen(const char* suffix) {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  const bool absolut = suffix[0] == 'M' || st_.bahn.AbsolutModus;
  for (int k = 1; k <= 3; ++k) {
    const std::string wort = std::string(1, static_cast<char>('A' + k - 1)) + suffix;
    if (!sc.HatAdresse(wort, satz)) continue;
    AchswinkelAlt[k] = Achswinkel[k];
    SchwenkAnstehend = true;
    double v = 0.0;
    sc.ZahlLesen(wort, satz, v);
    if (absolut) {
      Achswinkel[k] = v;
      continue;
    }
    Achswinkel[k] += v;
    if (!st_.schwenken.RelativSchwenkErlaubt) st_.meldungen.MeldeFehler(Katalog(148));
  }
}

// The M words are read only when the block has no plain angle words. In the text the G170 match
// needs a non-digit after it, so G1700 does not count. The match is erased so the word is not read
// again. A pending swivel in the block gets SchwenkArt -2, and an H word there reports message
// 149.
void Achsschwenken::AchsSchwenkPruefen() {
  std::string& satz = st_.interpreter.SatzText;
  AchswinkelLesen("");
  if (!SchwenkAnstehend) {
    if (st_.interpreter.AktG == 170) {
      AchswinkelLesen("M");
    } else if (const std::size_t p = satz.find("G170");
               p != std::string::npos &&
               (p + 4 == satz.size() || satz[p + 4] < '0' || satz[p + 4] > '9')) {
      satz.erase(p, 4);
      AchswinkelLesen("M");
    }
  }
  if (!SchwenkAnstehend) return;
  if (st_.scanner.HatAdresse("H", satz)) st_.meldungen.MeldeFehler(Katalog(149));
  SchwenkArt = -2;
}

// Nothing pending means the block is checked now; otherwise the pending swivel is carried out at
// once with SchwenkArt -1.
void Achsschwenken::AchsSchwenkNachtrag() {
  if (!SchwenkAnstehend) {
    AchsSchwenkPruefen();
    return;
  }
  SchwenkArt = -1;
  AchsSchwenken();
}

bool Achsschwenken::SchrittzahlBegrenzt(double summe, double teiler, int& n) {
  // Example: a total change of 90° with divisor 4 gives 22 intermediate steps.
  const double schritte = std::fabs(std::trunc(summe / teiler));
  if (schritte <= MaxSchritte) {
    n = static_cast<int>(schritte);
    return true;
  }
  int groesste = 1;
  // Only a strictly larger change replaces the current pick, so on a tie the earlier axis is
  // named.
  for (int k = 2; k <= 3; ++k)
    if (!(std::fabs(Achswinkel[k] - AchswinkelAlt[k]) <=
          std::fabs(Achswinkel[groesste] - AchswinkelAlt[groesste])))
      groesste = k;
  st_.meldungen.MeldeFehler(std::string(1, static_cast<char>('A' + groesste - 1)) + Katalog(16));
  return false;
}

void Achsschwenken::AchsSchwenken() {
  Meldungen& m = st_.meldungen;
  Bahn& b = st_.bahn;
  const int g = st_.interpreter.AktG;
  if (m.SatzFehlerGesetzt()) return;
  const int eintritt = SchwenkArt;
  double teiler = 4.0;
  // Entry -2 with G1 uses -3 and divisor 4. Entry -2 with another G, or entry 2, uses -2 and
  // divisor 16. Any other entry uses -1 and refuses G0 and G1 with message 146.
  if (eintritt == -2 && g == 1) {
    SchwenkArt = -3;
  } else if (eintritt == -2 || eintritt == 2) {
    SchwenkArt = -2;
    teiler = 16.0;
  } else {
    SchwenkArt = -1;
    if (g == 0 || g == 1) {
      m.MeldeFehler(Katalog(146));
      return;
    }
  }
  std::array<double, 4> start{}, ende{};
  // The start is taken before Zielbehandlung can move the recorded position.
  for (int k = 1; k <= 3; ++k) start[k] = b.alteWegKoor.Achswert(k);
  if (eintritt == -2) {
    b.Zielbehandlung();
    if (m.SatzFehlerGesetzt()) return;
  }
  // Without a motion of its own the block keeps the tool at the current target.
  for (int k = 1; k <= 3; ++k) ende[k] = eintritt == -2 ? b.AktElement.Koord[k] : b.Zielwerte[k];
  double summe = 0.0;
  // The signed changes are summed, so A +90 with B -90 gives 0 intermediate steps.
  for (int k = 1; k <= 3; ++k) summe += Achswinkel[k] - AchswinkelAlt[k];
  int n = 0;
  if (!SchrittzahlBegrenzt(summe, teiler, n)) return;

  TBahnElement& e = b.AktElement;
  auto schritt = [&](int nummer, double wert, const std::array<double, 4>& winkel) {
    e.Nummer = nummer;
    e.Art = 'G';
    e.Wert = wert;
    for (int k = 1; k <= 3; ++k) e.Koord[k] = winkel[k];
    AchsOptionen();
  };
  auto fahren = [&](const std::array<double, 4>& punkt) {
    e.Nummer = SchwenkArt;
    for (int k = 1; k <= 3; ++k) e.Koord[k] = punkt[k];
    b.ElementAusgeben();
  };
  for (int i = 1; i <= n; ++i) {
    std::array<double, 4> winkel{}, punkt{};
    for (int k = 1; k <= 3; ++k) {
      // With n = 3, the steps lie at 1/4, 2/4 and 3/4 of the way, and the final element after the
      // loop reaches 4/4.
      winkel[k] = AchswinkelAlt[k] + i * (Achswinkel[k] - AchswinkelAlt[k]) / (n + 1);
      punkt[k] = start[k] + i * (ende[k] - start[k]) / (n + 1);
    }
    // Each step emits a G18 angle element and then a move to the matching point; an error from
    // AchsOptionen stops the sequence.
    schritt(18, 4.0, winkel);
    if (m.SatzFehlerGesetzt()) return;
    fahren(punkt);
  }
  // The final angle element is G17, with value 204 for SchwenkArt -1 and 4 otherwise.
  schritt(17, SchwenkArt == -1 ? 204.0 : 4.0, Achswinkel);
  if (m.SatzFehlerGesetzt()) return;
  fahren(ende);
  SchwenkAnstehend = false;
  // The next change starts from the angles just reached.
  AchswinkelAlt = Achswinkel;
}

void Achsschwenken::AchsOptionen() {
  const Maschinenkinematik& kin = st_.einrichtung.kinematik;
  TBahnElement& e = st_.bahn.AktElement;
  // Inversion and swapping change only the emitted element, never Achswinkel.
  if (kin.AInvers) e.Koord[1] = -e.Koord[1];
  if (kin.BInvers) e.Koord[2] = -e.Koord[2];
  if (kin.BCVertauscht) std::swap(e.Koord[2], e.Koord[3]);
  // The compensation stage makes the same test; here the syntax check finds it too.
  if (const char achse = FehlendeAchse(kin.KinematikIndex, KinematikWinkel(st_, e.Koord))) {
    // The element is not emitted, and the callers stop on the error flag.
    st_.meldungen.MeldeFehler(std::string(1, achse) + Katalog(134));
    return;
  }
  st_.bahn.ElementAusgeben();
}

}  // namespace tessaro
