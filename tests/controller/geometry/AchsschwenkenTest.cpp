// Axis-angle swivels: the step sequences a change is carried out in, the
// options of the extras dialog, and the messages at their block.

#include <gtest/gtest.h>

#include <array>

#include "controller/language/FehlerKatalog.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

// Nummer and Koord 1..3 of an element of the sequence.
using Schritt = std::array<double, 4>;

// n intermediate pairs and the final one, as the step rule builds them: the
// angles from a0 to a1, the tool from p0 to p1, steps of kind `art`.
std::vector<Schritt> Folge(int n, int art, const Schritt& a0, const Schritt& a1, const Schritt& p0,
                           const Schritt& p1) {
  // For i from 1 to n+1 each step appends an angle element (18, or 17 for the last) and then a
  // point element of kind art, both moved i/(n+1) of the way. With n = 7, A to 30 and X to 50,
  // step 1 gives A 3.75 and X 6.25, and step 8 gives A 30 and X 50 with 17.
  std::vector<Schritt> f;
  for (int i = 1; i <= n + 1; ++i) {
    // Brace initialisation sets only index 0, the element number; the three coordinates start at 0
    // and are filled below.
    Schritt winkel{i == n + 1 ? 17.0 : 18.0}, punkt{static_cast<double>(art)};
    for (int k = 1; k <= 3; ++k) {
      winkel[k] = a0[k] + i * (a1[k] - a0[k]) / (n + 1);
      punkt[k] = p0[k] + i * (p1[k] - p0[k]) / (n + 1);
    }
    f.push_back(winkel);
    f.push_back(punkt);
  }
  return f;
}

// Calling Elemente produces the run's elements; only G elements of the given 0-based line with a
// negative number or 17 or 18 are kept, as raw Koord values rather than workpiece coordinates.
std::vector<Schritt> SchritteDerZeile(Lauf& l, int zeile) {
  std::vector<Schritt> s;
  for (const TBahnElement& e : l.Elemente())
    if (e.Zeile == zeile && e.Art == 'G' && (e.Nummer < 0 || e.Nummer == 17 || e.Nummer == 18))
      s.push_back({static_cast<double>(e.Nummer), e.Koord[1], e.Koord[2], e.Koord[3]});
  return s;
}

struct Fall {
  const char* name;
  std::vector<std::string> programm;  // the sequence is in the last line but M30
  std::vector<Schritt> erwartet;
  int kinematik = 3;
  Maschinenkinematik optionen = {};
};

TEST(Achsschwenken, Schrittfolgen) {
  const Schritt null{};
  // Builds the kinematic options with index 0; each case then overrides the index with its own.
  auto optionen = [](bool a, bool b, bool bc) { return Maschinenkinematik{0, a, b, bc}; };
  const std::vector<Fall> faelle = {
      {"A30ImVorschub",
       {"G0 X0 Y0 Z0", "G1 X50 A30 F100"},
       Folge(7, -3, null, {0, 30}, null, {0, 50})},
      {"A30ImEilgang", {"G0 X0 Y0 Z0", "G0 X50 A30"}, Folge(1, -2, null, {0, 30}, null, {0, 50})},
      {"GegenlaeufigOhneZwischenschritte",
       {"G0 X0 Y0 Z0", "G1 X10 A30 C-30"},
       Folge(0, -3, null, {0, 30, 0, -30}, null, {0, 10}),
       0},
      {"BogenFaehrtGeradeImEilgang",
       {"G0 X0 Y0 Z0", "G2 X20 Y0 I10 J0 B20"},
       Folge(1, -2, null, {0, 0, 20}, null, {0, 20})},
      {"G170WartetAufDieBewegung",
       {"G0 X0 Y0 Z0", "G170 AM20", "G0 X10"},
       Folge(1, -2, null, {0, 20}, null, {0, 10})},
      {"SatzOhneBewegungSchwenktAmZiel",
       {"G0 X10 Y0 Z0", "G170 AM32", "G54"},
       Folge(2, -2, null, {0, 32}, {0, 10}, {0, 10})},
      {"Inkrementell",
       {"G0 X0 Y0 Z0", "G91", "G1 A10", "G1 A10"},
       Folge(2, -3, {0, 10}, {0, 20}, null, null)},
      {"NachG17ZurueckAufNull",
       {"G0 X0 Y0 Z0", "G1 A30", "G17", "G1 X12 B8"},
       Folge(5, -3, {0, 30}, {0, 0, 8}, {0, 0.0003, 0.0003}, {0, 12, 0.0003})},
      {"ALinks",
       {"G0 X0 Y0 Z0", "G1 X50 A30"},
       Folge(7, -3, null, {0, -30}, null, {0, 50}),
       3,
       optionen(true, false, false)},
      {"BLinksUndBCVertauscht",
       {"G0 X0 Y0 Z0", "G1 X10 B20"},
       Folge(5, -3, null, {0, 0, 0, -20}, null, {0, 10}),
       1,
       optionen(false, true, true)},
  };
  for (const Fall& f : faelle) {
    std::vector<std::string> programm = f.programm;
    programm.push_back("M30");
    Lauf l(programm);
    l.st->einrichtung.kinematik = f.optionen;
    l.st->einrichtung.kinematik.KinematikIndex = f.kinematik;
    // size - 1 is the 0-based line of the last block before the appended M30.
    const std::vector<Schritt> s = SchritteDerZeile(l, static_cast<int>(f.programm.size()) - 1);
    EXPECT_EQ(l.Ergebnis(), "nichts") << f.name;
    // ASSERT ends the case on a length mismatch so the loop below never reads past the shorter
    // vector.
    ASSERT_EQ(s.size(), f.erwartet.size()) << f.name;
    for (std::size_t i = 0; i < s.size(); ++i)
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(s[i][k], f.erwartet[i][k], 1e-9) << f.name << " #" << i;
  }
}

