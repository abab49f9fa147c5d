#pragma once
// Interprets one block: control flow, immediate words, the G dispatch.

#include <string>

namespace tessaro {

class Steuerung;

class Interpreter {
 public:
  explicit Interpreter(Steuerung& st) : st_(st) {}

  void Zuruecksetzen();
  bool SatzInterpretieren();
  void Zeilenmarke();  // emits a 'K' element

  std::string SatzText;
  int AktG = -999;
  int ModalWeg = 999;

 private:
  void SofortWorte();
  bool Wortschleife();
  void GVerteilen();
  void MWort();
  void TWort();
  void NichtPAL(const char* adresse, int nummer);
  bool Streng() const;

  Steuerung& st_;
};

}  // namespace tessaro
