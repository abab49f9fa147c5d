/*
 * Turns raw program lines into normalised block text and takes address words with their values out
 * of it. SatzNormieren drops indentation, comments and blanks, upper-cases lower-case letters,
 * turns commas into decimal points and checks the spacing between words; GGruppenPruefen then
 * reorders the G words by group. WertNehmen finds an address, resolves the number, parameter
 * reference or bracket formula after it and erases what it read, so repeated calls consume a block
 * word by word. ZahlWert and GanzZahl turn the taken text into numbers, reporting problems through
 * st_.meldungen.
 */
#include "Scanner.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "FehlerKatalog.h"
#include "controller/Steuerung.h"
#include "controller/Zahlwandlung.h"
#include "controller/einrichtung/Eingabefelder.h"

namespace tessaro {

std::string WertText(double v) {
  std::string t = StellenText(v, 15);
  for (char& c : t)
    if (c == 'e') c = 'E';
  return t;
}

bool SchnellZahl(std::string_view t, double& v) {
  // Up to 15 digits fit a double exactly, and so does every power of ten up
  // to 1e22: one division then rounds exactly as the full parser would.
  static constexpr double Zehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  bool negativ = false;
  // Takes at most one leading sign; only '-' makes the value negative.
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';
  std::int64_t mantisse = 0;
  int ziffern = 0, nachkomma = -1;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      // Leading zeros count too, so sixteen digits always go to the slow path.
      if (++ziffern > 15) return false;
      mantisse = mantisse * 10 + (c - '0');
      // Counts digits after the point: "12.50" gives mantisse 1250 and nachkomma 2, so v is 1250 /
      // 100 = 12.5. With at most 15 digits, nachkomma never indexes past Zehner.
      if (nachkomma >= 0) ++nachkomma;
    } else if (c == '.' && nachkomma < 0) {
      nachkomma = 0;
    } else {
      return false;
    }
  }
  // "", "+" and "." have no digits; "5." gives 5 without a division and ".5" gives 5 / 10.
  if (ziffern == 0) return false;
  v = static_cast<double>(mantisse);
  if (nachkomma > 0) v /= Zehner[nachkomma];
  if (negativ) v = -v;
  return true;
}

namespace {

bool IstBuchstabe(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A run of number characters that reads as a finite number with "." as decimal point.
bool LiestAlsZahl(const std::string& t) {
  double v;
  // Beyond the fast path the same character grammar applies without the digit limit, but strtod
  // must give a finite value: a run of 400 digits overflows to infinity and is refused.
  if (SchnellZahl(t, v)) return true;
  if (t.empty()) return false;
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  bool ziffer = false, punkt = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9')
      ziffer = true;
    else if (t[i] == '.' && !punkt)
      punkt = true;
    else
      return false;
  }
  return ziffer && std::isfinite(std::strtod(t.c_str(), nullptr));
}

}  // namespace

