#include "Zyklen.h"

namespace tessaro {

Zyklusablauf Zyklen::Kreisnut(std::string, double) { return {}; }

}  // namespace tessaro
