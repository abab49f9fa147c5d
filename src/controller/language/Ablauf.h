#pragma once
// Jumps, section repeats, loops and subprogram calls.

#include <string>

namespace tessaro {

class Steuerung;

class Ablauf {
 public:
  explicit Ablauf(Steuerung& st) : st_(st) {}

  void Goto(std::string& satz);
  // IF block; true when a THEN part became the block and must be interpreted.
  bool If(std::string& satz);
  void While(std::string& satz);
  void G23(std::string& satz);
  void G29(std::string& satz);
  void G22(std::string& satz);
  void LokalerAufruf(std::string& satz);  // M97, G65

  bool Bedingung(std::string c);

 private:
  int NZiel(std::string& satz);
  void Springen(int z);
  bool Vergleich(std::string c);
  bool KlammernAbnehmen(std::string& t);
  bool BedingungStufe(std::string c, int tiefe);

  Steuerung& st_;
};

}  // namespace tessaro
