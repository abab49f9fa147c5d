// Swivel blocks at block time: the elements each form of G15, G16 and G17
// emits, and every message at its block in the syntax check and in a run.

#include <gtest/gtest.h>

#include <array>

#include "controller/language/FehlerKatalog.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

// The four fields of one emitted G16–G18 path element that the table compares: number, value, H
// mode and Koord[1..3].
struct Schwenkelement {
  int nummer;
  double wert;
  int hmodus;
  std::array<double, 3> koord;
};

struct Fall {
  const char* satz;
  std::vector<Schwenkelement> elemente;
};

// Wraps the block between G54 and M30 and keeps only G elements numbered 16 to 18, in emitted
// order. It also fails the case if the block set an error, so a broken block cannot pass with an
// empty list.
std::vector<Schwenkelement> SchwenkelementeVon(const std::string& satz) {
  Lauf l({"G54", satz, "M30"});
  std::vector<Schwenkelement> s;
  for (const TBahnElement& e : l.Elemente())
    if (e.Art == 'G' && e.Nummer >= 16 && e.Nummer <= 18)
      s.push_back({e.Nummer, e.Wert, e.HModus, {e.Koord[1], e.Koord[2], e.Koord[3]}});
  EXPECT_TRUE(!l.st->meldungen.SatzFehlerGesetzt()) << satz;
  return s;
}

// The word order picks the value: "G17 AS… BS…" gives 23, "BS… AS…" gives 13 and "CS… AS…" gives
// 35. Without H the lead element has H mode 2; H3 makes its value 100 and H0 makes it 200. G15
// emits the same as G17. G17 with AR emits a G16 element, and a CS after AS and BS is dropped,
// leaving (30, 20, 0).
TEST(SchwenkSatz, JedeFormGibtIhreCodes) {
  const std::vector<Fall> faelle = {
      {"G17", {{17, 0, 2, {0, 0, 0}}}},
      {"G17 AS90 BS0 H1", {{17, 0, 1, {0, 0, 0}}, {17, 23, 1, {90, 0, 0}}}},
      {"G17 BS0 AS90", {{17, 0, 2, {0, 0, 0}}, {17, 13, 2, {90, 0, 0}}}},
      {"G17 CS45 AS10", {{17, 0, 2, {0, 0, 0}}, {17, 35, 2, {10, 0, 45}}}},
      {"G17 BS5 CS15", {{17, 0, 2, {0, 0, 0}}, {17, 16, 2, {0, 5, 15}}}},
      {"G17 AS30 BS20 CS10", {{17, 0, 2, {0, 0, 0}}, {17, 23, 2, {30, 20, 0}}}},
      {"G17 CS10 AS30 BS20", {{17, 0, 2, {0, 0, 0}}, {17, 35, 2, {30, 0, 10}}}},
      {"G17 AS10 BS20 H3", {{17, 100, 3, {0, 0, 0}}, {17, 23, 3, {10, 20, 0}}}},
      {"G15 AS30 BS20", {{17, 0, 2, {0, 0, 0}}, {17, 23, 2, {30, 20, 0}}}},
      {"G17 XD0 YD0 ZD0 XE10 YE0 ZE0 XF0 YF10 ZF5",
       {{17, 0, 2, {0, 0, 0}}, {17, -4, 2, {0, 0, 0}}}},
      {"G17 XB1 YB0 ZB0 XN0 YN0 ZN1", {{17, 0, 2, {0, 0, 0}}, {17, -6, 2, {0, 0, 0}}}},
      {"G17 AM30 H0", {{17, 200, 0, {0, 0, 0}}, {17, 192, 0, {30, 0, 0}}}},
      {"G17 AM30 CM-20",
       {{17, 0, 2, {0, 0, 0}}, {17, -8, 2, {30, 0, 0}}, {17, -8, 2, {0, 0, -20}}}},
      {"G17 AR30 H0", {{17, 200, 0, {0, 0, 0}}, {16, -8, 2, {30, 0, 0}}}},
      {"G17 BR10 BR20", {{17, 0, 2, {0, 0, 0}}, {16, -8, 2, {0, 10, 0}}, {16, -2, 2, {0, 20, 0}}}},
      {"G16 AR10 CR20", {{16, -2, 2, {10, 0, 0}}, {16, -2, 2, {0, 0, 20}}}},
      {"G16 AR10 H0", {{16, -2, 0, {10, 0, 0}}}},
      {"G16 BM5 AR10", {{16, -8, 2, {0, 5, 0}}, {16, -2, 2, {10, 0, 0}}}},
      // In the order written, even when a word comes twice.
      {"G16 AR10 CR20 AR30",
       {{16, -2, 2, {10, 0, 0}}, {16, -2, 2, {0, 0, 20}}, {16, -2, 2, {30, 0, 0}}}},
      {"G16", {{16, 0, 2, {0, 0, 0}}}},
  };
  for (const Fall& f : faelle) {
    const std::vector<Schwenkelement> s = SchwenkelementeVon(f.satz);
    // The sizes are asserted first, so the index loop below never reads past either vector.
    ASSERT_EQ(s.size(), f.elemente.size()) << f.satz;
    for (std::size_t i = 0; i < s.size(); ++i) {
      EXPECT_EQ(s[i].nummer, f.elemente[i].nummer) << f.satz << " #" << i;
      // The doubles are compared exactly, because every expected value is a literal taken from the
      // block's words.
      EXPECT_EQ(s[i].wert, f.elemente[i].wert) << f.satz << " #" << i;
      EXPECT_EQ(s[i].hmodus, f.elemente[i].hmodus) << f.satz << " #" << i;
      EXPECT_EQ(s[i].koord, f.elemente[i].koord) << f.satz << " #" << i;
    }
  }
}

