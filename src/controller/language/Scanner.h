#pragma once
// Normalises program lines and takes words out of the block text.

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

class Steuerung;

// Stands for an absent or unusable value (character 31).
inline const std::string KeinWert(1, '\x1f');
inline bool IstKeinWert(const std::string& w) { return w.size() == 1 && w[0] == '\x1f'; }

// A computed value as text: general format, up to 15 significant digits.
std::string WertText(double v);

// Reads plain decimal texts ([+-]digits[.digits], at most 15 digits) exactly and
// fast; false for anything else, which then goes to the full number parser.
bool SchnellZahl(std::string_view t, double& v);

class Scanner {
 public:
  explicit Scanner(Steuerung& st) : st_(st) {}

  void SatzNormieren(std::string& zeile);
  void GGruppenPruefen(std::string& satz);
  std::string ErstesWort(std::string_view satz) const;
  bool HatAdresse(std::string_view a, std::string_view satz) const;
  std::string WertNehmen(std::string_view a, std::string& satz);
  double ZahlWert(const std::string& text);
  int GanzZahl(const std::string& text);
  // A value typed into the setup (a blank dimension, the tool change point).
  // The reading of program words would take "4O" for 4: here a text that is
  // no number is reported as GanzZahl reports an empty one, and gives nothing.
  std::optional<double> EingabeWert(const std::string& text);
  bool KoordinateVorn(std::string_view satz) const;
  // Takes the address as a number; false when it is absent or has no usable value.
  bool ZahlLesen(std::string_view a, std::string& satz, double& wert);

  // Position of the first occurrence of a that counts as a word, or npos.
  std::size_t WortPosition(std::string_view a, std::string_view satz) const;
  // The end of the bracket group opening at pos (index after its closing
  // bracket), or npos when the text ends before the group closes.
  std::size_t KlammerEnde(std::string_view s, std::size_t pos) const;

 private:
  bool ZaehltAlsWort(std::string_view a, std::string_view satz, std::size_t pos) const;
  std::string ParameterReferenz(std::string& satz, std::size_t pos, bool negativ);
  std::string KlammerWert(std::string& satz, std::size_t pos, bool negativ);
  void KeineZahl(const std::string& text);

  Steuerung& st_;
};

}  // namespace tessaro