void Scanner::SatzNormieren(std::string& z) {
  if (z.empty()) return;
  const Dialekt& d = st_.dialekt;
  std::size_t vorn = 0;
  while (vorn < z.size() && z[vorn] == ' ') ++vorn;
  z.erase(0, vorn);
  if (auto p = z.find("//"); p != std::string::npos) z.erase(p);
  // A line of one character is emptied when it is a comment character; otherwise it is reported
  // with message 35 and returned as it stands.
  if (z.size() == 1) {
    if (d.IstKommentar(z[0])) {
      z.clear();
    } else {
      st_.meldungen.MeldeFehler(Katalog(35));
    }
    return;
  }
  // Builds the normalised text in o; o.size() is the position in the line as
  // it would stand after the deletions made so far.
  std::string o;
  o.reserve(z.size());
  const std::size_t n = z.size();
  // s holds what came last: 1 after a letter or the parameter symbol, -1 after any other character
  // below 'A' or a bracket (operators included), doubled to 2 or -2 by blanks. A number after
  // blanks after a number (s = -2) gives message 18; a letter word after blanks after a letter
  // word (s = 2) gives message 19 unless G66 or THEN allows it.
  int s = 0;
  std::size_t j = 0;
  for (; j < n; ++j) {
    const unsigned char c = z[j];
    // A comment character ends the block; when fewer than two characters were kept, those are the
    // whole result, which may be empty, and the G-group pass is skipped.
    if (d.IstKommentar(c)) {
      if (o.size() < 2) {
        z = std::move(o);
        return;
      }
      break;
    }
    const bool klammer = c == static_cast<unsigned char>(d.Auf()) ||
                         c == static_cast<unsigned char>(d.Zu());
    bool blankDanach = false;
    if (c == '*' || c == '+' || c == '-' || c == '/' || c == '=' || klammer) {
      s = 0;
      // A single blank straight after an operator is skipped with it, since the operator leaves s
      // at -1 and a doubled -2 would turn "X+ 5" into message 18; a second blank still counts, and
      // a blank in the last position is not skipped.
      blankDanach = j + 1 < n - 1 && z[j + 1] == ' ';
    }
    // Control characters count as blanks.
    if (c <= ' ') {
      // Only "one blank or more" counts; doubling on would overflow on long runs.
      if (s == 1 || s == -1) s *= 2;
      continue;
    }
    if (c == static_cast<unsigned char>(d.Parameter())) {
      s = 1;
      o += static_cast<char>(c);
      continue;
    }
    if (c < 'A' || klammer) {
      if (s < -1) {
        st_.meldungen.MeldeFehler(std::string(1, static_cast<char>(c)) + Katalog(18));
        z = std::move(o);
        return;
      }
      s = -1;
      // In the strict dialect a block starting with a character below 'A' or a bracket is reported
      // with message 73.
      if (o.empty() && d.Streng()) st_.meldungen.MeldeFehler(Katalog(73));
    } else {
      if (s > 1) {
        // When the block holds G66, already kept or still ahead, the rest of the line is appended
        // unnormalised after this upper-cased letter and returned without the G-group pass.
        const bool g66 = o.find("G66") != std::string::npos ||
                         z.find("G66", j) != std::string::npos;
        if (g66) {
          o += static_cast<char>((c >= 'a' && c <= 'z') ? (c & ~0x20) : c);
          z = o + z.substr(j + 1);
          return;
        }
        // Otherwise the letters just before the blank are examined: if they contain THEN, the rest
        // from this letter is kept as written; else that word is reported with message 19 and the
        // block ends before the letter.
        std::size_t a = o.size();
        while (a > 0 && IstBuchstabe(o[a - 1])) --a;
        const std::string lauf = o.substr(a);
        if (lauf.find("THEN") != std::string::npos) {
          z = o + z.substr(j);
          return;
        }
        st_.meldungen.MeldeFehler(lauf + Katalog(19));
        z = std::move(o);
        return;
      }
      s = 1;
    }
    // Commas become decimal points, so "X1,5" is kept as "X1.5"; characters from 'a' to 127,
    // brackets excepted, lose bit 0x20.
    if (c == ',')
      o += '.';
    else if (!klammer && c > 96 && c < 128)
      o += static_cast<char>(c & ~0x20);
    else
      o += static_cast<char>(c);
    if (blankDanach) ++j;
  }
  z = std::move(o);
  // A block of three characters or fewer skips the G-group pass; one left empty becomes a single
  // blank.
  if (z.size() > 3) GGruppenPruefen(z);
  if (z.empty()) z = " ";
}

