// Every message of the cycles at its block: the definition (with message 70
// at the call) or the call itself, in the syntax check and in a simulation.

#include <gtest/gtest.h>

#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

// The Start block comes first, so in most cases the definition is block 2 and its faults end in "
// @2".
const std::string Start = "G0 X0 Y0 Z2 F100 S1000 M3";
const std::string Aufruf = "|" + K(70);  // the second message of a definition's fault

// One programme with its expected result; the two flags choose syntax check or simulation and the
// strict mode passed to Lauf.
struct Meldungsfall {
  const char* name;
  std::vector<std::string> programm;
  std::string erwartet;
  bool simulation = false;  // tool and compensation are known only there
  // The Fanuc-form cases (G81 Z R ... G80) set this to false; G80 under the strict setting is
  // itself a fault, as the last case shows.
  bool streng = true;
};

// T5 is set up as a plain 10 mm cutter, which is why G84 and G85 fail in the simulation with
// messages 113 and 114.
std::string Ergebnis(const Meldungsfall& f) {
  Lauf l(f.programm, {}, f.streng);
  SetzeWerkzeug(l, 5, "10", "0", "0");
  if (!f.simulation) {
    // The syntax check leaves tool type and compensation unchecked, so cases that need them set
    // simulation to true.
    l.Pruefen();
    return l.Ergebnis();
  }
  return Simuliere(l).ergebnis;
}

