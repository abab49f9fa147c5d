/*
 * Tests DateiSchreiben and DateiLesen on real files in a fresh folder per test. Replacing a file
 * must leave exactly one entry, a failed write must leave the target as it was, and rights are
 * those of the user from AlsNutzer rather than root. Owner, group, mode and hard links of the
 * written file must survive the write. The fixture creates and removes the folder; its helpers
 * read a file's bytes, count the folder's entries and stat a path.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "AlsNutzer.h"
#include "files/Dateizugriff.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

class Dateien : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed and test name together keep different tests and differently seeded runs out of each
    // other's folders.
    ordner_ =
        fs::temp_directory_path() /
        ("tessaro_datei_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier, interrupted run may have left under the same name.
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override {
    // Some cases leave the folder at 0555, where nothing inside could be deleted; owner rights
    // come back first so remove_all succeeds.
    fs::permissions(ordner_, fs::perms::owner_all);
    fs::remove_all(ordner_);
  }
  static std::string Inhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // Counts every entry, so a temporary file left behind by a write shows up as a count above 1.
  std::size_t Eintraege() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner_), {}));
  }
  static struct stat Status(const fs::path& p) {
    // Zero-initialised, so a failed stat yields a zeroed result rather than garbage.
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
  }
  fs::path ordner_;
};

TEST_F(Dateien, SchreibenErsetztDieDateiUndLaesstNichtsZurueck) {
  const fs::path ziel = ordner_ / "TEIL.NC5";
  std::string fehler;
  ASSERT_TRUE(DateiSchreiben(ziel.string(), "alt\r\n", fehler));
  ASSERT_TRUE(DateiSchreiben(ziel.string(), "neu\r\n", fehler));
  EXPECT_EQ(Inhalt(ziel), "neu\r\n");
  EXPECT_EQ(Eintraege(), 1u);
  std::string gelesen;
  ASSERT_TRUE(DateiLesen(ziel.string(), gelesen, fehler));
  EXPECT_EQ(gelesen, "neu\r\n");
}

TEST_F(Dateien, MisslungenesSchreibenLaesstDasZielUnberuehrt) {
  // A folder where the file should go.
  const fs::path ziel = ordner_ / "TEIL.NC5";
  // A non-empty directory at the target path makes replacing it fail.
  fs::create_directory(ziel);
  std::ofstream(ziel / "drin") << "x";
  std::string fehler;
  EXPECT_FALSE(DateiSchreiben(ziel.string(), "neu", fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_EQ(Inhalt(ziel / "drin"), "x");
  EXPECT_EQ(Eintraege(), 1u);  // no temporary file left behind
  // A missing parent folder must fail as well.
  EXPECT_FALSE(DateiSchreiben((ordner_ / "fehlt" / "A.NC5").string(), "neu", fehler));
}

// What the user may do decides, not what root may do: the file's own write
// permission, and whether the folder takes a new file.
TEST_F(Dateien, SchreibenFolgtDenRechtenDesNutzers) {
  struct Fall {
    const char* name;
    mode_t datei, ordner;
    rlim_t grenze;  // largest file the step may write; 0: no limit
    bool gespeichert;
  };
  const Fall faelle[] = {
      {"schreibgeschützte Datei", 0444, 0755, 0, false},
      {"schreibgeschützte Datei, Ordner ebenso", 0444, 0555, 0, false},
      {"beschreibbare Datei im schreibgeschützten Ordner", 0644, 0555, 0, true},
      {"Rechte der Datei bleiben", 0604, 0755, 0, true},
      {"Platte voll beim Ersetzen", 0644, 0755, 100, false},
      {"Platte voll beim Schreiben an Ort und Stelle", 0644, 0555, 100, false},
  };
  // The new text of 4001 bytes is larger than the 100-byte limit of the full-disk cases, so those
  // writes cannot finish.
  const std::string alt = "N10 G0 X0\r\nM30\r\n", neu = std::string(4000, 'N') + "\r\n";
  for (const Fall& f : faelle) {
    const fs::path ziel = ordner_ / "TEIL.NC5";
    // Each case first makes the folder writable again, since the case before may have left it at
    // 0555.
    fs::permissions(ordner_, fs::perms::owner_all);
    fs::remove(ziel);
    std::ofstream(ziel, std::ios::binary) << alt;
    NutzerGehoert(ziel.string(), f.datei);
    NutzerGehoert(ordner_.string(), f.ordner);
    // True only when the outcome matches the case and the error text is empty exactly on success,
    // so one expectation covers both.
    const std::optional<bool> ok = AlsNutzer([&] {
      std::optional<PlatteVoll> voll;
      // Built inside the step, so the limit holds only for this write and, under root, only in the
      // child.
      if (f.grenze) voll.emplace(f.grenze);
      std::string fehler;
      const bool geschrieben = DateiSchreiben(ziel.string(), neu, fehler);
      return geschrieben == f.gespeichert && geschrieben == fehler.empty();
    });
    if (!ok) GTEST_SKIP() << "Rechte lassen sich nicht abgeben";
    EXPECT_TRUE(*ok) << f.name;
    EXPECT_TRUE(Inhalt(ziel) == (f.gespeichert ? neu : alt)) << f.name;
    const struct stat st = Status(ziel);
    // Mode, owner and group must be what NutzerGehoert set, whether the file was replaced or kept.
    EXPECT_EQ(st.st_mode & 07777, f.datei) << f.name;
    EXPECT_EQ(st.st_uid, NutzerUid()) << f.name;
    EXPECT_EQ(st.st_gid, NutzerGid()) << f.name;
    EXPECT_EQ(Eintraege(), 1u) << f.name;
  }
}

TEST_F(Dateien, ErsetzenBehaeltEignerGruppeUndRechte) {
  // Root saving a learner's file must not take it over.
  const fs::path ziel = ordner_ / "TEIL.NC5";
  // Under root, this write runs as root on a file owned by the user.
  std::ofstream(ziel) << "alt";
  NutzerGehoert(ziel.string(), 0640);
  std::string fehler;
  ASSERT_TRUE(DateiSchreiben(ziel.string(), "neu", fehler)) << fehler;
  const struct stat st = Status(ziel);
  EXPECT_EQ(st.st_uid, NutzerUid());
  EXPECT_EQ(st.st_gid, NutzerGid());
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Inhalt(ziel), "neu");
}

TEST_F(Dateien, FremdeDateiBleibtIhremEigner) {
  // A file of the teacher, writable for the learner's group: the learner's save
  // must not take it over (nor fail in a folder where only owners may replace).
  if (::geteuid() != 0) GTEST_SKIP() << "nur root kann eine fremde Datei anlegen";
  const fs::path ziel = ordner_ / "TEIL.NC5";
  std::ofstream(ziel) << "alt";
  // Owner root, group the user's; with 0664 the user may write the file through its group only.
  ASSERT_EQ(::chown(ziel.c_str(), 0, NutzerGid()), 0);
  ::chmod(ziel.c_str(), 0664);
  // World-writable with the sticky bit set, given to the user.
  NutzerGehoert(ordner_.string(), 01777);
  const std::optional<bool> ok = AlsNutzer([&] {
    std::string fehler;
    return DateiSchreiben(ziel.string(), "neu", fehler);
  });
  if (!ok) GTEST_SKIP() << "Rechte lassen sich nicht abgeben";
  EXPECT_TRUE(*ok);
  EXPECT_EQ(Inhalt(ziel), "neu");
  // The file must still belong to root after the user's save.
  EXPECT_EQ(Status(ziel).st_uid, 0u);
  EXPECT_EQ(Eintraege(), 1u);
}

TEST_F(Dateien, HartVerknuepfteDateiBleibtEineDatei) {
  const fs::path ziel = ordner_ / "TEIL.NC5", zweiter = ordner_ / "KOPIE.NC5";
  std::ofstream(ziel) << "alt";
  // Two names for one file; the checks below need the write to change the shared file, which a
  // link count still at 2 confirms.
  fs::create_hard_link(ziel, zweiter);
  std::string fehler;
  ASSERT_TRUE(DateiSchreiben(ziel.string(), "neu und länger", fehler)) << fehler;
  EXPECT_EQ(Inhalt(zweiter), "neu und länger");
  EXPECT_EQ(fs::hard_link_count(ziel), 2u);
  ASSERT_TRUE(DateiSchreiben(zweiter.string(), "kurz", fehler)) << fehler;
  EXPECT_EQ(Inhalt(ziel), "kurz");
}

TEST_F(Dateien, LesenLehntFehlendeUndOrdnerAb) {
  // Preloaded so the test sees that a failed read leaves the output untouched.
  std::string bytes = "vorher", fehler;
  EXPECT_FALSE(DateiLesen((ordner_ / "fehlt.NC5").string(), bytes, fehler));
  EXPECT_FALSE(DateiLesen(ordner_.string(), bytes, fehler));
  EXPECT_EQ(bytes, "vorher");
}

}  // namespace
}  // namespace tessaro
