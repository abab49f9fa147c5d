#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Fuzzziele.h"

namespace tessaro::fuzz {
namespace {

namespace fs = std::filesystem;

// Every input that once made a fuzz target crash, hang, leak or break its
// promise runs through that target again; the sanitizer build sees the faults
// that leave no result behind.
TEST(FuzzFundeTest, StoredFindingsPassTheirTarget) {
  const fs::path funde = fs::path(TESSARO_QUELLEN) / "tests/data/fuzz";
  for (const Zielname& z : AlleZiele()) {
    std::error_code ec;
    for (fs::directory_iterator it(funde / z.name, ec), ende; !ec && it != ende; it.increment(ec)) {
      std::ifstream f(it->path(), std::ios::binary);
      const std::string eingabe{std::istreambuf_iterator<char>(f), {}};
      EXPECT_TRUE(z.ziel(eingabe)) << z.name << "/" << it->path().filename().string();
    }
  }
}

}  // namespace
}  // namespace tessaro::fuzz
