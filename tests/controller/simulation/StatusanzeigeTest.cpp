#include <gtest/gtest.h>

#include "support/Simulationsprobe.h"

namespace tessaro::test {
namespace {

// Tool 5: d = 6 mm, 4 teeth. Values the program has not set yet, and values
// worked out from them, show empty fields, never the driver's markers.
TEST(StatusanzeigeTest, TechnologyFieldsStayEmptyUntilTheProgramSetsThem) {
  struct Schritt {
    TMaschinenElement element;
    std::string n, vc, vf, f, fz;
  };
  struct Fall {
    const char* name;
    std::vector<Schritt> schritte;
  };
  const Fall faelle[] = {
      {"G94",
       {{Element('T', 5), "", "", "", "", ""},
        {Element('S', 0, 1000), "1000", "18,8", "", "", ""},
        {Element('F', 0, 200), "1000", "18,8", "200", "0,2", "0,05"}}},
      {"G95",
       {{Element('G', 95), "", "", "", "", " "},
        {Element('F', 0, 0.1), "", "", "", "0,1", " "},
        {Element('T', 5), "", "", "", "0,1", "0,025"},
        {Element('S', 0, 2000), "2000", "37,6", "200", "0,1", "0,025"}}},
      {"G96",
       {{Element('T', 5), "", "", "", "", ""},
        {Element('G', 96), "", "", "", "", ""},
        {Element('S', 0, 100), "5305,1", "100", "", "", ""}}},
  };
  for (const Fall& fall : faelle) {
    Simulationsprobe p;
    SetzeWerkzeug(p.lauf, 5, 3, "6");
    p.Beginnen();
    Statusanzeige& s = p.st().status;
    s.ZeigeTechnik();
    const Simulationsstatus& d = s.daten;
    EXPECT_EQ(d.n + "|" + d.vc + "|" + d.vf + "|" + d.f + "|" + d.fz, "|||| ") << fall.name;
    EXPECT_EQ(d.d, "8") << fall.name;  // the default tool until the first change
    for (const Schritt& x : fall.schritte) {
      p.Ausfuehren(x.element);
      s.ZeigeTechnik();
      EXPECT_EQ(d.n + "|" + d.vc + "|" + d.vf + "|" + d.f + "|" + d.fz,
                x.n + "|" + x.vc + "|" + x.vf + "|" + x.f + "|" + x.fz)
          << fall.name << " " << x.element.Art << x.element.Nummer << " " << x.element.Wert;
    }
  }
}

// The tool change point shows the values the run goes to, in the column's format.
TEST(StatusanzeigeTest, ToolChangePointReadsLikeTheOtherCoordinates) {
  Simulationsprobe p;
  p.st().einrichtung.Wechselpunkt = {"-100", "50.5", " 200,25"};
  p.Beginnen();
  p.st().status.ZeigeWerkzeugwechsel(true);
  const Simulationsstatus& d = p.st().status.daten;
  EXPECT_EQ(d.Ziel, (std::array<std::string, 3>{"-100,000", "50,500", "200,250"}));
  EXPECT_EQ(d.Werkzeugwinkel, (std::array<std::string, 2>{"0,000", "0,000"}));
}

}  // namespace
}  // namespace tessaro::test