TEST(SchwenkSatz, PunkteUndVektorenWerdenGelesen) {
  Lauf l({"G54", "G17 XD1 YD2 ZD3 XE11 YE2 ZE3 XF1 YF12 ZF8", "M30"});
  // Runs the blocks so that Ebenenpunkte is filled before it is read.
  l.Elemente();
  // The nine words land at indices 1 to 9 in the order XD YD ZD XE YE ZE XF YF ZF, and index 0
  // stays 0.
  const std::array<double, 10> erwartet{0, 1, 2, 3, 11, 2, 3, 1, 12, 8};
  EXPECT_EQ(l.st->schwenken.Ebenenpunkte, erwartet);
}

TEST(SchwenkSatz, ZielwerteRueckenProSchwenkelementWeiter) {
  // 0.0003 per plane block, once more for the G16 handler that G17 AR runs.
  const std::vector<std::pair<std::string, double>> faelle = {
      {"G17 AS30 BS20", 10.0003}, {"G16 AR10 CR20", 10.0003}, {"G17 AR10", 10.0006}};
  // Traced: G0 sets 10, and "G17 AR10" adds 0.0003 for the plane block and 0.0003 again for its
  // G16 handler, giving 10.0006. Only X and Y are checked.
  for (const auto& [satz, x] : faelle) {
    Lauf l({"G0 X10 Y10 Z10", satz, "M30"});
    l.Elemente();
    EXPECT_NEAR(l.st->bahn.Zielwerte[1], x, 1e-12) << satz;
    EXPECT_NEAR(l.st->bahn.Zielwerte[2], x, 1e-12) << satz;
  }
}

TEST(SchwenkSatz, OhnePALKeinSchwenkelement) {
  for (const char* satz : {"G17", "G15"}) {
    // With the third Lauf argument false, neither G17 nor G15 may emit any G15–G18 element.
    // Exactly one 'K' element must appear in the whole run.
    Lauf l({"G0 X0 Y0", satz, "M30"}, {}, false);
    int schwenk = 0, marken = 0;
    for (const TBahnElement& e : l.Elemente()) {
      // The bool adds as 0 or 1, so these lines count the matching elements.
      schwenk += e.Art == 'G' && e.Nummer >= 15 && e.Nummer <= 18;
      marken += e.Art == 'K';
    }
    EXPECT_EQ(schwenk, 0) << satz;
    EXPECT_EQ(marken, 1) << satz;
  }
}

