/*
 * Evaluates a formula text to a number. Function names are first replaced by single byte codes
 * above 200. For ATAN2 and MOD, the name is removed and the & separator is replaced by the code,
 * so they act as binary operators. Verknuepfen then works recursively: each call computes acc op
 * value(text), either straight from a literal, parameter or axis letter, or by having Zerlegen
 * split the text at its weakest top-level operator and evaluating both sides. Errors go to
 * st_.meldungen and give KeinFormelwert, and once a block error is set every further step returns
 * at once.
 */
#include "Formel.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Scanner.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {

// Every code must stay above 200, because IstFunktion recognises a function by that alone and the
// codes must not clash with operator or digit characters.
enum : unsigned char {
  ABS = 201, INT = 202, SIN = 204, COS = 205, TAN = 206, ASIN = 207, ACOS = 208,
  ATAN = 209, SQRT = 210, EXP = 211, LN = 212, ROUND = 213, ATAN2 = 221, MOD = 222,
};

// Trigonometric functions take and return degrees.
constexpr double Grad = 3.14159265358979323846 / 180.0;
// Deeper nesting than any sensible formula; guards the stack against hostile input.
constexpr int MaxTiefe = 200;

bool IstFunktion(unsigned char c) { return c > 200; }

// A plus or minus right after an operator, a function's argument separator or an
// exponent's E is the sign of what follows, not an operator of its own.
bool IstVorzeichen(const std::string& t, std::size_t i) {
  if (t[i] != '+' && t[i] != '-') return false;
  // t[i - 1] is read, so i must be at least 1; Zerlegen's scan starts at 1. For example, in "1E-5"
  // the minus follows an E that follows a digit, so it is a sign.
  const unsigned char v = t[i - 1];
  if (v == '+' || v == '-' || v == '*' || v == '/' || v == '^' || IstFunktion(v)) return true;
  return v == 'E' && i >= 2 && t[i - 2] >= '0' && t[i - 2] <= '9';
}

// After SchnellZahl fails, only digits, '.', '+', '-', 'E' and 'e' may appear, and strtod must
// consume the whole text. So "1E3" passes and "1E" does not; a comma is not accepted on this path.
bool IstZahlLiteral(const std::string& t) {
  double v;
  if (SchnellZahl(t, v)) return true;
  if (t.empty()) return false;
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e'))
      return false;
  char* ende = nullptr;
  std::strtod(t.c_str(), &ende);
  return ende && *ende == '\0';
}

double LiteralWert(const std::string& t) {
  double v;
  return SchnellZahl(t, v) ? v : std::strtod(t.c_str(), nullptr);
}

}  // namespace

double Formel::FormelAuswerten(std::string t) {
  if (t.empty()) {
    st_.meldungen.MeldeFehler("leere Formel");
    return 0.001;
  }
  // Drops only one trailing control character.
  if (static_cast<unsigned char>(t.back()) < 32) t.pop_back();
  struct Name {
    const char* text;
    unsigned char code;
    bool zweiArgumente;
  };
  // Longer names come before the names they contain, ASIN and ACOS before SIN and COS, and ATAN2
  // before ATAN. Otherwise "ASIN" would become "A" followed by the SIN code.
  static const Name namen[] = {
      {"ABS", ABS, false},   {"INT", INT, false},   {"FIX", INT, false},   {"ASIN", ASIN, false},
      {"ACOS", ACOS, false}, {"ATAN2", ATAN2, true}, {"MOD", MOD, true},   {"ATAN", ATAN, false},
      {"SIN", SIN, false},   {"COS", COS, false},   {"TAN", TAN, false},   {"SQRT", SQRT, false},
      {"EXP", EXP, false},   {"LN", LN, false},     {"ROUND", ROUND, false}};
  for (const Name& n : namen) {
    const std::string name = n.text;
    // The search resumes at p, because the inserted code byte cannot start a name.
    for (std::size_t p = t.find(name); p != std::string::npos; p = t.find(name, p)) {
      if (!n.zweiArgumente) {
        t.replace(p, name.size(), 1, static_cast<char>(n.code));
        continue;
      }
      // For example, "ATAN2(3&4)" becomes "(3", the ATAN2 code, then "4)". Zerlegen later splits
      // at that code like at any operator.
      t.erase(p, name.size());
      const std::size_t und = t.find('&', p);
      if (und == std::string::npos) {
        st_.meldungen.MeldeFehler(name +
                                  " benötigt 2 Argumente, die durch & getrennt sein müssen. "
                                  "(Kein Leerzeichen verwenden!)");
        return KeinFormelwert;
      }
      t[und] = static_cast<char>(n.code);
    }
  }
  // The whole formula is added to an accumulator of 0.
  const double v = Verknuepfen('+', t, 0.0, 0);
  if (!std::isfinite(v)) {
    st_.meldungen.MeldeFehler("Formel liefert keinen endlichen Zahlenwert.");
    return KeinFormelwert;
  }
  return v;
}