void Scanner::GGruppenPruefen(std::string& satz) {
  // Blocks with GOTO, THEN or WHILE are left as they are.
  if (!HatAdresse("G", satz) || satz.find("GOTO") != std::string::npos ||
      satz.find("THEN") != std::string::npos || satz.find("WHILE") != std::string::npos)
    return;
  std::string nWort;
  // Only a leading N is the block number; N words further on belong to G23 or G29.
  if (ErstesWort(satz) == "N") {
    const std::string w = WertNehmen("N", satz);
    if (!IstKeinWert(w)) nWort = "N" + w;
  }
  // Slots 0 to 6 hold groups 1 to 7 (G90/G91, G53/G94/G95, G96/G97, G40-G42, G45-G48, G0-G3, G-5);
  // every other G word collects in gruppe8.
  std::string gruppe[8];
  int wert4 = -1;
  std::vector<int> werte5;
  std::string gruppe8;
  while (HatAdresse("G", satz)) {
    const std::size_t vorher = satz.size();
    const std::string w = WertNehmen("G", satz);
    if (satz.size() >= vorher) break;  // nothing taken: leave the rest to the interpreter
    const int g = GanzZahl(w);
    const std::string wort = "G" + w;
    int k;
    switch (g) {
      case 90: case 91: k = 1; break;
      case 53: case 94: case 95: k = 2; break;
      case 96: case 97: k = 3; break;
      case 40: case 41: case 42: k = 4; wert4 = g; break;
      case 45: case 46: case 47: case 48: k = 5; werte5.push_back(g); break;
      case 0: case 1: case 2: case 3: k = 6; break;
      case -5: k = 7; break;
      default: k = 8;
    }
    // A second word of one group is reported with message 163 and kept next to the first.
    if (k == 8) {
      gruppe8 += wort;
    } else if (!gruppe[k - 1].empty()) {
      st_.meldungen.MeldeFehler(Katalog(163));
      gruppe[k - 1] += wort;
    } else {
      gruppe[k - 1] = wort;
    }
  }
  // Each G45 to G48 needs a word of the G40 group in the block: G45 and G47 only with G41 or G42,
  // G46 and G48 only with G40; "G41 G46" reports that G46 is not allowed with G41, and G45 with no
  // G40-group word gives message 164.
  for (int g5 : werte5) {
    if (wert4 < 0) {
      st_.meldungen.MeldeFehler("G" + std::to_string(g5) + Katalog(164));
    } else {
      const bool mitKorrektur = wert4 == 41 || wert4 == 42;
      const bool erlaubt = (g5 == 45 || g5 == 47) ? mitKorrektur : wert4 == 40;
      if (!erlaubt)
        st_.meldungen.MeldeFehler("G" + std::to_string(g5) + " ist nicht bei G" +
                                  std::to_string(wert4) + " erlaubt.");
    }
  }
  // The rebuilt block is the leading N word, groups 1 to 7 in order, the other G words, then the
  // rest, so G1 and G90 in either order come out as G90 then G1.
  std::string neu = nWort;
  for (int k = 0; k < 7; ++k) neu += gruppe[k];
  neu += gruppe8;
  neu += satz;
  satz = std::move(neu);
}

std::string Scanner::ErstesWort(std::string_view satz) const {
  std::size_t i = 0;
  // Skips one leading blank; a comment character there gives KeinWert, otherwise the run of
  // address characters up to the parameter symbol is returned, and it may be empty.
  if (!satz.empty() && satz[0] == ' ') i = 1;
  if (i < satz.size() && st_.dialekt.IstKommentar(satz[i])) return KeinWert;
  const std::size_t a = i;
  while (i < satz.size() && st_.dialekt.IstAdressZeichen(satz[i]) &&
         satz[i] != st_.dialekt.Parameter())
    ++i;
  return std::string(satz.substr(a, i - a));
}

std::size_t Scanner::KlammerEnde(std::string_view s, std::size_t pos) const {
  const char auf = st_.dialekt.Auf(), zu = st_.dialekt.Zu();
  int tiefe = 0;
  // Counts depth from pos: for "(1+(2))" at 0 the inner group brings it to 2, and the bracket at
  // index 6 takes it to 0, so 7 is returned.
  for (std::size_t i = pos; i < s.size(); ++i) {
    if (s[i] == auf)
      ++tiefe;
    else if (s[i] == zu && --tiefe == 0)
      return i + 1;
  }
  return std::string_view::npos;
}

bool Scanner::ZaehltAlsWort(std::string_view a, std::string_view satz, std::size_t pos) const {
  // The character before must be '=' or lower (digits, operators, blanks) or the closing bracket,
  // so the A inside "GA" is never an A word; after it must come a value character or the end.
  if (pos > 0) {
    const char v = satz[pos - 1];
    if (v > '=' && v != st_.dialekt.Zu()) return false;
  }
  const std::size_t n = pos + a.size();
  return n >= satz.size() || st_.dialekt.IstWertZeichen(satz[n]);
}

std::size_t Scanner::WortPosition(std::string_view a, std::string_view satz) const {
  const char auf = st_.dialekt.Auf();
  const char erstes = a[0];
  std::size_t i = 0;
  while (i < satz.size()) {
    const char c = satz[i];
    // Whole bracket groups are skipped unless a itself starts with the bracket, so words inside a
    // formula are not found; an unclosed group ends the search with npos.
    if (c == auf && erstes != auf) {
      i = KlammerEnde(satz, i);
      if (i == std::string_view::npos) return i;
      continue;
    }
    if (c == erstes && satz.compare(i, a.size(), a) == 0 && ZaehltAlsWort(a, satz, i)) return i;
    ++i;
  }
  return std::string_view::npos;
}