// Faults of a definition carry the message-70 suffix and the definition's block, whereas faults
// found in the call's own words (as with "G79 X5 K7") are reported at the call without it.
TEST(Zyklusmeldungen, JedeMeldungAnIhremSatz) {
  const std::vector<Meldungsfall> faelle = {
      {"AufrufOhneDefinition", {Start, "G79", "M30"}, "error: " + K(68) + " @2"},
      {"MusterOhneDefinition", {Start, "G77 R10 AN0 AI90 O4", "M30"}, "error: " + K(68) + " @2"},
      {"ZweiDefinitionen",
       {Start, "G81 V1 ZI-5", "G82 V1 ZI-5 D1", "G79", "M30"},
       "error: " + K(71) + K(72) + " @2"},
      {"NieAufgerufen", {Start, "G81 V1 ZI-5", "G0 Z10", "M30"}, "error: " + K(71) + " @2"},
      {"UebrigesWortDerDefinition",
       {Start, "G81 ZI-10 V2 K5", "G79", "M30"},
       "error: K5" + K(17) + Aufruf + " @2"},
      {"PflichtwortOhneWert",
       {Start, "G83 ZI-20 V1 D", "G79", "M30"},
       "error: " + K(60) + "D" + K(62) + Aufruf + " @2"},
      {"PflichtwortFehlt",
       {Start, "G83 ZI-20 V1", "G79", "M30"},
       "error: " + K(60) + "D" + K(61) + Aufruf + " @2"},
      {"SicherheitsabstandFehlt",
       {Start, "G81 ZI-10", "G79", "M30"},
       "error: " + K(60) + "V" + K(61) + Aufruf + " @2"},
      {"TiefeFehlt", {Start, "G81 V1", "G79", "M30"}, "error: " + K(132) + Aufruf + " @2"},
      {"TiefeNachOben", {Start, "G81 V1 ZI5", "G79", "M30"}, "error: " + K(64) + Aufruf + " @2"},
      {"ZAUeberDerOberkante",
       {Start, "G81 V1 ZA3", "G79", "M30"},
       "error: " + K(64) + Aufruf + " @2"},
      {"ZustellungNull", {Start, "G83 V1 ZI-10 D0", "G79", "M30"}, "error: " + K(108) + Aufruf + " @2"},
      {"GewindeOhneM",
       {Start, "G84 V1 ZI-10 F1.5", "G79", "M30"},
       "error: \"M" + K(61) + Aufruf + " @2"},
      {"GewindeTiefeNull",
       {Start, "G84 V1 ZI0 F1.5 M3", "G79", "M30"},
       "error: " + K(112) + Aufruf + " @2"},
      {"GewindeSteigungFehlt",
       {Start, "G84 V1 ZI-10 M3", "G79", "M30"},
       "error: " + K(60) + "F" + K(61) + Aufruf + " @2"},
      {"UebrigesWortDesAufrufs",
       {Start, "G81 V1 ZI-5", "G79 X5 K7", "M30"},
       "error: K7" + K(17) + " @3"},
      // The defining block's words belong to every later call: the fault shows at the call.
      {"FehlerImZweitenAufruf",
       {Start, "P1=-5", "G81 V1 ZI=P1", "G79", "P1=5", "G79", "M30"},
       "error: " + K(64) + Aufruf + " @3"},
      {"KreisOhneWinkel",
       {Start, "G81 V1 ZI-5", "G77 R10 O4", "M30"},
       "error: " + K(109) + " @3"},
      {"KreisAnzahlGebrochen",
       {Start, "G81 V1 ZI-5", "G77 R10 AN0 AI30 O2.5", "M30"},
       "error: Anzahl \"O\" muss ganzzahlig sein! @3"},
      {"KreisSegmentwinkel",
       {Start, "G81 V1 ZI-5", "G77 R10 AN0 AP100 AI30", "M30"},
       "error: Fehler beim Segmentwinkel \"AI\". Anzahl der Elemente nicht ganzzahlig. @3"},
      {"KreisSegmentwinkelNull",
       {Start, "G81 V1 ZI-5", "G77 R10 AN0 AP100 AI0", "M30"},
       "error: Fehler beim Segmentwinkel \"AI\". Anzahl der Elemente nicht ganzzahlig. @3"},
      {"KreisWiderspruch",
       {Start, "G81 V1 ZI-5", "G77 R10 AN0 AP270 AI90 O3", "M30"},
       "error: " + K(110) + " @3"},
      // Only the simulation knows the tool and the compensation.
      {"WerkzeugImSyntaxtestUngeprueft", {Start, "G84 V1 ZI-10 F1.5 M3", "G79", "M30"}, "ok"},
      {"KeinGewindebohrer",
       {Start, "G84 V1 ZI-10 F1.5 M3", "G79", "M30"},
       "error: " + K(113) + Aufruf + " @2",
       true},
      {"KeineReibahle",
       {Start, "G85 V1 ZI-10 F50 M3", "G79", "M30"},
       "error: " + K(114) + Aufruf + " @2",
       true},
      {"KorrekturImSyntaxtest",
       {Start, "G81 V1 ZI-5", "G41 G1 X10 Y0", "G79", "G40 G1 X20", "M30"},
       "ok"},
      {"KorrekturBeimAufruf",
       {"T5", Start, "G81 V1 ZI-5", "G41 G1 X10 Y0", "G1 X20", "G79", "G40 G1 X30", "M30"},
       "error: " + K(83) + " @6",
       true},
      {"KorrekturGewaehltBeimAufruf",
       {"T5", Start, "G81 V1 ZI-5", "G41", "G79", "M30"},
       "error: " + K(83) + " @5",
       true},
      {"FanucWegbefehle",
       {Start, "G81 X5 Z-5 R1", "G80", "M30"},
       "error: " + K(161) + " @2",
       false,
       false},
      {"FanucRUnterDerTiefe",
       {Start, "G81 Z-5 R-8", "G80", "M30"},
       "error: " + K(162) + " @2",
       false,
       false},
      {"FanucMitUebrigemWort",
       {Start, "G81 Z-5 R1 K4", "G80", "M30"},
       "error: " + K(154) + "|K4" + K(17) + " @2",
       false,
       false},
      {"FanucKeinGewindebohrer",
       {Start, "G84 Z-5 R1", "G80", "M30"},
       "error: " + K(113) + " @2",
       true,
       false},
      {"G80BeiPAL", {Start, "G80", "M30"}, "error: G80" + K(143) + " @2"},
  };
  // Each case builds a fresh Lauf, and the case name is added to any failure so the failing entry
  // can be found in the list.
  for (const auto& f : faelle) EXPECT_EQ(Ergebnis(f), f.erwartet) << f.name;
}

}  // namespace
}  // namespace tessaro::test