std::string Formel::OhneAussenklammern(const std::string& t) const {
  const char auf = st_.dialekt.Auf(), zu = st_.dialekt.Zu();
  // Only one pair is stripped, and only when the first bracket closes at the very end, so
  // "(1)+(2)" keeps its brackets; "()" is never stripped.
  if (t.size() > 2 && t.front() == auf && t.back() == zu &&
      st_.scanner.KlammerEnde(t, 0) == t.size())
    return t.substr(1, t.size() - 2);
  return t;
}

double Formel::Operand(const std::string& t, bool& ok) {
  ok = true;
  // Tried in order: number literal, parameter symbol with digits, single axis letter. ok stays
  // true even when an error is reported.
  if (IstZahlLiteral(t)) return LiteralWert(t);
  const char p = st_.dialekt.Parameter();
  if (t.size() >= 2 && t[0] == p) {
    bool ziffern = true;
    for (std::size_t i = 1; i < t.size(); ++i) ziffern = ziffern && t[i] >= '0' && t[i] <= '9';
    // The size limit allows at most five digits after the parameter symbol.
    if (ziffern && t.size() <= 6) {
      const int n = std::atoi(t.c_str() + 1);
      if (n < ParameterAnzahl) return st_.parameter.FormelWert(n);
      st_.meldungen.MeldeFehler("Undefinierter Parameter.  " + t);
      return KeinFormelwert;
    }
  }
  if (t.size() == 1) {
    if (t[0] == 'X' || t[0] == 'Y' || t[0] == 'Z')
      return st_.bahn.LetzterAusgegebenerPunkt[t[0] - 'X' + 1];
    st_.meldungen.MeldeFehler(t + " <-Zeichen kann nicht ausgewertet werden.?  (..)");
    return KeinFormelwert;
  }
  // ok false tells Verknuepfen that the text is a compound expression to split.
  ok = false;
  return 0.0;
}

double Formel::Funktion(unsigned char code, double acc) {
  switch (code) {
    case ABS: return std::fabs(acc);
    case INT: return std::trunc(acc);
    case SIN: return std::sin(acc * Grad);
    case COS: return std::cos(acc * Grad);
    case TAN: return std::tan(acc * Grad);
    case ASIN:
    case ACOS:
      // Exactly +1 and -1 are rejected as well.
      if (acc >= 1.0 || acc <= -1.0) {
        st_.meldungen.MeldeFehler(std::string(code == ASIN ? "ASIN" : "ACOS") +
                                  "-Argument darf nur zwischen -1 bis +1 liegen.");
        return KeinFormelwert;
      }
      return (code == ASIN ? std::asin(acc) : std::acos(acc)) / Grad;
    case ATAN: return std::atan(acc) / Grad;
    case SQRT:
      if (acc < 0) {
        st_.meldungen.MeldeFehler("SQRT-Argument darf nicht negativ sein.");
        return KeinFormelwert;
      }
      return std::sqrt(acc);
    case EXP: return std::exp(acc);
    case LN:
      if (acc <= 0) {
        st_.meldungen.MeldeFehler("LN-Argument muss größer als Null sein.");
        return KeinFormelwert;
      }
      return std::log(acc);
    // Rounds with the current floating-point rounding mode.
    case ROUND: return std::nearbyint(acc);
    default: return KeinFormelwert;
  }
}