bool Scanner::HatAdresse(std::string_view a, std::string_view satz) const {
  return WortPosition(a, satz) != std::string_view::npos;
}

bool Scanner::KoordinateVorn(std::string_view satz) const {
  const std::string w = ErstesWort(satz);
  if (!w.empty()) {
    const char c = w[0];
    if (c == 'X' || c == 'Y' || c == 'Z' || c == 'A' || c == 'B') return true;
  }
  return HatAdresse("AS", satz);
}

std::string Scanner::ParameterReferenz(std::string& satz, std::size_t pos, bool negativ) {
  // pos: the parameter symbol. Removes it and its number.
  std::size_t e = pos + 1;
  while (e < satz.size() && ((satz[e] >= '0' && satz[e] <= '9') || satz[e] == '.' ||
                             satz[e] == ','))
    ++e;
  std::string nummer = satz.substr(pos + 1, e - pos - 1);
  satz.erase(pos, e - pos);
  std::string w = st_.parameter.AdressWert(nummer);
  if (negativ && !IstKeinWert(w)) {
    if (!w.empty() && w[0] == '-')
      w.erase(0, 1);
    else
      w.insert(0, 1, '-');
  }
  return w;
}

std::string Scanner::KlammerWert(std::string& satz, std::size_t pos, bool negativ) {
  // pos: the opening bracket. Removes the bracket group.
  const std::size_t e = KlammerEnde(satz, pos);
  if (e == std::string::npos) {
    st_.meldungen.MeldeFehler(Katalog(131));
    satz.erase(pos);
    return KeinWert;
  }
  const std::string innen = satz.substr(pos + 1, e - pos - 2);
  satz.erase(pos, e - pos);
  double v = st_.formel.FormelAuswerten(innen);
  return WertText(negativ ? -v : v);
}

std::string Scanner::WertNehmen(std::string_view a, std::string& satz) {
  const Dialekt& d = st_.dialekt;
  // M, N, G, the parameter symbol and the bracket use a plain search for the first occurrence not
  // preceded by ':' to 'Z', which also looks inside brackets; other addresses go through
  // WortPosition, and when they occur as a word twice, the second occurrence is taken.
  const bool einfach = a == "M" || a == "N" || a == "G" ||
                       (a.size() == 1 && (a[0] == d.Parameter() || a[0] == d.Auf()));
  std::size_t pos = std::string::npos;
  if (einfach) {
    std::size_t ab = 0;
    while (true) {
      pos = satz.find(a, ab);
      if (pos == std::string::npos) return KeinWert;
      if (pos > 0 && satz[pos - 1] >= ':' && satz[pos - 1] <= 'Z') {
        ab = pos + 1;
        continue;
      }
      break;
    }
  } else {
    pos = WortPosition(a, satz);
    if (pos == std::string::npos) return KeinWert;
    const std::size_t zweite = WortPosition(a, std::string_view(satz).substr(pos + 1));
    if (zweite != std::string::npos) pos = pos + 1 + zweite;
  }
  const std::string name(a);
  const std::size_t n = pos + a.size();
  // An address with nothing after it is reported with message 16 and the block is cut at it.
  if (n >= satz.size()) {
    st_.meldungen.MeldeFehler(name + Katalog(16));
    satz.erase(pos);
    return KeinWert;
  }
  const char c = satz[n];
  // "a=" must be followed by the parameter symbol or a bracket: "X=(P1*2)" is read as a formula,
  // while "X=5" is reported and nothing is erased.
  if (c == '=') {
    if (n + 1 >= satz.size()) {
      st_.meldungen.MeldeFehler(name + "= ... Wert fehlt.");
      return KeinWert;
    }
    const char f = satz[n + 1];
    satz.erase(pos, n + 1 - pos);
    if (f == d.Parameter()) return ParameterReferenz(satz, pos, false);
    if (f == d.Auf()) return KlammerWert(satz, pos, false);
    st_.meldungen.MeldeFehler(name + "= ...   benötigt math. Klammer: " + d.Auf());
    return KeinWert;
  }
  if (c == d.Parameter() && !d.ParamIstBuchstabe()) {
    satz.erase(pos, a.size());
    return ParameterReferenz(satz, pos, false);
  }
  if (c == d.Auf()) {
    satz.erase(pos, a.size());
    return KlammerWert(satz, pos, false);
  }
  // "X-P3" or "X-(...)" negates the value; ParameterReferenz flips the text's sign, so "-2.5"
  // becomes "2.5" and "4" becomes "-4".
  if (c == '-' && n + 1 < satz.size() && (satz[n + 1] == d.Parameter() || satz[n + 1] == d.Auf())) {
    const bool param = satz[n + 1] == d.Parameter();
    satz.erase(pos, a.size() + 1);
    return param ? ParameterReferenz(satz, pos, true) : KlammerWert(satz, pos, true);
  }
  std::size_t e = n;
  while (e < satz.size() && d.IstZahlZeichen(satz[e])) ++e;
  std::string lauf = satz.substr(n, e - n);
  // A run that reads as no number is reported; only the address is erased and the run stays in the
  // block.
  if (!LiestAlsZahl(lauf)) {
    std::string text = lauf + " <--fehlerhafter Zahlenwert der Koordinate: " + name;
    if (satz.compare(0, 2, "WH") == 0)
      text += "\r ??  (evtl. nochmal oder noch eine Datei öffnen) ??";
    st_.meldungen.MeldeFehler(text);
    satz.erase(pos, a.size());
    return KeinWert;
  }
  satz.erase(pos, e - pos);
  return lauf;
}

