// The part as a binary STL file, read back as another program would.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "controller/simulation/Materialvolumen.h"
#include "files/StlDatei.h"
#include "support/Netzpruefung.h"
#include "support/Simulationsprobe.h"
#include "support/StlLesen.h"

namespace tessaro::test {
namespace {

namespace fs = std::filesystem;

TEST(StlDatei, GeschriebenUndZurueckGelesen) {
  // The program plunges once to Z-1 and then retracts.
  Simulationsprobe p({"T5", "S2000 M3", "F200", "G0 X20 Y15 Z25", "G1 Z-1", "G0 Z25", "M30"});
  KleinesTeil(p.lauf);
  ASSERT_EQ(p.Simulieren(), "ok");
  const Teilnetz netz = p.st().werkstueck.Netz(false);
  const fs::path pfad = fs::temp_directory_path() / "tessaro5_stl_test.stl";
  std::string fehler;
  ASSERT_TRUE(StlSchreiben(netz, pfad.string(), fehler)) << fehler;
  StlDatei d;
  ASSERT_TRUE(StlLesen(pfad.string(), d));
  // The file is removed before the checks, so failed expectations leave nothing in the temp
  // folder.
  fs::remove(pfad);
  // Readers take a header that starts with "solid" for a text file.
  EXPECT_NE(d.kopf.substr(0, 5), "solid");
  ASSERT_EQ(d.dreiecke.size(), netz.dreiecke.size());
  for (std::size_t i = 0; i < d.dreiecke.size(); ++i) {
    // Corners must match exactly, float for float, so the file is written without rounding.
    EXPECT_EQ(d.dreiecke[i].ecken, netz.dreiecke[i].ecken) << i;
    // A unit normal on the side the corners turn counter-clockwise around.
    const auto& e = d.dreiecke[i].ecken;
    const auto& n = d.normalen[i];
    double kreuz[3], laenge = 0, richtung = 0;
    for (int t = 0; t < 3; ++t) {
      // u and v are the next two axes in turn, so kreuz[t] is component t of (e1-e0)×(e2-e0); for
      // t=0 it uses y and z.
      const int u = (t + 1) % 3, v = (t + 2) % 3;
      kreuz[t] = (double{e[1][u]} - e[0][u]) * (double{e[2][v]} - e[0][v]) -
                 (double{e[1][v]} - e[0][v]) * (double{e[2][u]} - e[0][u]);
      laenge += double{n[t]} * n[t];
      richtung += kreuz[t] * n[t];
    }
    // laenge is the squared length, so 1 means a unit normal.
    EXPECT_NEAR(laenge, 1, 1e-6) << i;
    EXPECT_GT(richtung, 0) << i;
  }
  const Netzbefund b = Pruefen(d.dreiecke);
  EXPECT_EQ(b.fehler, "");
  // Genus 1 means the written solid has exactly one hole through it.
  EXPECT_EQ(b.geschlecht, 1);
  // The volume must agree with the simulation's part volume to a relative 1e-6.
  EXPECT_NEAR(b.volumen, p.st().werkstueck.Volumen().teil, 1e-6 * b.volumen);
}

TEST(StlDatei, MisslungenesSchreibenLaesstKeineDatei) {
  const fs::path ordner = fs::temp_directory_path() / "tessaro5_stl_fehlt";
  // The folder is removed first, so the write must fail on a missing folder.
  fs::remove_all(ordner);
  Teilnetz netz;
  netz.dreiecke.resize(1);
  std::string fehler;
  EXPECT_FALSE(StlSchreiben(netz, (ordner / "teil.stl").string(), fehler));
  EXPECT_NE(fehler.find("teil.stl"), std::string::npos) << fehler;
  // A failed write does not create the folder either.
  EXPECT_FALSE(fs::exists(ordner));
}

}  // namespace
}  // namespace tessaro::test