double Formel::Verknuepfen(unsigned char op, const std::string& roh, double acc, int tiefe) {
  // Once a block error is set, nothing more is computed.
  if (st_.meldungen.SatzFehlerGesetzt()) return KeinFormelwert;
  if (tiefe > MaxTiefe) {
    st_.meldungen.MeldeFehler("Formel ist zu tief verschachtelt.");
    return KeinFormelwert;
  }
  const std::string t = OhneAussenklammern(roh);
  // An empty text is reached for a function call. For example, "SIN(30)" splits into o = SIN, f =
  // "30", r = "", so w = 30 and this line returns sin(30°) = 0.5.
  if (t.empty()) return Funktion(op, acc);
  bool ok = false;
  const double v = Operand(t, ok);
  if (ok) {
    switch (op) {
      case '+': return acc + v;
      case '-': return acc - v;
      case '*': return acc * v;
      case '/':
        if (v == 0.0) {
          st_.meldungen.MeldeFehler("Formel liefert Division durch Null!");
          return KeinFormelwert;
        }
        return acc / v;
      case '^': {
        // The power goes through log, so a negative base gives a non-finite result and is
        // reported; a zero base with a positive exponent gives 0.
        const double r = std::exp(std::log(acc) * v);
        if (!std::isfinite(r)) {
          st_.meldungen.MeldeFehler("Potenz ist nicht berechenbar.");
          return KeinFormelwert;
        }
        return r;
      }
      case ATAN2:
        if (v == 0.0) {
          st_.meldungen.MeldeFehler("2. ATAN2-Argument darf nicht Null sein.");
          return KeinFormelwert;
        }
        // Computed as atan(first / second) in degrees; for example, 3 and 4 give about 36.87.
        return std::atan(acc / v) / Grad;
      case MOD: {
        // Both arguments are rounded to whole numbers first.
        const double b = std::nearbyint(v);
        if (b == 0.0) {
          st_.meldungen.MeldeFehler("2. MOD-Argument darf nicht Null sein.");
          return KeinFormelwert;
        }
        return std::fmod(std::nearbyint(acc), b);
      }
      default: return Funktion(op, v);
    }
  }
  std::string f, r;
  unsigned char o = 0;
  if (!Zerlegen(t, f, o, r)) return KeinFormelwert;
  // The left part is evaluated on its own, and the right part is then combined onto it with the
  // split operator. For example, "1+2*3" gives w = 1, then 1 + 2*3 = 7.
  const double w = Verknuepfen('+', f, 0.0, tiefe + 1);
  const double u = Verknuepfen(o, r, w, tiefe + 1);
  switch (op) {
    case '+': return acc + u;
    case '-': return acc - u;
    case '*': return acc * u;
    case '/':
      if (std::fabs(u) < 1e-11) {
        st_.meldungen.MeldeFehler("Formel liefert Division durch Null!");
        return KeinFormelwert;
      }
      return acc / u;
    // A compound right-hand side is only possible with +, -, * and /. With ^, ATAN2, MOD or a
    // function code it is reported as an error, so for example "2^(1+1)" fails.
    default:
      st_.meldungen.MeldeFehler("Formel ist math. falsch.");
      return KeinFormelwert;
  }
}

bool Formel::Zerlegen(std::string t, std::string& f, unsigned char& o, std::string& r) {
  const char auf = st_.dialekt.Auf(), zu = st_.dialekt.Zu();
  t = OhneAussenklammern(t);
  // A leading minus before anything other than a number becomes a subtraction from 0, so "-(2+3)"
  // reads as "0-(2+3)".
  if (t.size() >= 2 && t[0] == '-' && !((t[1] >= '0' && t[1] <= '9') || t[1] == '.' || t[1] == ','))
    t.insert(0, 1, '0');
  // Depth of every position; a wrong bracket stops the split.
  std::vector<int> tiefe(t.size(), 0);
  int d = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == auf) {
      // A bracket gets the depth outside it, so only characters within the brackets count as
      // nested.
      tiefe[i] = d++;
      continue;
    }
    if (t[i] == zu) {
      if (--d < 0) {
        st_.meldungen.MeldeFehler("Falsche \")\" im math. Ausdruck: " + t);
        return false;
      }
      tiefe[i] = d;
      continue;
    }
    tiefe[i] = d;
  }
  if (d != 0) {
    st_.meldungen.MeldeFehler("Ungleiche Anzahl der Klammern \"(..)\" im math. Ausdruck.");
    return false;
  }
  // Only a text that is entirely a function code plus one bracket group is treated as a call;
  // "SIN(30)+1" is split at the + instead.
  if (!t.empty() && IstFunktion(static_cast<unsigned char>(t[0])) && t.size() >= 3 &&
      t[1] == auf && st_.scanner.KlammerEnde(t, 1) == t.size()) {
    o = static_cast<unsigned char>(t[0]);
    f = t.substr(2, t.size() - 3);
    r.clear();
    return true;
  }
  // Weaker operators are tried first, so they become the outermost split. + comes before -, and *
  // before /, so "1-2+3" splits at the + into (1-2)+3 and "8-2-1" splits at the last minus into
  // (8-2)-1.
  static const unsigned char reihenfolge[] = {'+', '-', '*', '/', '^', ATAN2, MOD};
  for (unsigned char op : reihenfolge) {
    std::size_t stelle = std::string::npos;
    for (std::size_t i = 1; i < t.size(); ++i) {
      if (static_cast<unsigned char>(t[i]) == op && tiefe[i] == 0 && !IstVorzeichen(t, i)) {
        stelle = i;
        // Subtractions and divisions chain from the left: split at the last one.
        if (op != '-' && op != '/') break;
      }
    }
    if (stelle == std::string::npos) continue;
    o = op;
    f = OhneAussenklammern(t.substr(0, stelle));
    r = OhneAussenklammern(t.substr(stelle + 1));
    return true;
  }
  // A number left after stripping a further pair of brackets, as in "((5))", is evaluated as 0 +
  // 5.
  if (IstZahlLiteral(t)) {
    f = "0";
    o = '+';
    r = t;
    return true;
  }
  st_.meldungen.MeldeFehler("Fehler in Formel: Klammern verwenden oder 2. Zeile??     " + t);
  return false;
}

}  // namespace tessaro
