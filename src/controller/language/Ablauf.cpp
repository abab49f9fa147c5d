/*
 * Carries out the program-flow statements: GOTO, IF with GOTO or THEN, WHILE ... DO with its END,
 * the G23 line-range repeat, the G29 conditional jump, G22 subprogram calls and local P calls.
 * Targets are looked up through sprungziele. Jumps and calls first pass pruefung.SprungPruefen,
 * then either push a call frame on speicher or jump forward within the current frame.
 * BedingungStufe splits conditions recursively at logical words into comparisons, and
 * FormelAuswerten evaluates both sides of each. Errors go to meldungen, and most steps stop once a
 * block error is set.
 */
#include "Ablauf.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "FehlerKatalog.h"
#include "controller/Steuerung.h"
#include "controller/UIMeldung.h"

namespace tessaro {

namespace {

// The index in this order selects the operator in Vergleich. The first word of the list that
// occurs in the text decides, not the first word in the text.
const std::array<const char*, 6> Vergleichsworte = {"EQ", "NE", "GT", "LT", "GE", "LE"};
const std::array<const char*, 3> Logikworte = {"XOR", "OR", "AND"};
// Logical words nest by recursion; deeper chains than this are not a condition.
constexpr int MaxBedingungsTiefe = 500;

bool HatVergleich(const std::string& t) {
  for (const char* w : Vergleichsworte)
    if (t.find(w) != std::string::npos) return true;
  return false;
}

// The logical word at the start of t, or nullptr.
const char* LogikwortAm(const std::string& t, std::size_t pos) {
  for (const char* w : Logikworte)
    if (t.compare(pos, std::char_traits<char>::length(w), w) == 0) return w;
  return nullptr;
}

// b is called only when needed: OR and AND skip the rest of the chain once a decides, so errors in
// it go unreported. Any word other than OR and AND acts as XOR and always evaluates b.
bool Verknuepfe(const char* wort, bool a, const std::function<bool()>& b) {
  const std::string w = wort;
  if (w == "OR") return a || b();
  if (w == "AND") return a && b();
  return a != b();
}

}  // namespace

// Takes the N word and returns its line in the current program, or −1 with an error when the word
// or its target is missing.
int Ablauf::NZiel(std::string& satz) {
  if (!st_.scanner.HatAdresse("N", satz)) {
    st_.meldungen.MeldeFehler(Katalog(60) + "N" + Katalog(61));
    return -1;
  }
  const std::string t = st_.scanner.WertNehmen("N", satz);
  const int z = st_.sprungziele.SprungzielSuchen(st_.speicher.AktProgramm(), t);
  if (z < 0) st_.meldungen.MeldeFehler("N" + t + " <--" + Katalog(14));
  return z;
}

void Ablauf::Springen(int z) {
  st_.pruefung.SprungPruefen();
  TAufrufRahmen& r = st_.speicher.AktRahmen();
  // A target outside the current frame only raises a hint, and the upper bound is checked only
  // when ErsteZeile is above 0.
  if (z < r.ErsteZeile || (z > r.LetzteZeile && r.ErsteZeile > 0))
    st_.meldungen.MeldeHinweisHier(Katalog(166) + "\r" + Katalog(167));
  const int p = r.Programm;
  const int sprungZeile = r.AktZeile;
  // A forward jump calls VorwaertsSprung up to the frame's last line; a backward jump pushes a
  // single-pass frame from z to the jumping line.
  if (sprungZeile < z)
    st_.speicher.VorwaertsSprung(p, 1, z, r.LetzteZeile);
  else
    st_.speicher.RahmenAnlegen(p, 1, z, sprungZeile);
  st_.ui.EreignisseVerarbeiten();
}

void Ablauf::Goto(std::string& satz) {
  st_.interpreter.Zeilenmarke();
  const std::string t = st_.scanner.WertNehmen("GOTO", satz);
  const int z = st_.sprungziele.SprungzielSuchen(st_.speicher.AktProgramm(), t);
  if (z < 0) {
    st_.meldungen.MeldeFehler("GOTO" + t + " <--" + Katalog(14));
    return;
  }
  if (!st_.meldungen.SatzFehlerGesetzt()) Springen(z);
}

bool Ablauf::If(std::string& satz) {
  st_.interpreter.Zeilenmarke();
  // Both forms exist: IF cond GOTO label jumps, and IF cond THEN rest runs the rest as the block.
  const bool gotoForm = st_.scanner.HatAdresse("GOTO", satz);
  const std::size_t then = satz.find("THEN");
  if (!gotoForm && then == std::string::npos) {
    st_.meldungen.MeldeFehler(Katalog(60) + "GOTO" + Katalog(62));
    return false;
  }
  // Drops the leading IF.
  satz.erase(0, 2);
  if (gotoForm) {
    // Taking GOTO and its label out leaves only the condition in satz.
    const std::string t = st_.scanner.WertNehmen("GOTO", satz);
    const int z = st_.sprungziele.SprungzielSuchen(st_.speicher.AktProgramm(), t);
    if (z < 0) {
      st_.meldungen.MeldeFehler("GOTO" + t + " <--" + Katalog(14));
      return false;
    }
    std::string bedingung = satz;
    if (!KlammernAbnehmen(bedingung)) return false;
    if (Bedingung(bedingung) && !st_.meldungen.SatzFehlerGesetzt()) Springen(z);
    // The GOTO form leaves nothing to execute, so it answers false whether or not it jumped.
    return false;
  }
  // THEN is searched again because erasing IF moved it.
  const std::size_t p = satz.find("THEN");
  const std::string bedingung = satz.substr(0, p);
  std::string rest = satz.substr(p + 4);
  if (!Bedingung(bedingung) || st_.meldungen.SatzFehlerGesetzt()) return false;
  st_.scanner.SatzNormieren(rest);
  // True hands the normalised rest back for execution; a rest of a single space counts as empty.
  satz = rest == " " ? std::string() : rest;
  return true;
}

void Ablauf::While(std::string& satz) {
  st_.interpreter.Zeilenmarke();
  const int p = st_.speicher.AktProgramm();
  // f is the line after WHILE, and END with the DO label (for example DO1 and END1) is searched
  // from there.
  const int f = st_.speicher.AktZeile() + 1;
  const std::string k = st_.scanner.WertNehmen("DO", satz);
  const std::string ende = "END" + k;
  const int e = st_.sprungziele.TextSuchen(p, f, ende);
  if (e < 0) {
    // A block containing D0 gets error 169 instead of the missing-END error.
    if (satz.find("D0") != std::string::npos)
      st_.meldungen.MeldeFehler(Katalog(169));
    else
      st_.meldungen.MeldeFehler(ende + Katalog(160));
    return;
  }
  if (satz.compare(0, 5, "WHILE") == 0) satz.erase(0, 5);
  std::string bedingung = satz;
  if (!KlammernAbnehmen(bedingung)) return;
  // AktZeile is set past END before the condition is tested, so execution resumes after the loop
  // whatever the condition gives.
  st_.speicher.AktRahmen().AktZeile = e + 1;
  const bool gilt = Bedingung(bedingung);
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  // True pushes a frame of the WHILE line alone and then one of the body f to e − 1; false pushes
  // only the line after END.
  if (gilt) {
    st_.pruefung.SprungPruefen();
    st_.speicher.RahmenAnlegen(p, 1, f - 1, f - 1);
    st_.speicher.RahmenAnlegen(p, 1, f, e - 1);
  } else {
    st_.speicher.RahmenAnlegen(p, 1, e + 1, e + 1);
  }
}

void Ablauf::G23(std::string& satz) {
  st_.interpreter.Zeilenmarke();
  const int a = NZiel(satz);
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  const int b = NZiel(satz);
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  // G23 N10 N50 H3 passes the lines from N10 to N50 with count 3. H defaults to 1, and a backward
  // range is error 75.
  if (b < a) {
    st_.meldungen.MeldeFehler(Katalog(75));
    return;
  }
  int h = 1;
  if (st_.scanner.HatAdresse("H", satz)) h = st_.scanner.GanzZahl(st_.scanner.WertNehmen("H", satz));
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  st_.pruefung.SprungPruefen();
  st_.speicher.RahmenAnlegen(st_.speicher.AktProgramm(), h, a, b);
}

void Ablauf::G29(std::string& satz) {
  st_.interpreter.Zeilenmarke();
  const int z = NZiel(satz);
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  bool springen = true;
  // An O word makes the jump conditional, and without one it always jumps. G29 N20 (P1 O3 5)
  // splits into (P1 and 5) and jumps if P1 > 5.
  const std::size_t o = satz.find('O');
  if (o != std::string::npos) {
    std::string links = satz.substr(0, o);
    satz.erase(0, o);
    const std::string rText = st_.scanner.WertNehmen("O", satz);
    // An O without a value clears the block and does not jump.
    if (IstKeinWert(rText)) {
      satz.clear();
      return;
    }
    const int r = st_.scanner.GanzZahl(rText);
    if (st_.meldungen.SatzFehlerGesetzt()) return;
    if (r < 1 || r > 4) {
      st_.meldungen.MeldeFehler("O" + rText +
                                " ist keine Vergleichsrelation! Bei G29 ist nur O1 bis O4 erlaubt.");
      return;
    }
    const char auf = st_.dialekt.Auf(), zu = st_.dialekt.Zu();
    auto zaehle = [](const std::string& t, char c) {
      return static_cast<int>(std::count(t.begin(), t.end(), c));
    };
    // The rest is part of the block and normalised with it already.
    std::string rechts = satz;
    // The left side must start with an opening bracket and the right side end with a closing one,
    // each holding exactly one unmatched bracket.
    const bool linksOk = !links.empty() && links[0] == auf && zaehle(links, auf) == zaehle(links, zu) + 1;
    const bool rechtsOk = !rechts.empty() && rechts.back() == zu &&
                          zaehle(rechts, zu) == zaehle(rechts, auf) + 1;
    if (!linksOk || !rechtsOk) {
      st_.meldungen.MeldeFehler(Katalog(156));
      return;
    }
    links.erase(0, 1);
    rechts.pop_back();
    const double l = st_.formel.FormelAuswerten(links);
    const double w = st_.formel.FormelAuswerten(rechts);
    satz.clear();
    if (st_.meldungen.SatzFehlerGesetzt()) return;
    // O1 is equal, O2 not equal, O3 greater and O4 less.
    switch (r) {
      case 1: springen = l == w; break;
      case 2: springen = l != w; break;
      case 3: springen = l > w; break;
      default: springen = l < w; break;
    }
  }
  if (springen) Springen(z);
}

void Ablauf::G22(std::string& satz) {
  if (!st_.scanner.HatAdresse("L", satz)) {
    st_.meldungen.MeldeFehler(Katalog(12));
    return;
  }
  const std::string n = st_.scanner.WertNehmen("L", satz);
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  int up = -1;
  // Looks for an open program that is not a main program and whose subprogram number matches the L
  // value.
  for (int i = 0; i < st_.ui.ProgrammAnzahl() && up < 0; ++i)
    if (!st_.ui.IstHauptprogramm(i) && st_.ui.UPNummer(i) == n) up = i;
  if (up < 0) {
    // Otherwise the user is asked. No or Cancel drop the block without a call; Yes opens the
    // subprogram, which is then taken as the last program.
    const Antwort a = st_.ui.Frage(FrageArt::UnterprogrammSuchen, UIMeldung(25),
                                   " L" + n + UIMeldung(26),
                                   {{UIMeldung(9), Antwort::Nein},
                                    {UIMeldung(27), Antwort::Ja},
                                    {UIMeldung(11), Antwort::Abbrechen}});
    if (a == Antwort::Nein || a == Antwort::Abbrechen) {
      satz.clear();
      return;
    }
    const int vorher = st_.ui.ProgrammAnzahl();
    st_.ui.UnterprogrammOeffnen(n);
    // The open must add a program; if the count did not grow, the result is error 13.
    if (st_.ui.ProgrammAnzahl() <= vorher) {
      st_.meldungen.MeldeFehler(Katalog(13));
      return;
    }
    up = st_.ui.ProgrammAnzahl() - 1;
  }
  int h = 1;
  if (st_.scanner.HatAdresse("H", satz)) h = st_.scanner.GanzZahl(st_.scanner.WertNehmen("H", satz));
  st_.interpreter.Zeilenmarke();
  st_.pruefung.SprungPruefen();
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  // The frame covers every line of the subprogram, with H (default 1) as its count.
  st_.speicher.RahmenAnlegen(up, h, 0, st_.ui.ZeilenAnzahl(up) - 1);
}

void Ablauf::LokalerAufruf(std::string& satz) {
  const std::string n = st_.scanner.WertNehmen("P", satz);
  if (IstKeinWert(n)) {
    st_.meldungen.MeldeFehler(Katalog(60) + "P" + Katalog(62));
    return;
  }
  const int p = st_.speicher.AktProgramm();
  const int s = st_.sprungziele.SprungzielSuchen(p, n);
  // The local subprogram runs from the P label to the end that UPEndeSuchen finds, with L (default
  // 1) as its count.
  const int e = s < 0 ? -1 : st_.sprungziele.UPEndeSuchen(p, s);
  if (s < 0)
    st_.meldungen.MeldeFehler("Unterprogramm " + n + " <--" + Katalog(14));
  else if (e < 0)
    st_.meldungen.MeldeFehler(Katalog(150));
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  int l = 1;
  if (st_.scanner.HatAdresse("L", satz)) l = st_.scanner.GanzZahl(st_.scanner.WertNehmen("L", satz));
  if (st_.meldungen.SatzFehlerGesetzt()) return;
  st_.pruefung.SprungPruefen();
  st_.speicher.RahmenAnlegen(p, l, s, e);
}

bool Ablauf::KlammernAbnehmen(std::string& t) {
  const char auf = st_.dialekt.Auf(), zu = st_.dialekt.Zu();
  // Unequal counts of opening and closing brackets are error 156.
  if (std::count(t.begin(), t.end(), auf) != std::count(t.begin(), t.end(), zu)) {
    st_.meldungen.MeldeFehler(Katalog(156));
    return false;
  }
  // Only one outer pair is removed, and only if the opening bracket closes at the very end:
  // (A)EQ(B) stays as it is, and ((A)) becomes (A).
  if (t.size() >= 2 && t.front() == auf && t.back() == zu &&
      st_.scanner.KlammerEnde(t, 0) == t.size())
    t = t.substr(1, t.size() - 2);
  return true;
}

bool Ablauf::Bedingung(std::string c) { return BedingungStufe(std::move(c), 0); }

bool Ablauf::BedingungStufe(std::string c, int tiefe) {
  // An empty part, or a chain nested deeper than MaxBedingungsTiefe, is error 157.
  if (c.empty() || tiefe > MaxBedingungsTiefe) {
    st_.meldungen.MeldeFehler(Katalog(157) + "?");
    return false;
  }
  const char auf = st_.dialekt.Auf(), zu = st_.dialekt.Zu();
  // Ends of the balanced bracketed prefixes of c, shortest first.
  auto praefixEnden = [&](const std::string& t) {
    std::vector<std::size_t> enden;
    if (t.empty() || t[0] != auf) return enden;
    int d = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == auf) ++d;
      // Depth goes back to 0 after each closed group, so (AEQ1)OR(BEQ2) yields the ends 6 and 14.
      if (t[i] == zu && --d == 0) enden.push_back(i + 1);
      if (d < 0) break;
    }
    return enden;
  };
  // NOT needs a bracketed group. The first prefix holding a comparison is negated, and it must be
  // either the whole rest or followed by a logical word; otherwise the result is error 157.
  if (c.compare(0, 3, "NOT") == 0) {
    c.erase(0, 3);
    if (c.empty() || c[0] != auf) {
      st_.meldungen.MeldeFehler(Katalog(158));
      return false;
    }
    for (std::size_t e : praefixEnden(c)) {
      const std::string g = c.substr(0, e);
      if (!HatVergleich(g)) continue;
      if (e == c.size()) return !Vergleich(g);
      const char* wort = LogikwortAm(c, e);
      if (!wort) {
        st_.meldungen.MeldeFehler(Katalog(157) + "#");
        return false;
      }
      const std::string rest = c.substr(e + std::char_traits<char>::length(wort));
      return Verknuepfe(wort, !Vergleich(g), [&] { return BedingungStufe(rest, tiefe + 1); });
    }
    st_.meldungen.MeldeFehler(Katalog(157) + "\xC2\xA7");
    return false;
  }
  // The first bracketed prefix that holds a comparison and is followed directly by a logical word
  // splits the chain. The rest recurses, so links group to the right without precedence:
  // (A)AND(B)OR(C) means A AND (B OR C).
  for (std::size_t e : praefixEnden(c)) {
    const std::string g = c.substr(0, e);
    const char* wort = LogikwortAm(c, e);
    if (!wort || !HatVergleich(g)) continue;
    const std::string rest = c.substr(e + std::char_traits<char>::length(wort));
    return Verknuepfe(wort, Vergleich(g), [&] { return BedingungStufe(rest, tiefe + 1); });
  }
  // A logical word that could not be split on is reported, but the text is still compared as a
  // whole.
  for (const char* w : Logikworte) {
    if (c.find(w) != std::string::npos) {
      st_.meldungen.MeldeFehler(Katalog(159) + c);
      break;
    }
  }
  return Vergleich(c);
}

bool Ablauf::Vergleich(std::string c) {
  if (!KlammernAbnehmen(c)) return false;
  // Every comparison word has two letters, hence p + 2. Each side loses one outer bracket pair
  // before FormelAuswerten, so (P1)GT(5) tests P1 > 5.
  for (std::size_t w = 0; w < Vergleichsworte.size(); ++w) {
    const std::size_t p = c.find(Vergleichsworte[w]);
    if (p == std::string::npos) continue;
    std::string links = c.substr(0, p), rechts = c.substr(p + 2);
    if (!KlammernAbnehmen(links) || !KlammernAbnehmen(rechts)) return false;
    const double a = st_.formel.FormelAuswerten(links);
    const double b = st_.formel.FormelAuswerten(rechts);
    switch (w) {
      case 0: return a == b;
      case 1: return a != b;
      case 2: return a > b;
      case 3: return a < b;
      case 4: return a >= b;
      default: return a <= b;
    }
  }
  // Without a comparison word the result is error 129 and false.
  st_.meldungen.MeldeFehler(Katalog(129));
  return false;
}

}  // namespace tessaro
