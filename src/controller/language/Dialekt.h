#pragma once
// The dialect symbols in force and the character sets derived from them.

#include <array>
#include <string>

namespace tessaro {

struct DialektEinstellungen;

class Dialekt {
 public:
  Dialekt();  // before the settings are first applied
  void Anwenden(const DialektEinstellungen& e);

  bool IstKommentar(unsigned char c) const { return kommentar_[c]; }
  bool IstZahlZeichen(unsigned char c) const { return zahl_[c]; }
  bool IstWertZeichen(unsigned char c) const { return wert_[c]; }
  bool IstAdressZeichen(unsigned char c) const { return adresse_[c]; }

  char Parameter() const { return parameter_; }
  char Auf() const { return auf_; }
  char Zu() const { return zu_; }
  bool ParamIstBuchstabe() const { return paramIstBuchstabe_; }
  bool Streng() const { return streng_; }
  void SetzeStreng(bool s) { streng_ = s; }

 private:
  void Ableiten();

  std::array<bool, 256> kommentar_{}, zahl_{}, wert_{}, adresse_{};
  char parameter_ = 'P', auf_ = '(', zu_ = ')';
  bool paramIstBuchstabe_ = true;
  bool streng_ = true;
};

}  // namespace tessaro
