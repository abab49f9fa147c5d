#pragma once
// Rewrites the lines of a program: blanks before every address, upper case,
// columns, and new block numbers with the jumps of G23, G29 and GOTO still
// pointing at the lines they pointed at before.

#include <string>
#include <unordered_map>
#include <vector>

namespace tessaro {

class Steuerung;

struct FormatOptionen {
  bool nummerieren = false;        // CheckBox_Numm
  int schritt = 1;                 // RadioGroup_SchrittWeite, 1 to 10
  bool tabellieren = false;        // CheckBox_Tab
  bool gross = true;               // CheckBox_Gross
  bool nurSprungAdressen = false;  // CheckBox_nurSprungAdr
};

struct FormatErgebnis {
  bool ok = true;                   // false: the program must stay as it is
  std::vector<std::string> zeilen;  // the new lines (empty when not ok)
  std::string meldung;              // why it stopped, or a note that did not stop it
  int zeile = -1;                   // 0-based line the message is about, -1 without one
};

class Formatierung {
 public:
  explicit Formatierung(Steuerung& st) : st_(st) {}

  FormatErgebnis Formatieren(const std::vector<std::string>& zeilen, const FormatOptionen& o);

  // The spacing pass of one line: blanks out, one (or up to the column) in
  // front of every address, letters in upper case; stops at a comment.
  std::string Abstaende(const std::string& zeile, const FormatOptionen& o) const;

 private:
  using Marken = std::unordered_map<std::string, std::vector<int>>;
  // One jump address of a line: the label text and whether GOTO carries it
  // (else an N word of G23/G29, or P of a local call).
  struct Adresse {
    char art;  // 'N', 'G' (GOTO) or 'P'
    std::string wert;
  };

  Marken MarkenSammeln(const std::vector<std::string>& zeilen);
  // The normalised copy of a line without its own block number; `nummer`
  // tells whether it had one.
  std::string Kopie(const std::string& zeile, bool& nummer);
  // The jump addresses of the copy; false with `fehler` set when one cannot
  // be kept (N word without G23/G29), `hinweis` for a needless third address.
  bool AdressenLesen(std::string kopie, int d, std::vector<Adresse>& a, std::string& fehler,
                     std::string& hinweis);

  Steuerung& st_;
};

}  // namespace tessaro
