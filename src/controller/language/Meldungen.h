#pragma once
// The three reporting channels: block errors, run errors and the warning.

#include <string>
#include <string_view>

namespace tessaro {

class Steuerung;
struct Bericht;

struct Meldekanal {
  bool gesetzt = false;
  std::string text;
  int anzahl = 0;
  int programm = 0;
  int zeile = 0;
};

class Meldungen {
 public:
  explicit Meldungen(Steuerung& st) : st_(st) {}

  void MeldeFehler(std::string_view text);  // at the current block
  void MeldeFehlerAn(int programm, int zeile, std::string_view text);
  void MeldeLaufFehler(std::string_view text);  // at the element being simulated
  void MeldeHinweis(int programm, int zeile, std::string_view text);
  void MeldeHinweisHier(std::string_view text);  // warning at the current block
  // A text that goes ahead of the next block error of the current block.
  void Vormerken(std::string_view text);
  void UebernimmSatzFehler();
  void FehlerZuruecksetzen();

  void ZeigeSatzFehler();
  void ZeigeLaufFehler();

  bool SatzFehlerGesetzt() const { return satz_.gesetzt; }
  bool LaufFehlerGesetzt() const { return lauf_.gesetzt; }
  bool HinweisGesetzt() const { return hinweis_; }
  const Meldekanal& SatzFehler() const { return satz_; }
  const Meldekanal& LaufFehler() const { return lauf_; }
  const std::string& HinweisText() const { return hinweisText_; }

  // Location of the block the simulation is executing (run errors go there).
  void SetzeLaufOrt(int programm, int zeile);
  void SetzeKollidiert() { kollidiert_ = true; }

  // The report of a channel as the dialog shows it.
  Bericht SatzBericht() const;
  Bericht LaufBericht() const;
  Bericht HinweisBericht() const;

  // While muted (searches over other lines), reports are dropped.
  class Stumm {
   public:
    explicit Stumm(Meldungen& m) : m_(m), vorher_(m.stumm_) { m.stumm_ = true; }
    ~Stumm() { m_.stumm_ = vorher_; }
    Stumm(const Stumm&) = delete;
    Stumm& operator=(const Stumm&) = delete;

   private:
    Meldungen& m_;
    bool vorher_;
  };

 private:
  static void Speichern(Meldekanal& k, std::string_view text);
  void Melden(Meldekanal& k, int programm, int zeile, std::string_view text);
  void FehlerZeigen(const std::string& klang, const Bericht& b);
  Bericht BerichtFuer(const std::string& text, int programm, int zeile) const;

  Steuerung& st_;
  Meldekanal satz_;
  Meldekanal lauf_;
  bool hinweis_ = false;
  std::string hinweisText_;
  Meldekanal vorgemerkt_;
  int laufProgramm_ = 0, laufZeile_ = 0;
  bool kollidiert_ = false;
  bool stumm_ = false;
};

}  // namespace tessaro
