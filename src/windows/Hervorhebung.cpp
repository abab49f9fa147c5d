/*
 * Colours NC text in a QScintilla editor by cutting it into runs. A run goes from a comment
 * character to the line's end, or is a letter word with trailing digits, or is anything else up to
 * the next letter or comment character. Words are matched against the keyword and G-word lists,
 * ignoring the case of the text. The constructor and SchriftSetzen set the colours, backgrounds
 * and fonts of the four styles.
 */
#include "Hervorhebung.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "controller/language/Dialekt.h"

namespace tessaro {

namespace {

// The entries are upper case only, because Enthalten upper-cases only the text side before
// comparing.
constexpr std::array<std::string_view, 15> Konstanten = {"G0", "G00", "G01", "G02", "G03",
                                                         "G1", "G2",  "G22", "G23", "G29",
                                                         "G3", "G76", "G77", "G78", "G79"};
constexpr std::array<std::string_view, 17> Schluesselwoerter = {
    "IF", "THEN", "ELSE", "GOTO", "WHILE", "DO", "END", "EQ", "NE",
    "GT", "LT",   "GE",   "LE",   "AND",   "OR", "XOR", "NOT"};

const QColor Kommentarfarbe(255, 136, 136);
const QColor Schluesselfarbe(0, 128, 0);
const QColor Infohintergrund(255, 255, 225);
const QColor Hervorhebungsfarbe(0, 102, 204);

bool Buchstabe(unsigned char c) {
  return std::isalpha(c) != 0;
}
bool Ziffer(unsigned char c) {
  return std::isdigit(c) != 0;
}

template <std::size_t N>
bool Enthalten(const std::array<std::string_view, N>& liste, std::string_view wort) {
  // Case is ignored only on the text side: "g01" matches "G01", while a lower-case entry could
  // never match anything.
  return std::any_of(liste.begin(), liste.end(), [&](std::string_view w) {
    return w.size() == wort.size() &&
           std::equal(w.begin(), w.end(), wort.begin(), [](char a, char b) {
             return a == std::toupper(static_cast<unsigned char>(b));
           });
  });
}

}  // namespace

Hervorhebung::Hervorhebung(const Dialekt& dialekt, const QColor& hintergrund, QObject* parent)
    : QsciLexerCustom(parent), dialekt_(dialekt) {
  setDefaultPaper(hintergrund);
  // All four styles share the editor's background; keywords then get their own info background.
  for (int s = Standard; s <= Konstante; ++s) setPaper(hintergrund, s);
  setColor(Kommentarfarbe, Kommentar);
  setColor(Schluesselfarbe, Schluesselwort);
  setPaper(Infohintergrund, Schluesselwort);
  setColor(Hervorhebungsfarbe, Konstante);
}

QString Hervorhebung::description(int style) const {
  switch (style) {
    case Standard:
      return "Standard";
    case Kommentar:
      return "Kommentar";
    case Schluesselwort:
      return "Schlüsselwort";
    case Konstante:
      return "Konstante";
  }
  return {};
}

void Hervorhebung::SchriftSetzen(const QFont& schrift, const QColor& farbe) {
  QFont fett = schrift;
  fett.setBold(true);
  for (int s = Standard; s <= Konstante; ++s)
    setFont(s == Kommentar || s == Konstante ? fett : schrift, s);
  setColor(farbe, Standard);
}

void Hervorhebung::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed || end <= start) return;
  // Restart at the line's beginning so a word is never cut in two.
  const long zeile = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start);
  start = static_cast<int>(ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, zeile));
  // Positions are bytes; fetch exactly the bytes start..end (bytes() adds a NUL).
  std::string text(static_cast<std::size_t>(end - start) + 1, '\0');
  ed->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, start, end, text.data());
  // Drops the terminating NUL, so exactly end-start bytes are scanned.
  text.resize(static_cast<std::size_t>(end - start));

  // Styling starts at the line's beginning, so the run lengths below add up to exactly end-start.
  startStyling(start);
  const std::size_t n = text.size();
  std::size_t i = 0;
  auto laenge = [](std::size_t a, std::size_t b) { return static_cast<int>(b - a); };
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t j = i + 1;
    int stil = Standard;
    if (dialekt_.IstKommentar(c)) {
      while (j < n && text[j] != '\n' && text[j] != '\r') ++j;
      stil = Kommentar;
    } else if (Buchstabe(c)) {
      while (j < n && Buchstabe(static_cast<unsigned char>(text[j]))) ++j;
      const std::size_t buchstabenEnde = j;
      while (j < n && Ziffer(static_cast<unsigned char>(text[j]))) ++j;
      const std::string_view wort(text.data() + i, j - i);
      // A keyword must be letters only, so "IF1" is plain text. "g2" matches "G2" among the
      // constants, and "G2X" is read as the constant "G2" followed by the word "X".
      if (buchstabenEnde == j && Enthalten(Schluesselwoerter, wort))
        stil = Schluesselwort;
      else if (Enthalten(Konstanten, wort))
        stil = Konstante;
    } else {
      // Other characters gather until a letter or a comment character starts a new run. Digits not
      // preceded by letters fall here, so "10" on its own is plain text.
      while (j < n && !dialekt_.IstKommentar(static_cast<unsigned char>(text[j])) &&
             !Buchstabe(static_cast<unsigned char>(text[j])))
        ++j;
    }
    // Runs are styled one after another from start, with no gaps between them.
    setStyling(laenge(i, j), stil);
    i = j;
  }
}

}  // namespace tessaro
