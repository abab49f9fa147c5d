/*
 * Runs a table of jobs through AuftraegeAusfuehren under a limit of 0.5 s and 1 GiB, once one job
 * at a time and once two at a time. Each job index must report exactly once, with the expected end
 * and data. The jobs return text, loop forever, allocate 4 GiB, abort, send themselves SIGKILL, or
 * return nothing, so every kind of end runs beside the others. Faelle drops the memory case when
 * AddressSanitizer is on.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "cli/Arbeiter.h"

namespace {

using tessaro::Arbeitsgrenzen;
using tessaro::AuftraegeAusfuehren;
using tessaro::Auftragsende;
using tessaro::Auftragsergebnis;

#if defined(__SANITIZE_ADDRESS__)
// False under AddressSanitizer, so Faelle leaves out every case expecting Speicherlimit.
constexpr bool MitAdressraumGrenze = false;
#else
constexpr bool MitAdressraumGrenze = true;
#endif

// One job and the outcome its callback must report; arbeit is a plain function pointer, so only
// captureless lambdas fit.
struct Fall {
  const char* name;
  std::string (*arbeit)();
  Auftragsende ende;
  std::string daten;
};

// Volatile, so each pass must read it and the loop counts as having a side effect; the compiler
// may not drop it or assume it ends.
volatile bool immer = true;

const std::vector<Fall> AlleFaelle = {
    {"returns its text", [] { return std::string(100000, 'x'); }, Auftragsende::Fertig,
     std::string(100000, 'x')},
    {"runs forever",
     [] {
       while (immer) {
       }
       return std::string();
     },
     Auftragsende::Zeitlimit, ""},
    {"wants too much memory",
     [] {
       // 4 << 30 bytes is four times the 1 GiB limit set below, and each byte is written with 1;
       // back() keeps the vector in use.
       std::vector<char> v(std::size_t{4} << 30, 1);
       return std::string(1, v.back());
     },
     Auftragsende::Speicherlimit, ""},
    {"crashes", []() -> std::string { std::abort(); }, Auftragsende::Absturz, ""},
    // As the out-of-memory killer ends a job: SIGKILL long before the time is up.
    {"killed by the system",
     []() -> std::string {
       // SIGKILL cannot be caught, so the return below is never reached.
       raise(SIGKILL);
       return "nie";
     },
     Auftragsende::VomSystemBeendet, ""},
    {"returns nothing", [] { return std::string(); }, Auftragsende::Fertig, ""},
};

// Under AddressSanitizer no address-space limit holds: the greedy job would get its memory.
std::vector<Fall> Faelle() {
  std::vector<Fall> f;
  for (const Fall& x : AlleFaelle)
    if (MitAdressraumGrenze || x.ende != Auftragsende::Speicherlimit) f.push_back(x);
  return f;
}

// Each job ends alone: an endless or greedy one neither stalls nor spoils the others.
TEST(ArbeiterTest, EveryJobEndsWithItsOwnOutcome) {
  const std::vector<Fall> faelle = Faelle();
  // The same cases run one at a time and two at a time; a stuck job must not delay or change its
  // neighbour's outcome.
  for (const int gleichzeitig : {1, 2}) {
    Arbeitsgrenzen g;
    g.sekunden = 0.5;
    g.bytes = std::size_t{1} << 30;
    std::map<int, Auftragsergebnis> ergebnisse;
    AuftraegeAusfuehren(
        static_cast<int>(faelle.size()), gleichzeitig, g, [&](int i) { return faelle[i].arbeit(); },
        [&](int i, const Auftragsergebnis& e) {
          // emplace gives false when the index is already in the map, so a second report for a job
          // fails here.
          EXPECT_TRUE(ergebnisse.emplace(i, e).second) << "job " << i << " ended twice";
        });
    // With no duplicates and equal sizes, every job reported; the operator[] lookups below then
    // find real entries instead of default ones.
    ASSERT_EQ(ergebnisse.size(), faelle.size());
    for (std::size_t i = 0; i < faelle.size(); ++i) {
      const Fall& f = faelle[i];
      EXPECT_EQ(ergebnisse[static_cast<int>(i)].ende, f.ende) << f.name << ", " << gleichzeitig;
      EXPECT_EQ(ergebnisse[static_cast<int>(i)].daten, f.daten) << f.name << ", " << gleichzeitig;
    }
  }
}

}  // namespace