TEST(Achsschwenken, OptionenAendernNurDieElemente) {
  Lauf l({"G1 X10 B20", "M30"});
  l.st->einrichtung.kinematik = {1, true, true, true};
  l.Elemente();
  // The options change only the emitted elements: the stored angles still show B at 20 and C at 0.
  EXPECT_EQ(l.st->achsschwenken.Achswinkel[2], 20);
  EXPECT_EQ(l.st->achsschwenken.Achswinkel[3], 0);
}

TEST(Achsschwenken, VorherigerSchwenkLaeuftVorDemNeuen) {
  // The block carries out the pending change, then reads its own for the next block.
  Lauf l({"G0 X0 Y0 Z0", "G170 AM16", "G0 X10 A40", "G4 U1", "M30"});
  EXPECT_EQ(SchritteDerZeile(l, 2), Folge(1, -2, {}, {0, 16}, {}, {0, 10}));
  // A second Lauf is built so that the next block's step sequence comes from a fresh run.
  Lauf weiter({"G0 X0 Y0 Z0", "G170 AM16", "G0 X10 A40", "G4 U1", "M30"});
  EXPECT_EQ(SchritteDerZeile(weiter, 3), Folge(1, -2, {0, 16}, {0, 40}, {0, 10}, {0, 10}));
}

// g54 is passed to SetzeNullpunkt for row 1; the fifth value 0.00002 with kinematic 0 leads to the
// B fault at block 2.
struct Meldung {
  std::vector<std::string> programm;
  std::string ergebnis;
  int kinematik = 3;
  std::vector<std::string> g54 = {};
};

TEST(Achsschwenken, MeldungenAnIhremSatz) {
  const std::vector<Meldung> faelle = {
      {{"G54", "G16 AR20", "G91 A10", "M30"}, "error: " + K(148) + " @3"},
      {{"G54", "G17 AR20", "G91", "G1 X5 A10", "M30"}, "error: " + K(148) + " @4"},
      {{"G170 AM10 H1", "M30"}, "error: " + K(149) + " @1"},
      {{"G1 X10 A30 C-30", "M30"}, "error: C" + K(134) + " @1"},
      {{"G54", "G1 X10 A5", "M30"},
       "error: B" + K(134) + " @2",
       0,
       {"0", "0", "0", "0", "0.00002"}},
      {{"G1 X10 A(10^9)", "M30"}, "error: A" + K(16) + " @1"},
      {{"G1 X10 C5 B(10^300)", "M30"}, "error: B" + K(16) + " @1", 1},
  };
  // Syntax check and simulation run on separate Lauf objects and must both report the same message
  // at the same block.
  for (const Meldung& f : faelle) {
    Lauf pruefen(f.programm);
    pruefen.st->einrichtung.kinematik.KinematikIndex = f.kinematik;
    SetzeNullpunkt(pruefen, 1, f.g54);
    pruefen.Pruefen();
    EXPECT_EQ(pruefen.Ergebnis(), f.ergebnis) << f.programm[0];
    Lauf lauf(f.programm);
    lauf.st->einrichtung.kinematik.KinematikIndex = f.kinematik;
    SetzeNullpunkt(lauf, 1, f.g54);
    EXPECT_EQ(Simuliere(lauf).ergebnis, f.ergebnis) << f.programm[0];
  }
}

TEST(Achsschwenken, SpaeterEintrittBeiG0OderG1) {
  // The state is driven by hand: after LaufStart with G1 active and a swivel pending,
  // AchsSchwenkNachtrag must raise message 146 as the block's fault.
  Lauf l({"M30"});
  Steuerung& st = *l.st;
  st.LaufStart();
  st.interpreter.AktG = 1;
  st.achsschwenken.SchwenkAnstehend = true;
  st.achsschwenken.AchsSchwenkNachtrag();
  EXPECT_EQ(st.meldungen.SatzFehler().text, Katalog(146));
}

}  // namespace
}  // namespace tessaro::test
