#pragma once
// Reads blocks live from the open programs through the stack of program positions.

#include <cstddef>
#include <string>
#include <vector>

namespace tessaro {

class Steuerung;

// Delivered when the line read held M30.
inline const std::string EndeMarke = "\xC3\xB4\xE2\x98\xBBq";  // "ô☻q"
// Delivered for a line beyond the program's end.
inline const std::string FehlZeileMarke = "\xC3\xB6\xC3\x98\xC2\xAE";  // "öØ®"

// No real program nests calls and loops this deep; a subprogram that calls
// itself would otherwise grow the stack until the block limit stops it.
inline constexpr std::size_t MaxAufruftiefe = 10000;

struct TAufrufRahmen {
  int Wiederholungen = 0;
  int Programm = 0;
  int ErsteZeile = 0;
  int AktZeile = -1;
  int LetzteZeile = -1;
};

class Programmspeicher {
 public:
  explicit Programmspeicher(Steuerung& st) : st_(st) { rahmen_.emplace_back(); }

  void LaufStart();
  std::string SatzHolen();
  // Pushes a frame; beyond MaxAufruftiefe it reports message 175 instead.
  void RahmenAnlegen(int p, int n, int a, int e);
  void VorwaertsSprung(int p, int n, int z, int e);

  int AktProgramm() const { return rahmen_.back().Programm; }
  int AktZeile() const { return rahmen_.back().AktZeile; }
  TAufrufRahmen& AktRahmen() { return rahmen_.back(); }
  TAufrufRahmen& Grundrahmen() { return rahmen_.front(); }
  void GrundrahmenOben();  // pops every frame above the bottom one
  std::size_t Tiefe() const { return rahmen_.size(); }

 private:
  std::string ZeileLesen();
  static bool Erschoepft(const TAufrufRahmen& r) {
    return r.AktZeile >= r.LetzteZeile && r.Wiederholungen <= 1;
  }

  Steuerung& st_;
  // The stack; the bottom entry is the frame of the main program.
  std::vector<TAufrufRahmen> rahmen_;
};

}  // namespace tessaro
