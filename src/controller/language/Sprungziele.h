#pragma once
// Finds labels, loop ends and local subprogram ends, and keeps what it found
// until the program text changes.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tessaro {

class Steuerung;

class Sprungziele {
 public:
  explicit Sprungziele(Steuerung& st) : st_(st) {}

  // Forgets everything; at the start of a run, when tabs may have come and gone.
  void Vergessen() { programme_.clear(); }

  // Line index of the (last) label line for t in program p, or -1;
  // reports a label that stands more than once.
  int SprungzielSuchen(int p, const std::string& t);
  // The label text of a program line (its leading N word, or O word when
  // strict PAL is off), KeinWert when it is no label line.
  std::string Marke(const std::string& zeile);
  // First line from f on whose normalised text contains the text, or -1.
  int TextSuchen(int p, int f, const std::string& text);
  // First line after s whose normalised text starts with M99 or M17, or -1.
  int UPEndeSuchen(int p, int s);

 private:
  struct Programmwissen {
    std::uint64_t stand = ~std::uint64_t{0};
    bool streng = false;
    char parameter = 0;
    bool markenGebaut = false;
    std::unordered_map<std::string, std::vector<int>> marken;
    std::vector<std::string> normiert;  // normalised lines, filled on demand
    std::vector<bool> normiertDa;
    std::unordered_map<std::string, int> textFunde;  // key: text + '\0' + line
  };
  Programmwissen& Wissen(int p);
  const std::string& Normiert(Programmwissen& w, int p, int z);

  Steuerung& st_;
  std::vector<Programmwissen> programme_;
};

}  // namespace tessaro
