/*
 * Reads the words of G15, G16, G17 and G170 blocks, and any A, B or C words left in a block, out
 * of the block text without acting on them. Zuruecksetzen clears the pending axis-swivel flag that
 * AchsSchwenkAnstehend reports, and KinematikWAB compares the selected kinematics index with 16.
 */
#include "Schwenken.h"

#include "controller/Steuerung.h"

namespace tessaro {

namespace {
constexpr int KinematikWABIndex = 16;

// Until the swivel geometry exists, its blocks are read without effect so that
// programs using them still pass the check.
void WorteUebergehen(Steuerung& st) {
  Scanner& sc = st.scanner;
  std::string& satz = st.interpreter.SatzText;
  while (!satz.empty()) {
    const std::string wort = sc.ErstesWort(satz);
    // Stops at the first word that is empty, carries no value or fails HatAdresse, and leaves the
    // rest of the text for the caller.
    if (wort.empty() || IstKeinWert(wort) || !sc.HatAdresse(wort, satz)) break;
    const std::size_t vorher = satz.size();
    sc.WertNehmen(wort, satz);
    // WertNehmen must shorten the text; if it does not, the loop would spin on the same word
    // forever.
    if (satz.size() >= vorher) break;
  }
}
}  // namespace

void Schwenken::Zuruecksetzen() { anstehend_ = false; }

bool Schwenken::KinematikWAB() const {
  return st_.einrichtung.kinematik.KinematikIndex == KinematikWABIndex;
}

void Schwenken::G15() { WorteUebergehen(st_); }
void Schwenken::G16() { WorteUebergehen(st_); }
void Schwenken::G17() { WorteUebergehen(st_); }
void Schwenken::G170() { WorteUebergehen(st_); }

void Schwenken::Achswinkel() {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  for (const char* achse : {"A", "B", "C"})
    while (sc.HatAdresse(achse, satz)) {
      const std::size_t vorher = satz.size();
      sc.WertNehmen(achse, satz);
      if (satz.size() >= vorher) break;
    }
}

}  // namespace tessaro
