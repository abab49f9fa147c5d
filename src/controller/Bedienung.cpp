/*
 * The default wait handles pending events, then sleeps 5 milliseconds.
 */
#include "Bedienung.h"

#include <chrono>
#include <thread>

namespace tessaro {

void Bedienung::Warten() {
  EreignisseVerarbeiten();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace tessaro
