/*
 * Formats one machine element as a text line or as a JSON object. The output holds its kind,
 * number, axes, H mode, value and entries 1 to 8 of both coordinate arrays. The text uses ten
 * significant digits for reading, and the JSON uses the shortest exact form, so scripts get the
 * doubles back bit for bit.
 */
#include "Elementausgabe.h"

#include <cstdio>

#include "Ausgabe.h"
#include "controller/Zahlwandlung.h"

namespace tessaro {

namespace {

// Exact: the shortest text that reads back as the same double.
std::string ZahlExakt(double v) {
  // -0.0 compares equal to 0.0, so the assignment drops the sign.
  if (v == 0.0) v = 0.0;  // no "-0"
  return KuerzesterText(v);
}

// Readable: ten significant digits hide the last bits of a computed point.
std::string ZahlKurz(double v) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%.10g", v);
  std::string s = puffer;
  return s == "-0" ? "0" : s;
}

std::string Kennung(const TMaschinenElement& e) {
  std::string k(1, e.Art);
  // Only G, M and T carry their number in the tag, as in "G1"; other kinds show the letter alone.
  if (e.Art == 'G' || e.Art == 'M' || e.Art == 'T') k += std::to_string(e.Nummer);
  return k;
}

template <class Zahl>
std::string Liste(const std::array<double, 9>& k, Zahl zahl, const char* trenner) {
  std::string s;
  // Index 0 is skipped, so exactly the entries 1 to 8 are written.
  for (int i = 1; i <= 8; ++i) s += (i > 1 ? trenner : "") + zahl(k[i]);
  return s;
}

}  // namespace

std::string ElementText(const TMaschinenElement& e, const std::string& datei, int zeile) {
  std::string s = datei.empty() ? std::string() : datei + ":" + std::to_string(zeile) + ": ";
  s += Kennung(e) + " achsen " + std::to_string(e.Achsen) + " hmodus " + std::to_string(e.HModus) +
       " wert " + ZahlKurz(e.Wert);
  s += " koord " + Liste(e.Koord, ZahlKurz, " ");
  s += " wkst " + Liste(e.WkstKoord, ZahlKurz, " ");
  return s;
}

std::string ElementJson(const TMaschinenElement& e, const std::string& datei, int zeile) {
  std::string s = "{\"art\": " + JsonText(std::string(1, e.Art)) +
                  ", \"nummer\": " + std::to_string(e.Nummer) +
                  ", \"achsen\": " + std::to_string(e.Achsen) +
                  ", \"hmodus\": " + std::to_string(e.HModus) + ", \"wert\": " + ZahlExakt(e.Wert);
  s += ", \"koord\": [" + Liste(e.Koord, ZahlExakt, ", ") + "]";
  s += ", \"wkst\": [" + Liste(e.WkstKoord, ZahlExakt, ", ") + "]";
  if (!datei.empty())
    s += ", \"file\": " + JsonText(datei) + ", \"line\": " + std::to_string(zeile);
  return s + "}";
}

}  // namespace tessaro
