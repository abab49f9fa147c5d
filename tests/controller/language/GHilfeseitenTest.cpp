// F1 on a line opens the page of its G word (topic 1000 + n): every G word the
// interpreter takes in strict PAL needs one, or the learner lands on the overview.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/CliAufruf.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

namespace fs = std::filesystem;

std::string Titel(const fs::path& seite) {
  const std::string html = Lesen(seite);
  const auto a = html.find("<title>"), e = html.find("</title>");
  return a == std::string::npos || e == std::string::npos ? "" : html.substr(a + 7, e - a - 7);
}

bool Unbekannt(const std::string& ergebnis) {
  for (const int n : {15, 69, 97, 143})  // unknown, not defined here, not PAL
    if (ergebnis.find(K(n)) != std::string::npos) return true;
  return false;
}

TEST(GHilfeseiten, EveryGWordTheInterpreterTakesHasItsPage) {
  const fs::path hilfe = fs::path(TESSARO_QUELLEN) / "resources/help";
  int bekannt = 0;
  for (int g = 0; g <= 199; ++g) {
    const std::string wort = "G" + std::to_string(g);
    if (Unbekannt(Pruefe({"N10 " + wort, "M30"}))) continue;
    ++bekannt;
    const fs::path seite = hilfe / (std::to_string(1000 + g) + ".html");
    EXPECT_TRUE(fs::exists(seite)) << wort;
    EXPECT_EQ(Titel(seite).rfind(wort + " ", 0), 0u) << wort << ": " << Titel(seite);
  }
  EXPECT_GT(bekannt, 50);
}

}  // namespace
}  // namespace tessaro::test