bool Scanner::ZahlLesen(std::string_view a, std::string& satz, double& wert) {
  if (!HatAdresse(a, satz)) return false;
  const std::string w = WertNehmen(a, satz);
  if (IstKeinWert(w)) return false;
  wert = ZahlWert(w);
  return true;
}

double Scanner::ZahlWert(const std::string& text) {
  double schnell;
  // The fast exact reader first; then strtod on the text with commas as points, accepted only when
  // it reads everything, is finite and the text does not start with a blank.
  if (SchnellZahl(text, schnell)) return schnell;
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  if (!t.empty()) {
    char* ende = nullptr;
    const double v = std::strtod(t.c_str(), &ende);
    if (ende && *ende == '\0' && std::isfinite(v) && t[0] != ' ') return v;
  }
  // The last stage reads digit by digit, reports misplaced signs and second points and ignores
  // other characters: "4O" gives 4 without a report, "1.2.3" reports once and gives 1.23.
  double vorzeichen = 1.0, ganz = 0.0, bruch = 0.0, stelle = 0.1;
  bool punkt = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '+') {
      if (i != 0) st_.meldungen.MeldeFehler(text + " ist fehlerhaft.");
    } else if (c == '-') {
      if (i != 0)
        st_.meldungen.MeldeFehler("Minus-Zeichen falsch!");
      else
        vorzeichen = -1.0;
    } else if (c == '.') {
      if (punkt) st_.meldungen.MeldeFehler("Fehlerhafte Zahl!");
      punkt = true;
    } else if (c >= '0' && c <= '9') {
      if (punkt) {
        bruch += (c - '0') * stelle;
        stelle /= 10;
      } else {
        ganz = ganz * 10 + (c - '0');
      }
    }
  }
  const double v = vorzeichen * (ganz + bruch);
  // A digit run so long that it overflows gives 0.
  return std::isfinite(v) ? v : 0.0;
}

void Scanner::KeineZahl(const std::string& text) {
  st_.meldungen.MeldeFehler(text + " <--Wert ist keine Zahl.");
  st_.meldungen.MeldeFehler("Anzahl angeben.");
}

int Scanner::GanzZahl(const std::string& text) {
  // Empty text, or text starting with a blank or control character, gets both messages of
  // KeineZahl and gives 0.
  if (text.empty() || static_cast<unsigned char>(text[0]) <= ' ') {
    KeineZahl(text);
    return 0;
  }
  const double v = ZahlWert(text);
  // "2.5" is reported and gives 0; values beyond the int range are clamped, so 1e12 gives INT_MAX
  // and -1e12 gives -INT_MAX.
  if (v != std::trunc(v)) {
    st_.meldungen.MeldeFehler(text + "-Wert ist keine ganze Zahl.");
    return 0;
  }
  constexpr double grenze = std::numeric_limits<int>::max();
  if (v > grenze) return std::numeric_limits<int>::max();
  if (v < -grenze) return -std::numeric_limits<int>::max();
  return static_cast<int>(std::nearbyint(v));
}

std::optional<double> Scanner::EingabeWert(const std::string& text) {
  const std::optional<double> v = FeldZahl(text);
  if (!v) KeineZahl(text);
  return v;
}

}  // namespace tessaro
