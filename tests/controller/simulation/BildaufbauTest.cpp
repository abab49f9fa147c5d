// The tool over the oblique picture, and pictures that do not depend on who watched.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/Simulationsprobe.h"

namespace tessaro::test {
namespace {

// How many tool pixels have each alpha, with the tool at the position (mm).
std::map<int, int> Alphas(Simulationsprobe& p, std::array<double, 3> mm) {
  Steuerung& st = p.st();
  st.abtrag.WkzPos = {p.V(mm[0]), p.V(mm[1]), p.V(mm[2])};
  st.bilder.Aktualisieren();
  std::map<int, int> n;
  const Pixelpuffer& w = st.bilder.werkzeug.WerkzeugBild;
  for (int r = 0; r < w.Hoehe(); ++r)
    for (int c = 0; c < w.Breite(); ++c)
      if (w.Pixel(c, r) != Durchsichtig) ++n[Alpha(w.Pixel(c, r))];
  return n;
}

TEST(BildaufbauTest, ToolIsFaintWhereMaterialLiesInFrontOfIt) {
  Simulationsprobe p;
  KleinesTeil(p.lauf);
  p.Beginnen();
  p.Ausfuehren(Element('T', 5));
  // Far above the picture: every pixel 250.
  const auto weit = Alphas(p, {20, 15, 300});
  EXPECT_EQ(weit.size(), 1u);
  EXPECT_GT(weit.at(Werkzeugbild::Abseits), 100);
  // Just above the block, over the picture: nothing in front of it.
  const auto frei = Alphas(p, {20, 15, 21});
  EXPECT_EQ(frei.size(), 1u);
  EXPECT_GT(frei.at(Werkzeugbild::Frei), 100);
  // Sunk into the middle of the block: the part below the surface is faint, the shaft above is not.
  const auto drin = Alphas(p, {20, 15, 12});
  EXPECT_GT(drin.at(Werkzeugbild::Verdeckt), 50);
  EXPECT_GT(drin.at(Werkzeugbild::Frei), 50);
  // The place in the window follows the tool position.
  const Werkzeugbild& w = p.st().bilder.werkzeug;
  const Voxelfeld& f = p.st().voxelfeld;
  const KartenRahmen& r = p.st().werkzeugraster.SchneidenKarten.karten[0].rahmen;
  const auto& pos = p.st().abtrag.WkzPos;
  EXPECT_EQ(w.Links, f.BildLinks + pos[0] + pos[1] / 2 + r.minX - 1);
  EXPECT_EQ(w.Oben, f.BildOben + f.BildHoehe - pos[2] - pos[1] / 2 - r.maxY - 1);
}

// The composed picture of a run, watched with a redraw after every step or run
// headless with one picture at the end.
Pixelpuffer Endbild(bool sichtbar, Ansicht ansicht) {
  Simulationsprobe p({"T5", "S2000 M3", "F300", "G0 X8 Y8 Z25", "G1 Z16", "G1 X32",
                      "G2 X32 Y22 I0 J7", "G1 X8", "G1 Z12 Y8", "G0 Z25", "M30"});
  KleinesTeil(p.lauf);
  p.lauf.quelle.sichtbar = sichtbar;
  p.st().tempo.TempoVorschub = 0;
  p.st().tempo.TempoEilgang = 0;
  EXPECT_EQ(p.Simulieren(), "ok");
  EXPECT_EQ(p.lauf.quelle.bilder > 1, sichtbar);
  if (ansicht != Ansicht::Schraeg) p.st().bilder.ZeigeAnsicht(ansicht);
  Pixelpuffer bild;
  p.st().bilder.Zusammensetzen(bild);
  return bild;
}

TEST(BildaufbauTest, PicturesAreTheSameWhetherWatchedOrNot) {
  for (const Ansicht a : {Ansicht::Schraeg, Ansicht::Unten, Ansicht::Oben}) {
    const Pixelpuffer gesehen = Endbild(true, a), headless = Endbild(false, a);
    ASSERT_EQ(gesehen.Breite(), headless.Breite());
    ASSERT_EQ(gesehen.Hoehe(), headless.Hoehe());
    int anders = 0, werkstueck = 0;
    for (int r = 0; r < gesehen.Hoehe(); ++r)
      for (int c = 0; c < gesehen.Breite(); ++c) {
        anders += gesehen.Pixel(c, r) != headless.Pixel(c, r);
        werkstueck += headless.Pixel(c, r) != Hintergrund;
      }
    EXPECT_EQ(anders, 0) << static_cast<int>(a);
    EXPECT_GT(werkstueck, 1000) << static_cast<int>(a);
  }
}

}  // namespace
}  // namespace tessaro::test
