/*
 * Tests how program files are split at the DateiMarke marker line and put back together. Lines
 * between the first and second marker form the setup block, a third marker switches back to the
 * block, and all other lines belong to the program. Joining writes marker, block, marker and
 * program, with CRLF after every line. Also checked: the extension each program kind is given, and
 * that a subprogram file starting with a byte order mark is still found in its folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/Laden.h"
#include "files/Programmdatei.h"

namespace tessaro {
namespace {

// The marker as text, so the cases can build files around it.
const std::string M = DateiMarke;

struct ZerlegFall {
  const char* name;
  std::string bytes;
  std::vector<std::string> block, programm;
  // True only when a second marker closed the block; a cut-off block still keeps its lines but
  // gives false.
  bool gelesen;
};

TEST(Programmdatei, ZerlegtNachDerMarkenregel) {
  // In "Block" the empty line before the second marker stays in the block as "", and the byte
  // order mark is dropped whether a marker or program text follows it.
  const ZerlegFall faelle[] = {
      {"ohne Marken", "N10 G0\r\nM30\r\n", {}, {"N10 G0", "M30"}, false},
      {"LF und letzte Zeile ohne Ende", "N10\nM30", {}, {"N10", "M30"}, false},
      {"Block", M + "\r\n120\r\n\r\n" + M + "\r\nM30\r\n", {"120", ""}, {"M30"}, true},
      {"Text vor der ersten Marke",
       "alt\r\n" + M + "\r\nB\r\n" + M + "\r\nM30\r\n",
       {"B"},
       {"alt", "M30"},
       true},
      {"abgeschnittener Block", M + "\r\n120\r\n100\r\n", {"120", "100"}, {}, false},
      {"dritte Marke schaltet wieder um",
       M + "\nA\n" + M + "\nX\n" + M + "\nB\n",
       {"A", "B"},
       {"X"},
       true},
      {"Bytereihenfolgemarke vor der Marke",
       "\xEF\xBB\xBF" + M + "\r\n12\r\n" + M + "\r\nM17\r\n",
       {"12"},
       {"M17"},
       true},
      {"Bytereihenfolgemarke vor Programmtext", "\xEF\xBB\xBFN10\r\n", {}, {"N10"}, false},
      {"Binärbytes bleiben erhalten",
       std::string("a\0b\xff\r\n", 6),
       {},
       {std::string("a\0b\xff", 4)},
       false},
  };
  for (const auto& f : faelle) {
    const Programmdatei d = ProgrammdateiZerlegen(f.bytes);
    EXPECT_EQ(d.einrichtblock, f.block) << f.name;
    EXPECT_EQ(d.programm, f.programm) << f.name;
    EXPECT_EQ(d.blockGelesen, f.gelesen) << f.name;
  }
}

TEST(Programmdatei, SetztMarkenBlockUndTextMitCrLfZusammen) {
  const std::string bytes = ProgrammdateiZusammensetzen({"12"}, {"N10 G0 X0", "", "M30"});
  // A marker comes before and after the block, every line ends in CRLF, and the empty program line
  // stays an empty line.
  EXPECT_EQ(
      bytes,
      "\xC3\xB6\xC3\x98\xC2\xAE\r\n12\r\n\xC3\xB6\xC3\x98\xC2\xAE\r\nN10 G0 X0\r\n\r\nM30\r\n");
  // Splitting the joined bytes gives back the same block and program lines.
  const Programmdatei d = ProgrammdateiZerlegen(bytes);
  EXPECT_EQ(d.einrichtblock, std::vector<std::string>{"12"});
  EXPECT_EQ(d.programm, (std::vector<std::string>{"N10 G0 X0", "", "M30"}));
}

TEST(Programmdatei, ErzwingtDieEndungDerProgrammart) {
  struct Fall {
    const char* name;
    bool haupt;
    const char* erwartet;
  };
  // Main programs get NC5 and subprograms NC6. A matching extension in any case is kept as
  // written, a dot in a folder name does not count as an extension, and "TEIL.nc5.alt" becomes
  // "TEIL.alt.NC5".
  const Fall faelle[] = {
      {"/p/TEIL.TXT", true, "/p/TEIL.NC5"}, {"/p/TEIL", true, "/p/TEIL.NC5"},
      {"/p/TEIL.NC5", true, "/p/TEIL.NC5"}, {"/p/UP.NC5", false, "/p/UP.NC6"},
      {"/a.b/TEIL", true, "/a.b/TEIL.NC5"}, {"/p/T.C", false, "/p/T.NC6"},
      {"/p/TEIL.nc5", true, "/p/TEIL.nc5"}, {"/p/up.Nc6", false, "/p/up.Nc6"},
      {"/p/UP.nc6", true, "/p/UP.NC5"},     {"/p/TEIL.nc5.alt", true, "/p/TEIL.alt.NC5"},
  };
  for (const auto& f : faelle) EXPECT_EQ(EndungErzwingen(f.name, f.haupt), f.erwartet) << f.name;
}

TEST(Programmdatei, UnterprogrammMitBytereihenfolgemarkeWirdGefunden) {
  namespace fs = std::filesystem;
  // The random seed in the folder name means runs with different seeds use different folders.
  const fs::path ordner =
      fs::temp_directory_path() /
      ("tessaro_bom_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(ordner);
  std::ofstream(ordner / "UP.NC6", std::ios::binary)
      << "\xEF\xBB\xBF" + M + "\r\n12\r\n" + M + "\r\nG1 X5\r\nM17\r\n";
  const auto up = UnterprogrammImOrdner(ordner.string(), "12");
  // The folder is removed before the assertions, so a failed ASSERT does not leave it behind.
  fs::remove_all(ordner);
  ASSERT_TRUE(up.has_value());
  // The byte order mark and the marker block are gone, and only the program lines remain.
  EXPECT_EQ(up->zeilen, (std::vector<std::string>{"G1 X5", "M17"}));
}

}  // namespace
}  // namespace tessaro
