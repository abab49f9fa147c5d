/*
 * Maps a kinematics index to its fixed display name. An index out of range returns a reference to
 * one static empty string, which stays valid for the life of the program.
 */
#include "Kinematiknamen.h"

#include <array>

namespace tessaro {

const std::string& KinematikName(int index) {
  static const std::array<std::string, KinematikAnzahl> namen = {
      "TAC",  "TBC",  "TAB",  "TBA",  "TCA",    "TCB", "*TABC", "TAWC", "TBWC", "TCWA",  "TCWB",
      "TAWB", "TBWA", "*TABWC", "WAC", "WBC", "WAB", "WBA",   "WCA",  "WCB",  "*WABTC"};
  static const std::string leer;
  return index >= 0 && index < KinematikAnzahl ? namen[index] : leer;
}

}  // namespace tessaro