// A program with the one result text that both Pruefe and a run must give.
struct Meldung {
  std::vector<std::string> programm;
  std::string ergebnis;
};

// The messages of swivel blocks: the same in the syntax check and in a run.
TEST(SchwenkSatz, MeldungenAnIhremSatz) {
  // Block 1 is G54, so every message points at @2. A missing word is named, such as YE. A wrong H
  // value is echoed as written, even H1000000000. "G17 AS30 BS20 CS10" only warns and names the
  // dropped CS.
  const std::vector<Meldung> faelle = {
      {{"G54", "G17 XS5 AS30 BS20", "M30"}, "error: " + K(116) + " @2"},
      {{"G54", "G17 XD0 YD0 ZD0 XE1 ZE0 XF0 YF1 ZF0", "M30"}, "error: YE" + K(117) + " @2"},
      {{"G54", "G17 XD0 YD0 ZD0 XE10 YE0 ZE0 XF20 YF0.005 ZF0", "M30"}, "error: " + K(118) + " @2"},
      {{"G54", "G17 XB1 YB0 ZB0 XN0 YN0 ZN0", "M30"}, "error: Ebenen" + K(121) + " @2"},
      {{"G54", "G17 XB0 YB0 ZB0 XN0 YN0 ZN1", "M30"}, "error: X" + K(121) + " @2"},
      {{"G54", "G17 XB1 YB0 ZB0 XN-1 YN0 ZN0", "M30"}, "error: " + K(122) + " @2"},
      {{"G54", "G17 CS45", "M30"}, "error: " + K(124) + " @2"},
      {{"G54", "G17 AS30 BS20 CS10", "M30"}, "warning: " + K(125) + "CS @2"},
      {{"G54", "G16 AR10 X10", "M30"}, "error: " + K(139) + " @2"},
      {{"G54", "G17 Z5", "M30"}, "error: " + K(139) + " @2"},
      {{"G54", "G17 AM10 B5", "M30"}, "error: " + K(153) + " @2"},
      {{"G54", "G17 AM10 H4", "M30"}, "error: H4" + K(141) + " @2"},
      {{"G54", "G16 AR10 H-1", "M30"}, "error: H-1" + K(141) + " @2"},
      {{"G54", "G16 AR10 H1000000000", "M30"}, "error: H1000000000" + K(141) + " @2"},
      {{"G54", "G16 XD5", "M30"}, "error: G16" + K(152) + " @2"},
      {{"G54", "G16 AR10 DR5", "M30"}, "error: G16" + K(152) + " @2"},
      {{"G54", "G17 AM30 BR20", "M30"}, "error: G17" + K(168) + " @2"},
      {{"G54", "G17 BR20 AM30", "M30"}, "error: G17" + K(168) + " @2"},
      {{"G54", "G17 AS90 BS-90", "M30"}, "error: " + K(172) + " @2"},
      {{"G54", "G17 CS90 AS0", "M30"}, "error: " + K(172) + " @2"},
      {{"G54", "G17 XD5 YD5 ZD5 XE5 YE5 ZE5 XF20 YF0 ZF0", "M30"}, "error: " + K(173) + " @2"},
  };
  for (const Meldung& f : faelle) {
    // Pruefe takes only the program text. The run below needs its own Lauf.
    EXPECT_EQ(Pruefe(f.programm), f.ergebnis) << f.programm[1];
    Lauf l(f.programm);
    EXPECT_EQ(Simuliere(l).ergebnis, f.ergebnis) << f.programm[1];
  }
}

}  // namespace
}  // namespace tessaro::test
