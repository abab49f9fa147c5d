// The surface mesh of the part and the volumes: closed and 2-manifold as an
// STL reader sees it, with the volume of the material, on blanks, drilled
// parts and hand-made grids where voxels touch only along edges or corners.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "cli/Elementlauf.h"
#include "cli/Laden.h"
#include "controller/simulation/Materialbits.h"
#include "controller/simulation/Materialvolumen.h"
#include "controller/simulation/Teilnetz.h"
#include "support/Netzpruefung.h"
#include "support/Simulationsprobe.h"

namespace tessaro::test {
namespace {

// A grid of n x n x n voxels at 2 voxels per mm whose material is given by `voll`.
template <class Voll>
std::unique_ptr<Voxelfeld> Handfeld(int n, Voll voll) {
  auto f = std::make_unique<Voxelfeld>();
  f->Anlegen(n, n, n);
  f->PixelProMm = 2;
  f->KastenMm = {(n + 1) / 2.0, (n + 1) / 2.0, (n + 1) / 2.0};
  for (int x = 0; x <= n; ++x)
    for (int y = 0; y <= n; ++y)
      for (int z = 0; z <= n; ++z)
        if (!voll(x, y, z)) f->SetzeVoxel(x, y, z, 0, 0, 0);
  return f;
}

// The copies of a point where voxels touch only along an edge move 0.0001 mm
// into their voxels and take a sliver of that size off the faces around.
constexpr double Splitter = 1e-3;

void ErwarteGeschlossen(const Voxelfeld& f, const std::string& fall, int teile, int geschlecht) {
  for (bool farbig : {false, true}) {
    const Netzbefund b = Pruefen(NetzBauen(f, farbig).dreiecke);
    EXPECT_EQ(b.fehler, "") << fall << " farbig " << farbig;
    EXPECT_NEAR(b.volumen, Materialvolumen(f), Splitter + 1e-6 * Materialvolumen(f)) << fall;
    EXPECT_EQ(b.teile, teile) << fall;
    EXPECT_EQ(b.geschlecht, geschlecht) << fall;
  }
}

TEST(Teilnetz, RohteileGeschlossenMitIhremVolumen) {
  struct Fall {
    const char* name;
    int form;
    const char *m1, *m2, *m3;
    double volumen;  // of the blank, mm³
    int geschlecht;
  };
  const double pi = 3.14159265358979;
  const Fall faelle[] = {
      {"Quader", 0, "40", "30", "20", 40.0 * 30 * 20, 0},
      {"Rohr hoch", 1, "40", "20", "30", pi / 4 * (40 * 40 - 20 * 20) * 30, 1},
      {"Rohr quer", 2, "50", "30", "16", pi / 4 * (30 * 30 - 16 * 16) * 50, 1},
      {"Rohr in Y", 3, "30", "40", "10", pi / 4 * (30 * 30 - 10 * 10) * 40, 1},
  };
  for (const Fall& fall : faelle) {
    Simulationsprobe p;
    p.st().einrichtung.rohteil = {fall.form, fall.m1, fall.m2, fall.m3, {}, false};
    ASSERT_TRUE(p.st().werkstueck.BaueWerkstueck()) << fall.name;
    const Voxelfeld& f = p.st().voxelfeld;
    ErwarteGeschlossen(f, fall.name, 1, fall.geschlecht);
    const Teilvolumen v = p.st().werkstueck.Volumen();
    // The voxels approximate a tube's circles; the block is exact.
    EXPECT_NEAR(v.teil, fall.volumen, fall.form == 0 ? 1e-9 : 0.03 * fall.volumen) << fall.name;
    EXPECT_NEAR(v.abgetragen, 0, 1e-6) << fall.name;  // a tube's bore was never material
    // A tube's voxel circle stays inside its box by up to three voxels.
    const Netzbefund b = Pruefen(NetzBauen(f, false).dreiecke);
    for (int t = 0; t < 3; ++t) {
      EXPECT_NEAR(b.min[t], 0, 3.0 / f.PixelProMm) << fall.name << " Achse " << t;
      EXPECT_NEAR(b.max[t], f.KastenMm[t], 3.0 / f.PixelProMm) << fall.name << " Achse " << t;
    }
  }
}

TEST(Teilnetz, QuaderZweiDreieckeJeSeiteUndGenauSeinKasten) {
  Simulationsprobe p;
  KleinesTeil(p.lauf);
  ASSERT_TRUE(p.st().werkstueck.BaueWerkstueck());
  for (bool farbig : {false, true}) {
    const Teilnetz n = NetzBauen(p.st().voxelfeld, farbig);
    // The edges of the block carry the colours of the faces painted last, so
    // coloured faces split once or twice along their rims.
    EXPECT_LE(n.dreiecke.size(), farbig ? 6u * 2 * 5 : 12u);
    const Netzbefund b = Pruefen(n.dreiecke);
    EXPECT_EQ(b.fehler, "");
    EXPECT_NEAR(b.volumen, 40.0 * 30 * 20, 1e-3);
    const std::array<double, 3> kasten = {40, 30, 20};
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(b.min[t], 0);
      EXPECT_NEAR(b.max[t], kasten[t], 1e-5);
    }
  }
}

TEST(Teilnetz, DurchgebohrtEinLochDurchsTeil) {
  Simulationsprobe p({"T5", "S2000 M3", "F200", "G0 X20 Y15 Z25", "G1 Z-1", "G0 Z25", "M30"});
  KleinesTeil(p.lauf);
  ASSERT_EQ(p.Simulieren(), "ok");
  const Voxelfeld& f = p.st().voxelfeld;
  ErwarteGeschlossen(f, "Bohrung", 1, 1);
  // Every column the tool went through is gone over the block's full 20 mm.
  int spalten = 0;
  for (int x = 1; x <= f.MaxX; ++x)
    for (int y = 1; y <= f.MaxY; ++y) spalten += f.LiesVoxelByte(x, y, f.MaxZ / 2, 0) == 0;
  const Teilvolumen v = p.st().werkstueck.Volumen();
  EXPECT_NEAR(v.abgetragen, spalten * 20 / (f.PixelProMm * f.PixelProMm), 1e-6);
  EXPECT_NEAR(v.abgetragen, 3.14159265358979 * 3 * 3 * 20, 100);  // 6 mm through 20 mm
  EXPECT_NEAR(v.teil + v.abgetragen, 40.0 * 30 * 20, 1e-6);
}

// Every way eight voxels around a point can hold material, each alone in a
// 2 x 2 x 2 grid, and small random grids full of voxels that touch only
// along edges or at corners.
TEST(Teilnetz, KantenUndEckenBeruehrungBleibenMannigfaltig) {
  for (unsigned belegung = 1; belegung < 256; ++belegung) {
    auto f = Handfeld(2, [&](int x, int y, int z) {
      return x >= 1 && y >= 1 && z >= 1 && (belegung >> ((x - 1) + 2 * (y - 1) + 4 * (z - 1)) & 1);
    });
    const Netzbefund b = Pruefen(NetzBauen(*f, false).dreiecke);
    EXPECT_EQ(b.fehler, "") << "Belegung " << belegung;
    EXPECT_NEAR(b.volumen, Materialvolumen(*f), Splitter) << "Belegung " << belegung;
  }
  std::mt19937 zufall(27);
  for (int runde = 0; runde < 30; ++runde) {
    const unsigned dichte = 30 + 20 * (runde % 3);  // percent of voxels with material
    auto f = Handfeld(7, [&](int, int, int) { return zufall() % 100 < dichte; });
    const Netzbefund b = Pruefen(NetzBauen(*f, false).dreiecke);
    EXPECT_EQ(b.fehler, "") << "Runde " << runde;
    EXPECT_NEAR(b.volumen, Materialvolumen(*f), 20 * Splitter) << "Runde " << runde;
  }
}

TEST(Teilnetz, ZweiVoxelNurAnKanteOderEcke) {
  struct Fall {
    const char* name;
    std::array<int, 3> zweiter;
  };
  for (const Fall& fall : {Fall{"Kante", {2, 2, 1}}, Fall{"Ecke", {2, 2, 2}}}) {
    auto f = Handfeld(3, [&](int x, int y, int z) {
      return (x == 1 && y == 1 && z == 1) ||
             (x == fall.zweiter[0] && y == fall.zweiter[1] && z == fall.zweiter[2]);
    });
    ErwarteGeschlossen(*f, fall.name, 2, 0);
  }
}

// The part is read back from the blank and the columns the run cleared;
// after the full redraw has taken its loose voxels, every column must equal
// the grid read whole.
void ErwarteTeilbitsWieGitter(Steuerung& st, const std::string& fall) {
  ASSERT_TRUE(st.bilder.Bereit()) << fall;
  st.bilder.Aktualisieren();
  const Voxelfeld& f = st.voxelfeld;
  const Materialbits schnell = st.werkstueck.Teilbits(), ganz(f);
  for (int x = 0; x <= f.MaxX + 1; ++x)
    for (int y = 0; y <= f.MaxY + 1; ++y)
      ASSERT_TRUE(
          std::equal(ganz.Spalte(x, y), ganz.Spalte(x, y) + ganz.Worte(), schnell.Spalte(x, y)))
          << fall << " Spalte " << x << "," << y;
  EXPECT_NEAR(st.werkstueck.Volumen().teil, Materialvolumen(f), 1e-6 * Materialvolumen(f)) << fall;
}

// The examples: five axes, drilling, pockets, contours.
TEST(Teilnetz, TeilbitsDerBeispiele) {
  namespace fs = std::filesystem;
  for (const auto& eintrag : fs::directory_iterator(fs::path(TESSARO_QUELLEN) / "examples")) {
    if (eintrag.path().extension() != ".NC5") continue;
    Programmquelle q;
    std::string fehler;
    ASSERT_TRUE(ProgrammeLaden({eintrag.path().string()}, q, fehler)) << fehler;
    Steuerung st(q);
    Simulieren(st, StandardSatzGrenze, std::optional(Fenstergroesse::Winzig));
    ErwarteTeilbitsWieGitter(st, eintrag.path().filename().string());
  }
}

// A tube's blank is read once after its build; the full redraw takes loose
// voxels off the voxel circles, and a groove is cut across the tube.
TEST(Teilnetz, TeilbitsDerRohre) {
  struct Fall {
    const char* name;
    int form;
    const char *m1, *m2, *m3;
  };
  for (const Fall& fall : {Fall{"hoch", 1, "40", "20", "40"}, Fall{"quer", 2, "40", "40", "20"},
                           Fall{"in Y", 3, "40", "40", "20"}}) {
    Simulationsprobe p(
        {"T5", "S2000 M3", "F200", "G0 X-5 Y20 Z45", "G1 Z36", "G1 X45", "G0 Z60", "M30"});
    KleinesTeil(p.lauf);
    p.st().einrichtung.rohteil = {fall.form, fall.m1, fall.m2, fall.m3, {}, false};
    p.st().einrichtung.KollisionAn = false;
    ASSERT_EQ(p.Simulieren(), "ok") << fall.name;
    ErwarteTeilbitsWieGitter(p.st(), fall.name);
    EXPECT_GT(p.st().werkstueck.Volumen().abgetragen, 100) << fall.name;
    ErwarteGeschlossen(p.st().voxelfeld, fall.name, 1, 1);
  }
}

}  // namespace
}  // namespace tessaro::test
