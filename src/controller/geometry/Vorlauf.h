#pragma once
// The bound of looking ahead: a stage that waits for the next motion holds
// every element read meanwhile.

#include <cstddef>

#include "Bahnelement.h"
#include "Schlange.h"

namespace tessaro {

class Bahn;

// False, with a run error at the head of the queue, when a stage looking ahead
// for the next motion would hold more elements than any program needs.
bool VorlaufErlaubt(Bahn& b, const Schlange<TBahnElement>& q, std::size_t index);

}  // namespace tessaro
