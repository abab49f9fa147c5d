/*
 * Collects error texts for the current block and for the running simulation, plus a single
 * warning, and shows them to the user. Each channel keeps the location of its first message and at
 * most two distinct texts joined by a carriage return. A text noted ahead with Vormerken goes
 * before the next block error only if it was noted at that same location. UebernimmSatzFehler
 * copies a block error into the run channel; the Zeige functions play a sound, show the report and
 * then reset every channel. While a Stumm guard is alive, no message is recorded.
 */
#include "Meldungen.h"

#include <vector>

#include "FehlerKatalog.h"
#include "controller/Steuerung.h"

namespace tessaro {

namespace {
// Texts longer than 115 characters are cut to exactly 115.
constexpr std::size_t MaxLaenge = 115;
constexpr std::size_t Kuerzungsstelle = 65;  // the 66th character

// Byte offsets of the characters of a UTF-8 text, so shortening never splits one.
std::vector<std::size_t> Zeichenanfaenge(const std::string& t) {
  std::vector<std::size_t> a;
  for (std::size_t i = 0; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) a.push_back(i);
  return a;
}

// Overlong texts lose their middle, keeping head and tail readable.
void Kuerzen(std::string& t) {
  // For 130 characters, the 15 characters at positions 65 to 79 are removed, leaving 115.
  const auto a = Zeichenanfaenge(t);
  if (a.size() <= MaxLaenge) return;
  const std::size_t von = a[Kuerzungsstelle];
  const std::size_t bis = a[Kuerzungsstelle + (a.size() - MaxLaenge)];
  t.erase(von, bis - von);
}
}  // namespace

// The first text loses one leading control character and is shortened. A second text is appended
// after a carriage return unless it equals the first, and is not shortened; the count reaches 2 in
// either case, so any later text is ignored.
void Meldungen::Speichern(Meldekanal& k, std::string_view text) {
  if (k.anzahl == 0) {
    std::string t(text);
    if (!t.empty() && static_cast<unsigned char>(t[0]) < 32) t.erase(0, 1);
    Kuerzen(t);
    k.text = std::move(t);
    k.anzahl = 1;
  } else if (k.anzahl == 1) {
    if (k.text != text) {
      k.text += '\r';
      k.text += text;
    }
    k.anzahl = 2;
  }
}

void Meldungen::MeldeFehler(std::string_view text) {
  MeldeFehlerAn(st_.speicher.AktProgramm(), st_.speicher.AktZeile(), text);
}

// The location is that of the first message; a third one is dropped.
void Meldungen::Melden(Meldekanal& k, int programm, int zeile, std::string_view text) {
  if (stumm_) return;
  k.gesetzt = true;
  if (k.anzahl == 0) {
    k.programm = programm;
    k.zeile = zeile;
  }
  if (k.anzahl < 2) Speichern(k, text);
}

void Meldungen::MeldeFehlerAn(int programm, int zeile, std::string_view text) {
  // The noted text goes first only if the block channel is still empty and the location matches;
  // it is cleared in every case, so it never applies to a later error.
  if (vorgemerkt_.gesetzt && satz_.anzahl == 0 && vorgemerkt_.programm == programm &&
      vorgemerkt_.zeile == zeile)
    Melden(satz_, programm, zeile, vorgemerkt_.text);
  vorgemerkt_ = {};
  Melden(satz_, programm, zeile, text);
}

void Meldungen::Vormerken(std::string_view text) {
  if (stumm_) return;
  vorgemerkt_ = {true, std::string(text), 1, st_.speicher.AktProgramm(), st_.speicher.AktZeile()};
}

void Meldungen::MeldeLaufFehler(std::string_view text) {
  Melden(lauf_, laufProgramm_, laufZeile_, text);
}

void Meldungen::SetzeLaufOrt(int programm, int zeile) {
  laufProgramm_ = programm;
  laufZeile_ = zeile;
}

void Meldungen::MeldeHinweis(int programm, int zeile, std::string_view text) {
  // Only the first warning is kept, and none once a run error is set; its location is stored in
  // the run channel without marking it, so a later run error overwrites it.
  if (stumm_ || hinweis_ || lauf_.gesetzt) return;
  hinweis_ = true;
  lauf_.programm = programm;
  lauf_.zeile = zeile;
  hinweisText_ = text;
}

void Meldungen::MeldeHinweisHier(std::string_view text) {
  MeldeHinweis(st_.speicher.AktProgramm(), st_.speicher.AktZeile(), text);
}

void Meldungen::UebernimmSatzFehler() {
  // An existing run error takes precedence over the block error; UI events are processed in every
  // case.
  if (!lauf_.gesetzt) {
    lauf_.gesetzt = true;
    if (lauf_.anzahl == 0) {
      lauf_.programm = satz_.programm;
      lauf_.zeile = satz_.zeile;
    }
    lauf_.text = satz_.text;
  }
  st_.ui.EreignisseVerarbeiten();
}

void Meldungen::FehlerZuruecksetzen() {
  satz_ = {};
  lauf_ = {};
  vorgemerkt_ = {};
  hinweis_ = false;
  hinweisText_.clear();
}

Bericht Meldungen::BerichtFuer(const std::string& text, int programm, int zeile) const {
  Bericht b;
  b.titel = "Fehlermeldung:";
  b.meldung = text;
  b.programm = programm;
  b.zeile = zeile;
  // The line text is looked up only for a valid program and line; otherwise it stays empty.
  if (programm >= 0 && programm < st_.ui.ProgrammAnzahl() && zeile >= 0 &&
      zeile < st_.ui.ZeilenAnzahl(programm))
    b.zeilentext = st_.ui.Zeile(programm, zeile);
  b.dialogtext = text + "\r\n\r\n----------------- in Befehlszeile: -----------------\r\n" +
                 b.zeilentext;
  return b;
}

Bericht Meldungen::SatzBericht() const {
  return BerichtFuer(satz_.text, satz_.programm, satz_.zeile);
}

Bericht Meldungen::LaufBericht() const {
  return BerichtFuer(lauf_.text, lauf_.programm, lauf_.zeile);
}

Bericht Meldungen::HinweisBericht() const {
  Bericht b = BerichtFuer(hinweisText_, lauf_.programm, lauf_.zeile);
  b.titel = "Hinweis  bzw.       W A R N U N G  ";
  b.dialogtext = hinweisText_;
  return b;
}

void Meldungen::FehlerZeigen(const std::string& klang, const Bericht& b) {
  st_.ui.Klang(klang);
  st_.ui.Fehlerdialog(b);
  // The report was built before the reset, so clearing the channels does not change what is shown.
  FehlerZuruecksetzen();
  st_.ui.SimulationsfensterVerbergen();
  st_.ui.EreignisseVerarbeiten();
  st_.ui.FehlerZeileZeigen(b.programm, b.zeile + 1);
}

void Meldungen::ZeigeSatzFehler() {
  if (satz_.gesetzt) FehlerZeigen("Sounds\\Oh_oh1.wav", SatzBericht());
}

void Meldungen::ZeigeLaufFehler() {
  // A run error whose text is catalogue entry 7 is discarded without being shown.
  if (lauf_.gesetzt && lauf_.text == Katalog(7)) {
    FehlerZuruecksetzen();
    return;
  }
  if (lauf_.gesetzt) {
    // A run error takes precedence over the warning, and a collision picks a different sound; the
    // collision flag is cleared on every call.
    FehlerZeigen(kollidiert_ ? "Sounds\\Crash1.wav" : "Sounds\\Oh_oh1.wav", LaufBericht());
  } else if (hinweis_) {
    st_.ui.Klang("Sounds\\oink1.wav");
    const Bericht b = HinweisBericht();
    st_.ui.Warnpanel(b);
    FehlerZuruecksetzen();
    st_.ui.SimulationsfensterVerbergen();
    st_.ui.FehlerZeileZeigen(b.programm, b.zeile + 1);
  }
  kollidiert_ = false;
}

}  // namespace tessaro
