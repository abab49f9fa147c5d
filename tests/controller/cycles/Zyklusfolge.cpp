/*
 * Turns a simulation run into short text lines so that cycle tests can compare whole move
 * sequences as string vectors. Folge over an Elementfolge filters the elements by block and
 * formats feeds, motions, arcs, dwells and call markers, with every number going through Zahl. The
 * programme overload builds a Lauf, fills tool rows 5 and 6, simulates and expects "ok" before
 * formatting. Fraeserfolge instead sets T1 to a cutter of the given diameter and puts the run's
 * outcome in front of the moves, so one comparison checks both.
 */
#include "Zyklusfolge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace tessaro::test {

namespace {
std::string Zahl(double v) {
  // Rounding to nine decimals hides floating noise, so 14.9999999997 prints as 15; %.6g then keeps
  // at most six significant digits, so 2.5 prints as "2.5" and 0.0166667 stays as it is.
  v = std::round(v * 1e9) / 1e9;
  // A tiny negative such as -1e-12 rounds to -0, which snprintf would print with a sign; -0
  // compares equal to 0, and assigning 0 makes it +0.
  if (v == 0) v = 0;  // no "-0"
  char t[32];
  std::snprintf(t, sizeof t, "%.6g", v);
  return t;
}
}  // namespace

std::vector<std::string> Folge(const Elementfolge& f, int zeile) {
  std::vector<std::string> folge;
  for (const auto& e : f.elemente) {
    // Element lines are 0-based and zeile is 1-based, so zeile 4 keeps elements with Zeile 3;
    // zeile 0 or below keeps every element.
    if (zeile > 0 && e.Zeile != zeile - 1) continue;
    const auto& k = e.WkstKoord;
    if (e.Art == 'F') {
      folge.push_back("F" + Zahl(e.Wert));
    } else if (e.Art == 'G' && e.Nummer < 4) {
      std::string t = "G" + std::to_string(e.Nummer) + " " + Zahl(k[1]) + " " + Zahl(k[2]) + " " +
                      Zahl(k[3]);
      // Only G2 and G3 carry a centre, taken from Koord 4 and 5 and written after "@".
      if (e.Nummer >= 2) t += " @" + Zahl(k[4]) + " " + Zahl(k[5]);
      folge.push_back(t);
    } else if (e.Art == 'G' && e.Nummer == 4) {
      folge.push_back("G4 " + Zahl(e.Wert));
    } else if (e.Art == 'G' && (e.Nummer == 7 || (e.Nummer >= 76 && e.Nummer <= 79))) {
      folge.push_back("G" + std::to_string(e.Nummer));
    }
  }
  return folge;
}

std::vector<std::string> Folge(const std::vector<std::string>& programm, int zeile, bool streng) {
  Lauf l(programm, {}, streng);
  auto& t = l.st->einrichtung.Werkzeugtabelle;
  t[5][1] = "7";  // Gewindebohrer
  t[5][5] = "8";
  t[6][1] = "8";  // Reibahle
  t[6][5] = "10";
  const Elementfolge f = Simuliere(l);
  // EXPECT_EQ records a failure but does not stop, so a failing run still returns its moves and
  // the report shows both.
  EXPECT_EQ(f.ergebnis, "ok");
  return Folge(f, zeile);
}

std::vector<std::string> Fraeserfolge(const std::vector<std::string>& programm, int zeile,
                                      const char* d) {
  Lauf l(programm);
  SetzeWerkzeug(l, 1, d, "0", "0");
  const Elementfolge f = Simuliere(l);
  std::vector<std::string> folge = Folge(f, zeile);
  // The outcome goes to index 0 so that a test's expected vector starts with "ok" or the message
  // text.
  folge.insert(folge.begin(), f.ergebnis);
  return folge;
}

}  // namespace tessaro::test
