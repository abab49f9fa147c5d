/*
 * Calls the command-line program through Aufrufen and checks four things. Each golden case folder
 * gives its expected text and exit code. Each shipped example passes check --json and simulates to
 * the finish line. A set of wrong calls exits with 2. A program holding bytes that are not UTF-8
 * still gives JSON with U+FFFD escapes and no raw bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/CliAufruf.h"

namespace {

using tessaro::test::Aufrufen;
using tessaro::test::Ausgabe;
using tessaro::test::Lesen;

namespace fs = std::filesystem;

// Base for all fixture paths, taken from the TESSARO_QUELLEN macro.
const fs::path Quellen = TESSARO_QUELLEN;

// Every folder under tests/cases/<command>: the arguments in "aufruf", the expected
// output in "erwartet" and the exit code in "exit".
TEST(CliTest, GoldenCasesGiveTheirOutputAndExitCode) {
  // Counts the cases, so an empty or missing cases tree cannot pass with no checks.
  int faelle = 0;
  for (const char* befehl : {"check", "elements", "simulate", "compare"}) {
    for (const auto& eintrag : fs::directory_iterator(Quellen / "tests/cases" / befehl)) {
      const fs::path ordner = eintrag.path();
      // The command, then the contents of the folder's aufruf file as its arguments; the program
      // runs inside the case folder.
      const Ausgabe a = Aufrufen(ordner, std::string(befehl) + " " + Lesen(ordner / "aufruf"));
      EXPECT_EQ(a.text, Lesen(ordner / "erwartet")) << befehl << " " << ordner.filename();
      // stoi reads the leading number and ignores a trailing newline in the exit file.
      EXPECT_EQ(a.exitcode, std::stoi(Lesen(ordner / "exit"))) << befehl << " " << ordner.filename();
      ++faelle;
    }
  }
  EXPECT_GT(faelle, 0);
}

// Learners start from these: each must pass the check and cut without a collision.
TEST(CliTest, ShippedExamplesPassTheCheckAndTheSimulation) {
  for (const char* beispiel :
       {"KONTUR.NC5", "BOHRREIHE.NC5", "TASCHE.NC5", "RADIUSKORREKTUR.NC5", "FUENFACHS.NC5",
        "BOHRBILD.NC5", "TASCHEN.NC5"}) {
    // Runs in the examples folder, so the bare file name resolves there.
    const Ausgabe a = Aufrufen(Quellen / "examples", std::string("check --json ") + beispiel);
    EXPECT_EQ(a.text, "{\"result\": \"ok\", \"message\": \"Keine Syntaxfehler festgestellt!\"}\n")
        << beispiel;
    EXPECT_EQ(a.exitcode, 0) << beispiel;
    const Ausgabe s = Aufrufen(Quellen / "examples", std::string("simulate --size tiny ") + beispiel);
    // Only the first 16 characters are compared; whatever follows the finish text may differ.
    EXPECT_EQ(s.text.substr(0, 16), "f e r t i g   !!") << beispiel << "\n" << s.text;
    EXPECT_EQ(s.exitcode, 0) << beispiel;
  }
}

// Exit 2 for calls the parser refuses: no command, an unknown command or option, a folder, a bad
// size, --view or --section without --png, compare with one file, a bad or negative tolerance,
// tolerance on check, and --stl without a file or on check.
TEST(CliTest, UsageErrorsExitWithTwo) {
  EXPECT_EQ(Aufrufen(Quellen, "").exitcode, 2);
  EXPECT_EQ(Aufrufen(Quellen, "pruefe examples/KONTUR.NC5").exitcode, 2);
  EXPECT_EQ(Aufrufen(Quellen, "check --schnell examples/KONTUR.NC5").exitcode, 2);
  EXPECT_EQ(Aufrufen(Quellen, "check examples").exitcode, 2);
  EXPECT_EQ(Aufrufen(Quellen, "simulate --size riesig examples/KONTUR.NC5").exitcode, 2);
  EXPECT_EQ(Aufrufen(Quellen, "simulate --view top examples/KONTUR.NC5").exitcode, 2);
  EXPECT_EQ(Aufrufen(Quellen, "simulate --section 3 examples/KONTUR.NC5").exitcode, 2);
  for (const char* aufruf : {"compare examples/KONTUR.NC5",
                             "compare --tolerance -1 examples/KONTUR.NC5 examples/KONTUR.NC5",
                             "compare --tolerance x examples/KONTUR.NC5 examples/KONTUR.NC5",
                             "check --tolerance 1 examples/KONTUR.NC5"})
    EXPECT_EQ(Aufrufen(Quellen, aufruf).exitcode, 2) << aufruf;
  EXPECT_EQ(Aufrufen(Quellen, "simulate examples/KONTUR.NC5 --stl").exitcode, 2);
  EXPECT_EQ(Aufrufen(Quellen, "check --stl x.stl examples/KONTUR.NC5").exitcode, 2);
}

TEST(CliTest, InvalidBytesStillGiveValidJson) {
  const fs::path ordner = fs::temp_directory_path() / "tessaro5_cli_test";
  fs::create_directories(ordner);
  // 0xFF and 0xFE never occur in valid UTF-8; the explicit length of 11 covers every byte of the
  // literal.
  std::ofstream(ordner / "BINAER.NC5", std::ios::binary)
      << std::string("G1 X\xff\xfe\x01 5\r\n", 11);
  const Ausgabe a = Aufrufen(ordner, "check --json BINAER.NC5");
  EXPECT_EQ(a.exitcode, 1);
  // No raw 0xFF may reach the output; the JSON must carry the escaped replacement character
  // instead.
  EXPECT_EQ(a.text.find('\xff'), std::string::npos) << a.text;
  EXPECT_NE(a.text.find("\\ufffd"), std::string::npos) << a.text;
  fs::remove_all(ordner);
}

}  // namespace
