// Renumbering and formatting must not change what a program does: every
// example gives the same element stream before and after.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "controller/language/Formatierung.h"
#include "files/Dateizugriff.h"
#include "files/Programmdatei.h"
#include "support/CliAufruf.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

namespace fs = std::filesystem;

// The stream without the line markers: a comment line that gets a block
// number is an N block now, which the interpreter marks once less; nothing
// moves or changes state for a marker.
std::string OhneZeilenmarken(const std::string& text) {
  std::istringstream ein(text);
  std::string aus, zeile;
  while (std::getline(ein, zeile))
    if (zeile.find("\"art\": \"K\"") == std::string::npos) aus += zeile + '\n';
  return aus;
}

struct Variante {
  const char* name;
  FormatOptionen optionen;
};

TEST(NummerierenElemente, EveryExampleRunsAlikeAfterTheRewrite) {
  FormatOptionen zehn;
  zehn.nummerieren = true;
  zehn.schritt = 10;
  FormatOptionen sprung = zehn;
  sprung.schritt = 3;
  sprung.nurSprungAdressen = true;
  sprung.tabellieren = true;
  FormatOptionen tab;
  tab.tabellieren = true;
  const Variante varianten[] = {{"Schritt10", zehn}, {"nurSprung", sprung}, {"Tabelle", tab}};

  const fs::path beispiele = fs::path(TESSARO_QUELLEN) / "examples";
  const fs::path basis = fs::path(testing::TempDir()) / "nummerieren_elemente";
  fs::remove_all(basis);
  fs::create_directories(basis);
  fs::copy(beispiele, basis / "vorher", fs::copy_options::recursive);
  Lauf lauf{{"M30"}};
  Formatierung f(*lauf.st);
  for (const Variante& v : varianten) {
    SCOPED_TRACE(v.name);
    const fs::path nachher = basis / v.name;
    fs::create_directories(nachher);
    for (const auto& e : fs::directory_iterator(beispiele)) {
      std::string bytes, fehler;
      ASSERT_TRUE(DateiLesen(e.path().string(), bytes, fehler)) << fehler;
      Programmdatei d = ProgrammdateiZerlegen(bytes);
      const FormatErgebnis r = f.Formatieren(d.programm, v.optionen);
      ASSERT_TRUE(r.ok) << e.path() << ": " << r.meldung;
      ASSERT_EQ(r.zeilen.size(), d.programm.size());
      std::ofstream(nachher / e.path().filename(), std::ios::binary)
          << ProgrammdateiZusammensetzen(d.einrichtblock, r.zeilen);
    }
    for (const auto& e : fs::directory_iterator(beispiele)) {
      if (e.path().extension() != ".NC5") continue;
      SCOPED_TRACE(e.path().filename().string());
      const std::string name = e.path().filename().string();
      const Ausgabe a = Aufrufen(basis / "vorher", "elements --json " + name);
      const Ausgabe b = Aufrufen(nachher, "elements --json " + name);
      EXPECT_EQ(a.exitcode, 0) << a.text.substr(a.text.size() > 300 ? a.text.size() - 300 : 0);
      EXPECT_EQ(b.exitcode, a.exitcode);
      EXPECT_GT(a.text.size(), 200u);
      EXPECT_TRUE(OhneZeilenmarken(a.text) == OhneZeilenmarken(b.text));
    }
  }
}

}  // namespace
}  // namespace tessaro::test
