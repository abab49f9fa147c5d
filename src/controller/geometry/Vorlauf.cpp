#include "Vorlauf.h"

#include <string>

#include "Bahn.h"

namespace tessaro {

namespace {
// A loop without motion would otherwise fill the memory while a stage waits.
constexpr std::size_t MaxVorlauf = 100'000;
}  // namespace

bool VorlaufErlaubt(Bahn& b, const Schlange<TBahnElement>& q, std::size_t index) {
  if (index < MaxVorlauf || q.Leer()) return true;
  b.LaufFehlerAm(q.Kopf(), "Nach " + std::to_string(MaxVorlauf) +
                               " Sätzen noch keine Bewegung, die die Kontur fortsetzt! "
                               "Endlosschleife?");
  return false;
}

}  // namespace tessaro
