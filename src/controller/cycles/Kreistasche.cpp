#include "Zyklen.h"

namespace tessaro {

Zyklusablauf Zyklen::Kreistasche(std::string, double) { return {}; }

}  // namespace tessaro
