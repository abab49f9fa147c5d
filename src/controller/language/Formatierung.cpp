/*
 * Formats program lines in two stages. Abstaende respaces and upper-cases each line on its own.
 * When numbering is asked for, Formatieren also has the scanner read every jump address of a line
 * and maps each to the 0-based index of the line whose label it names. It then numbers lines as
 * (index + 1) * schritt and rewrites the jump words to those numbers. Labels are collected through
 * st_.sprungziele before and after the rewrite. The result is used only if every jump still
 * resolves to the same line; otherwise no lines are returned, only a message.
 */
#include "Formatierung.h"

#include "Scanner.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {

// Column factor of the tabulation by address letter; 0: the next multiple of 6.
int Spalte(char c) {
  // The factor times 6 is the 1-based column the letter should start at, for example X at 12, S at
  // 36 and M at 60.
  switch (c) {
    case 'G':
      return 1;
    case 'X':
      return 2;
    case 'Y':
      return 3;
    case 'Z':
      return 4;
    case 'R':
      return 5;
    case 'S':
      return 6;
    case 'F':
      return 7;
    case 'T':
      return 8;
    case 'M':
      return 10;
    default:
      return 0;
  }
}

bool IstBuchstabe(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Gross(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

// Fixed number characters, independent of the dialect's tables.
bool IstWertzeichen(char c) {
  return IstZiffer(c) || c == '.' || c == ',' || c == '+' || c == '-';
}

// True for a line whose first non-blank is N or n followed directly by a digit, i.e. a line that
// already carries a block number.
bool BeginntMitNWort(const std::string& z) {
  std::size_t a = z.find_first_not_of(' ');
  return a != std::string::npos && a + 1 < z.size() && (z[a] == 'N' || z[a] == 'n') &&
         IstZiffer(z[a + 1]);
}

// Removes at most `hoechstens` leading blanks but never the last character, so "   " becomes " "
// rather than empty.
void BlanksVornWeg(std::string& z, std::size_t hoechstens) {
  std::size_t a = 0;
  while (a < z.size() && a < hoechstens && z[a] == ' ' && z.size() - a > 1) ++a;
  z.erase(0, a);
}

std::string RechtsAuffuellen(std::string s, std::size_t breite) {
  if (s.size() < breite) s.append(breite - s.size(), ' ');
  return s;
}

// Puts `neu` in place of the address word `name` + `wert` found at or after
// `ab` (letters in either case, not glued to a longer word or number).
bool WortErsetzen(std::string& z, std::size_t& ab, const std::string& name, const std::string& wert,
                  const std::string& neu) {
  const std::size_t l = name.size() + wert.size();
  for (std::size_t i = ab; i + l <= z.size(); ++i) {
    bool gleich = true;
    for (std::size_t k = 0; k < name.size() && gleich; ++k) gleich = Gross(z[i + k]) == name[k];
    if (!gleich || z.compare(i + name.size(), wert.size(), wert) != 0) continue;
    if (i > 0 && IstBuchstabe(z[i - 1])) continue;
    // A value character right after the word means a longer number, so "N10" is not matched inside
    // "N100".
    if (i + l < z.size() && IstWertzeichen(z[i + l])) continue;
    z.replace(i, l, neu);
    // The next search starts after the new text, so the second N of a G23 line is looked for
    // behind the first, already rewritten one.
    ab = i + neu.size();
    return true;
  }
  return false;
}

}  // namespace

std::string Formatierung::Abstaende(const std::string& zeile, const FormatOptionen& o) const {
  std::string r;
  r.reserve(zeile.size() + zeile.size() / 2);
  bool buchstabe = false;
  for (std::size_t j = 0; j < zeile.size(); ++j) {
    const char c = zeile[j];
    if (c == ' ') {
      // Blanks are dropped and added back where needed; only a blank that ends the line is kept.
      if (j + 1 == zeile.size()) r += c;
      continue;
    }
    // A comment symbol, a slash, or a character directly before a slash ends the formatting, and
    // the rest of the line is copied unchanged.
    if (st_.dialekt.IstKommentar(static_cast<unsigned char>(c)) || c == '/' ||
        (j + 1 < zeile.size() && zeile[j + 1] == '/')) {
      r.append(zeile, j, std::string::npos);
      break;
    }
    const char g = Gross(c);
    // The address table holds capitals, so the letter is tested upper-cased; letters outside the
    // table are copied as written.
    if (IstBuchstabe(c) && st_.dialekt.IstAdressZeichen(static_cast<unsigned char>(g))) {
      // Only the first letter of a run gets blanks, which keeps multi-letter words such as GOTO
      // together.
      if (!buchstabe) {
        // p is the 1-based column the letter would land on. For example, with tabulation and X as
        // the first character: p = 1 and spalte = 12, so 11 blanks put X in column 12. After
        // "X10", Y has p = 15 and spalte = 18, so it gets 3 blanks. A letter past its column, or
        // one with factor 0, goes to the next multiple of 6, and a full 6 blanks when p is already
        // a multiple.
        const int p = static_cast<int>(r.size()) + 1;
        const int spalte = 6 * Spalte(g);
        int blanks;
        if (!o.tabellieren)
          blanks = p == 1 ? 0 : 1;
        else if (p > 100)
          blanks = 1;
        else
          blanks = p < spalte ? spalte - p : 6 - p % 6;
        // An N or G that starts the line stays in column 1, even in table mode.
        if (p == 1 && (g == 'N' || g == 'G')) blanks = 0;
        r.append(static_cast<std::size_t>(blanks), ' ');
      }
      r += o.gross ? g : c;
      buchstabe = true;
    } else {
      r += c;
      buchstabe = IstBuchstabe(c);
    }
  }
  return r;
}

Formatierung::Marken Formatierung::MarkenSammeln(const std::vector<std::string>& zeilen) {
  Marken m;
  for (std::size_t z = 0; z < zeilen.size(); ++z) {
    std::string wert = st_.sprungziele.Marke(zeilen[z]);
    // A label that occurs on several lines keeps every index, which lets Formatieren tell a
    // duplicate label from a unique one.
    if (!IstKeinWert(wert)) m[std::move(wert)].push_back(static_cast<int>(z));
  }
  return m;
}

std::string Formatierung::Kopie(const std::string& zeile, bool& nummer) {
  std::string kopie = zeile;
  st_.scanner.SatzNormieren(kopie);
  // The block number counts only when the normalised copy starts with N and the scanner yields a
  // value for it.
  nummer = !kopie.empty() && kopie[0] == 'N' && !IstKeinWert(st_.scanner.WertNehmen("N", kopie));
  return kopie;
}

bool Formatierung::AdressenLesen(std::string kopie, int d, std::vector<Adresse>& a,
                                 std::string& fehler, std::string& hinweis) {
  Scanner& sc = st_.scanner;
  if (sc.HatAdresse("N", kopie)) {
    const std::string v = sc.WertNehmen("N", kopie);
    // d counts the N addresses read so far on this line; a third one is only noted, not kept.
    if (d == 3) {
      hinweis = "3.Sprungadresse N" + v + " ist überflüssig!";
      return true;
    }
    int g = -1;
    // The G words of the line are taken until G23 or G29 turns up, because an N address means
    // nothing to the jump logic without one of them.
    while (g < 0 && sc.HatAdresse("G", kopie)) {
      const std::string w = sc.WertNehmen("G", kopie);
      if (IstKeinWert(w)) break;
      const double x = sc.ZahlWert(w);
      if (x == 23 || x == 29) g = static_cast<int>(x);
    }
    if (g < 0) {
      fehler = "Sprungadresse N" + v + " benötigt G-Befehl (G23 bzw G29)";
      return false;
    }
    a.push_back({'N', v});
    // G23 takes a second N address. The copy is given back its G23, so the next level finds the G
    // command again. For example, "G23 N10 N50" yields N10 and then N50.
    if (g == 23 && d < 3) return AdressenLesen("G23" + kopie, d + 1, a, fehler, hinweis);
    return true;
  }
  if (kopie.find("GOTO") != std::string::npos) {
    const std::string v = sc.WertNehmen("GOTO", kopie);
    if (!IstKeinWert(v)) a.push_back({'G', v});
    return true;
  }
  // A local call finds its start by label too; it is not rewritten, but the
  // check below refuses a renumbering that would move it.
  while (sc.HatAdresse("M", kopie)) {
    // kopie is a by-value parameter, so whatever the scanner calls do to it stays local to this
    // call.
    const std::string m = sc.WertNehmen("M", kopie);
    if (IstKeinWert(m)) break;
    if (sc.ZahlWert(m) == 97) {
      const std::string v = sc.WertNehmen("P", kopie);
      if (!IstKeinWert(v)) a.push_back({'P', v});
      break;
    }
  }
  return true;
}

FormatErgebnis Formatierung::Formatieren(const std::vector<std::string>& zeilen,
                                         const FormatOptionen& o) {
  // Messages stay muted for the whole call.
  Meldungen::Stumm stumm(st_.meldungen);
  FormatErgebnis e;
  // Every abort drops all new lines, so the caller keeps the program as it was.
  auto Abbruch = [&e](std::string text, int zeile) {
    e.ok = false;
    e.meldung = std::move(text);
    e.zeile = zeile;
    e.zeilen.clear();
    return e;
  };
  const int n = static_cast<int>(zeilen.size());
  e.zeilen.reserve(n);
  // Without numbering, only the spacing pass runs.
  if (!o.nummerieren) {  // block numbers and jumps stay as written
    for (const std::string& z : zeilen) e.zeilen.push_back(Abstaende(z, o));
    return e;
  }
  // A step below 1 is treated as 1.
  const int schritt = o.schritt < 1 ? 1 : o.schritt;
  const Marken alt = MarkenSammeln(zeilen);
  auto Ziel = [](const Marken& m, const std::string& v) {
    auto it = m.find(v);
    // Returns -1 for an unknown label and -2 for a label on several lines; otherwise the single
    // line index.
    return it == m.end() ? -1 : it->second.size() > 1 ? -2 : it->second.back();
  };

  std::vector<std::vector<int>> altZiele(n);
  std::vector<char> istZiel(n, 0);
  std::vector<int> zielListe;
  for (int i = 0; i < n; ++i) {
    std::string zeile = Abstaende(zeilen[i], o);
    bool nummer = false;
    const std::string kopie = Kopie(zeile, nummer);
    std::vector<Adresse> adressen;
    std::string fehler, hinweis;
    if (!AdressenLesen(kopie, 1, adressen, fehler, hinweis)) return Abbruch(fehler, i);
    if (!hinweis.empty() && e.meldung.empty()) {
      e.meldung = hinweis;
      e.zeile = i;
    }
    for (const Adresse& a : adressen) {
      // A P target is only recorded, even when it is unknown or ambiguous; it is checked after
      // renumbering.
      if (a.art == 'P') {
        altZiele[i].push_back(Ziel(alt, a.wert));
        continue;
      }
      auto it = alt.find(a.wert);
      if (it == alt.end()) return Abbruch("Abbruch: Sprungziel N" + a.wert + " nicht gefunden.", i);
      // N and GOTO targets must resolve to exactly one line before anything is rewritten.
      if (it->second.size() > 1)
        return Abbruch("Sprungziel N" + a.wert +
                           (a.art == 'G' ? " existiert mehrmals!!" : " existiert mehrfach."),
                       i);
      altZiele[i].push_back(it->second.back());
    }
    // The line's own number and the value characters after it are removed, then the blanks that
    // follow.
    if (nummer) {
      std::size_t a = zeile.find_first_not_of(' ');
      std::size_t b = a + 1;
      while (b < zeile.size() && IstWertzeichen(zeile[b])) ++b;
      zeile.erase(0, b);
      BlanksVornWeg(zeile, std::string::npos);
    }
    // An empty line becomes ";". That is a single character, so it gets no number below unless it
    // is a jump target.
    if (zeile.empty()) zeile = ";";
    std::size_t ab = 0;
    for (std::size_t k = 0; k < adressen.size(); ++k) {
      const Adresse& a = adressen[k];
      if (a.art == 'P') continue;
      const int t = altZiele[i][k];
      const std::string neu = std::to_string((t + 1) * schritt);
      const bool ersetzt = a.art == 'N' ? WortErsetzen(zeile, ab, "N", a.wert, "N" + neu)
                                        : WortErsetzen(zeile, ab, "GOTO", a.wert, "GOTO" + neu);
      if (!ersetzt) return Abbruch("Abbruch: Sprungziel N" + a.wert + " nicht gefunden.", i);
      // Each target line is listed once, so it can be given a number afterwards even when
      // nurSprungAdressen leaves other lines unnumbered.
      if (!istZiel[t]) {
        istZiel[t] = 1;
        zielListe.push_back(t);
      }
    }
    std::string nr = std::to_string((i + 1) * schritt);
    if (o.tabellieren) nr = RechtsAuffuellen(nr, 2);
    // With nurSprungAdressen, a line gets five blanks in place of a number.
    if (zeile.size() > 1) zeile = o.nurSprungAdressen ? "     " + zeile : "N" + nr + " " + zeile;
    e.zeilen.push_back(std::move(zeile));
  }
  for (int t : zielListe) {
    std::string& z = e.zeilen[t];
    // Lines already numbered in the loop above are skipped. The others lose up to 10 leading
    // blanks, including the five of nurSprungAdressen, and get their number padded to 6
    // characters.
    if (BeginntMitNWort(z)) continue;
    BlanksVornWeg(z, 10);
    z = RechtsAuffuellen("N" + std::to_string((t + 1) * schritt), 6) + " " + z;
  }

  // Whatever the rewrite did, every jump must still reach the line it reached.
  const Marken neu = MarkenSammeln(e.zeilen);
  // The comparison also covers P targets. These were not rewritten, so a renumbering that would
  // make a local call land elsewhere is refused.
  for (int i = 0; i < n; ++i) {
    if (altZiele[i].empty()) continue;
    bool nummer = false;
    std::vector<Adresse> adressen;
    std::string fehler, hinweis;
    std::vector<int> ziele;
    // If the rewritten line can no longer be read, `ziele` stays empty and differs from the
    // recorded targets, which aborts the formatting.
    if (AdressenLesen(Kopie(e.zeilen[i], nummer), 1, adressen, fehler, hinweis))
      for (const Adresse& a : adressen) ziele.push_back(Ziel(neu, a.wert));
    if (ziele != altZiele[i])
      return Abbruch("Abbruch: Der Sprung in Zeile " + std::to_string(i + 1) +
                         " würde nach dem Nummerieren eine andere Zeile treffen. "
                         "Das Programm bleibt unverändert.",
                     i);
  }
  return e;
}

}  // namespace tessaro
