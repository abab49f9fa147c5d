#include "Zyklen.h"

namespace tessaro {

Zyklusablauf Zyklen::Nut(std::string, double) { return {}; }

}  // namespace tessaro
