/*
 * Writes a Simulationsstatus as a single JSON object. Objekt is a small builder: each call appends
 * one "name": value pair to j_, with a comma before every pair but the first, and returns itself
 * so the calls chain. Fertig wraps the pairs in braces. Texts go through JsonText, ints through
 * to_string, booleans become true or false, and arrays of texts become JSON arrays. StatusJson
 * fixes the field order by the order of the chain.
 */
#include "Statusjson.h"

#include <array>

#include "cli/Ausgabe.h"

namespace tessaro {

namespace {

class Objekt {
 public:
  Objekt& Text(const char* name, const std::string& wert) { return Feld(name, JsonText(wert)); }
  Objekt& Zahl(const char* name, int wert) { return Feld(name, std::to_string(wert)); }
  Objekt& Wahr(const char* name, bool wert) { return Feld(name, wert ? "true" : "false"); }
  // N comes from the std::array type, so three texts give ["a", "b", "c"].
  template <std::size_t N>
  Objekt& Texte(const char* name, const std::array<std::string, N>& werte) {
    std::string l = "[";
    for (std::size_t i = 0; i < N; ++i) l += (i ? ", " : "") + JsonText(werte[i]);
    return Feld(name, l + "]");
  }
  std::string Fertig() const { return "{" + j_ + "}"; }

 private:
  Objekt& Feld(const char* name, const std::string& wert) {
    // The name is inserted without escaping; every name passed here is a constant in this file.
    j_ += (j_.empty() ? "\"" : ", \"") + std::string(name) + "\": " + wert;
    return *this;
  }
  std::string j_;
};

// Any value other than Fertig or Abbruch is reported as "laeuft".
const char* Endename(Simulationsende e) {
  return e == Simulationsende::Fertig    ? "fertig"
         : e == Simulationsende::Abbruch ? "abbruch"
                                         : "laeuft";
}

}  // namespace

std::string StatusJson(const Simulationsstatus& s) {
  // The fields appear in the text in the order of this chain; the collision point goes out as two
  // separate numbers.
  return Objekt()
      .Texte("Ziel", s.Ziel)
      .Wahr("ZielAktiv", s.ZielAktiv)
      .Text("Bewegung", s.Bewegung)
      .Text("NullpunktName", s.NullpunktName)
      .Texte("NullpunktVersatz", s.NullpunktVersatz)
      .Texte("Werkzeugwinkel", s.Werkzeugwinkel)
      .Texte("Raumwinkel", s.Raumwinkel)
      .Text("KinematikHinweis", s.KinematikHinweis)
      .Text("Kinematik", s.Kinematik)
      .Text("Zyklus", s.Zyklus)
      .Text("Werkzeug", s.Werkzeug)
      .Text("d", s.d)
      .Text("n", s.n)
      .Text("vc", s.vc)
      .Text("vf", s.vf)
      .Text("f", s.f)
      .Text("fz", s.fz)
      .Wahr("G97", s.G97)
      .Wahr("G94", s.G94)
      .Text("ZeitMin", s.ZeitMin)
      .Text("ZeitS", s.ZeitS)
      .Text("Zeile", s.Zeile)
      .Zahl("ZeileProgramm", s.ZeileProgramm)
      .Zahl("ZeileNummer", s.ZeileNummer)
      .Wahr("Inkremental", s.Inkremental)
      .Zahl("Spindel", s.Spindel)
      .Wahr("Kuehlung", s.Kuehlung)
      .Wahr("Werkzeugwechsel", s.Werkzeugwechsel)
      .Zahl("Korrektur", s.Korrektur)
      .Wahr("Pausiert", s.Pausiert)
      .Wahr("Einzelsatz", s.Einzelsatz)
      .Wahr("M0Stop", s.M0Stop)
      .Text("Ende", Endename(s.Ende))
      .Wahr("Kollidiert", s.Kollidiert)
      .Zahl("KollisionsX", s.KollisionsPunkt[0])
      .Zahl("KollisionsY", s.KollisionsPunkt[1])
      .Fertig();
}

}  // namespace tessaro
