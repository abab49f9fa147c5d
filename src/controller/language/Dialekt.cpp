/*
 * Holds the dialect's character tables, each indexed by byte value. The comment symbols come
 * straight from the settings, and the number, value and address tables are rebuilt by Ableiten
 * from the parameter and bracket symbols. Ableiten therefore has to run after those symbols are
 * set.
 */
#include "Dialekt.h"

#include "controller/Einrichtung.h"

namespace tessaro {

Dialekt::Dialekt() {
  for (unsigned char c : std::string("%;[{")) kommentar_[c] = true;
  Ableiten();
}

void Dialekt::Anwenden(const DialektEinstellungen& e) {
  kommentar_.fill(false);
  for (unsigned char c : e.KommentarZeichen) kommentar_[c] = true;
  // Only the first character of each setting counts, and an empty setting falls back to the
  // default symbol.
  parameter_ = e.ParameterZeichen.empty() ? 'P' : e.ParameterZeichen[0];
  auf_ = e.KlammerAuf.empty() ? '(' : e.KlammerAuf[0];
  zu_ = e.KlammerZu.empty() ? ')' : e.KlammerZu[0];
  streng_ = e.StrengPAL;
  Ableiten();
}

void Dialekt::Ableiten() {
  paramIstBuchstabe_ = parameter_ >= 'A' && parameter_ <= 'Z';
  zahl_.fill(false);
  for (unsigned char c : std::string("0123456789.,+-")) zahl_[c] = true;
  wert_ = zahl_;
  wert_['='] = true;
  wert_[static_cast<unsigned char>(auf_)] = true;
  wert_[static_cast<unsigned char>(zu_)] = true;
  // A letter parameter symbol stays out of the value table.
  if (!paramIstBuchstabe_) wert_[static_cast<unsigned char>(parameter_)] = true;
  adresse_.fill(false);
  // Every capital except K and U, plus lowercase n.
  for (unsigned char c : std::string("ABCDEFGHIJLMNOPQRSTVWXYZn")) adresse_[c] = true;
  adresse_[static_cast<unsigned char>(parameter_)] = true;
}

}  // namespace tessaro
