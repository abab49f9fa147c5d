#include "Einrichtblock.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "controller/einrichtung/Eingabefelder.h"
#include "controller/einrichtung/Rohteilformen.h"
#include "controller/einrichtung/Werkzeugkatalog.h"

namespace tessaro {

namespace {

const char* const FormNamen[4] = {"Quader", "Hohlzylinder hoch", "Hohlzylinder quer",
                                  "Hohlzylinder in Y"};
const char* const KonturMarke = "*#~";

// Written after the tool table: collision fineness, window size, and whether
// the workpiece dialog opens before every simulation. Older readers take the
// three lines for less than half a tool row and drop them.
const char* const ZusatzMarke = "*#+~";
constexpr std::size_t ZusatzZeilen = 4;

std::optional<long> Ganzzahl(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* ende = nullptr;
  long v = std::strtol(s.c_str(), &ende, 10);
  if (*ende != '\0') return std::nullopt;
  return v;
}

// Reads the older tool layout of 8 values per tool into the current 13 columns.
std::vector<Werkzeugzeile> AlteWerkzeuge(const std::vector<std::string>& b, std::size_t i,
                                         std::size_t ende) {
  std::vector<Werkzeugzeile> t;
  Werkzeugzeile kopf{};
  kopf[0] = "Nr.";
  kopf[4] = "     Bezeichnung";
  kopf[5] = " >  d   <";
  kopf[6] = "Lng";
  kopf[7] = " VR";
  kopf[8] = " VL";
  kopf[9] = "Zähne";
  kopf[11] = " L1";
  kopf[12] = " d2";
  t.push_back(kopf);
  i += 8;
  while (i < ende) {
    Werkzeugzeile z{};
    z[0] = b[i];
    z[1] = i + 1 < ende ? b[i + 1] : "";
    if (z[1].empty()) {  // an unused row keeps only its number
      t.push_back(z);
      i += 8;
      continue;
    }
    auto wert = [&](std::size_t k) { return i + k < ende ? b[i + k] : std::string(); };
    z[4] = wert(2);
    z[5] = wert(3);
    z[6] = wert(4);
    z[7] = wert(5);
    z[8] = wert(6);
    z[9] = wert(7);
    if (const Werkzeugtyp* w = WerkzeugtypNr(static_cast<int>(Ganzzahl(z[1]).value_or(0)))) {
      z[SpL1Faktor] = Zahltext(w->l1Faktor);
      z[SpD2Faktor] = Zahltext(w->d2Faktor);
      WerkzeugMasseAbleiten(z);
    }
    t.push_back(z);
    i += 8;
  }
  return t;
}

}  // namespace

std::vector<std::string> EinrichtblockSchreiben(const Einrichtung& e) {
  std::vector<std::string> b;
  const Rohteil& r = e.rohteil;
  b.push_back(r.Mass1);
  b.push_back(r.Mass2);
  b.push_back(r.Mass3);
  for (const auto& w : e.Wechselpunkt) b.push_back(w);
  for (const auto& z : e.NullpunktZellen) b.push_back(z);
  if (r.RohForm >= 0 && r.RohForm <= 3) b.push_back(FormNamen[r.RohForm]);
  const DialektEinstellungen& d = e.dialekt;
  b.push_back(d.KommentarZeichen);
  b.push_back(d.ParameterZeichen);
  b.push_back(d.KlammerAuf);
  b.push_back(d.KlammerZu);
  const Maschinenkinematik& k = e.kinematik;
  b.push_back(std::to_string(k.KinematikIndex));
  b.push_back(k.AInvers ? "A_links" : "A_rechts");
  b.push_back(k.BInvers ? "B_links" : "B_rechts");
  b.push_back(k.BCVertauscht ? "BC_links" : "BC_rechts");
  b.push_back(d.StrengPAL ? "streng nach PAL" : "kein PAL");
  b.push_back(e.KollisionAn ? "L_ein" : "L_aus");
  b.push_back(KonturMarke);
  b.push_back(std::to_string(r.Aussenkontur.size()));
  for (const auto& zeile : r.Aussenkontur)
    for (const auto& zelle : zeile) b.push_back(zelle);
  b.push_back(r.MitAussenkontur ? "Aussen_ja" : "Aussen_Nein");
  for (const auto& zeile : e.Werkzeugtabelle)
    for (const auto& zelle : zeile) b.push_back(zelle);
  // Only a setup that uses them gets the extra lines, so a file whose setup
  // never did is saved byte for byte as it was read.
  const Einrichtung standard;
  if (e.Kollisionsfeinheit != standard.Kollisionsfeinheit || e.SimFenster != standard.SimFenster ||
      e.WkzDlgVorSimulation != standard.WkzDlgVorSimulation) {
    b.push_back(ZusatzMarke);
    b.push_back(std::to_string(e.Kollisionsfeinheit));
    b.push_back(std::to_string(static_cast<int>(e.SimFenster)));
    b.push_back(e.WkzDlgVorSimulation ? "WkzDlg_ein" : "WkzDlg_aus");
  }
  return b;
}

bool EinrichtblockLesen(const std::vector<std::string>& b, Einrichtung& e) {
  // Work on a copy so a broken block leaves the setup in force untouched.
  Einrichtung n = e;
  if (b.size() < 47) return false;
  n.rohteil.Mass1 = b[0];
  n.rohteil.Mass2 = b[1];
  n.rohteil.Mass3 = b[2];
  for (int i = 0; i < 3; ++i) n.Wechselpunkt[i] = b[3 + i];
  for (int i = 0; i < NullpunktZellenAnzahl; ++i) n.NullpunktZellen[i] = b[6 + i];

  std::size_t i = 46;
  n.rohteil.RohForm = 0;
  for (int f = 1; f <= 3; ++f)
    if (b[46] == FormNamen[f]) n.rohteil.RohForm = f;
  if (!(n.rohteil.RohForm == 0 && b[46] == "Nr.")) {
    // The option lines up to 52 are read unconditionally, so each must exist.
    if (b.size() < 53) return false;
    n.dialekt.KommentarZeichen = b[47];
    n.dialekt.ParameterZeichen = b[48];
    n.dialekt.KlammerAuf = b[49];
    n.dialekt.KlammerZu = b[50];
    auto kin = Ganzzahl(b[51]);
    if (!kin || *kin < 0 || *kin > 20) return false;
    n.kinematik.KinematikIndex = static_cast<int>(*kin);
    i = 52;
    if (b[52] != "Nr.") {
      if (b.size() < 56) return false;
      n.kinematik.AInvers = b[52] == "A_links";
      n.kinematik.BInvers = b[53] == "B_links";
      n.kinematik.BCVertauscht = b[54] == "BC_links";
      i = 55;
      if (b[55] != "Nr.") {
        if (b.size() < 57) return false;
        n.dialekt.StrengPAL = b[55] == "streng nach PAL";
        n.KollisionAn = b[56] == "L_ein";
        i = 57;
      }
    }
  }
  if (i < b.size() && b[i] == KonturMarke) {
    if (i + 1 >= b.size()) return false;
    auto zeilen = Ganzzahl(b[i + 1]);
    // The count is checked against the lines there are before anything is sized by it.
    if (!zeilen || *zeilen < 0 || static_cast<std::size_t>(*zeilen) > b.size() ||
        i + 2 + 3 * static_cast<std::size_t>(*zeilen) >= b.size())
      return false;
    n.rohteil.Aussenkontur.assign(static_cast<std::size_t>(*zeilen), {});
    i += 2;
    for (auto& zeile : n.rohteil.Aussenkontur)
      for (auto& zelle : zeile) zelle = b[i++];
    n.rohteil.MitAussenkontur = b[i++] == "Aussen_ja";
  }
  std::size_t ende = b.size();
  if (ende >= i + ZusatzZeilen && b[ende - ZusatzZeilen] == ZusatzMarke &&
      (ende - ZusatzZeilen - i) % WerkzeugSpalten == 0) {
    ende -= ZusatzZeilen;
    auto feinheit = Ganzzahl(b[ende + 1]);
    auto fenster = Ganzzahl(b[ende + 2]);
    if (!feinheit || *feinheit < 1 || *feinheit > 30 || !fenster || *fenster < 0 || *fenster > 3)
      return false;
    n.Kollisionsfeinheit = static_cast<int>(*feinheit);
    n.SimFenster = static_cast<Fenstergroesse>(*fenster);
    n.WkzDlgVorSimulation = b[ende + 3] == "WkzDlg_ein";
  }
  if (i + 2 < ende && b[i + 2] == "     Bezeichnung") {
    n.Werkzeugtabelle = AlteWerkzeuge(b, i, ende);
  } else {
    const std::size_t zeilen = static_cast<std::size_t>(std::nearbyint((ende - i) / 13.0));
    n.Werkzeugtabelle.assign(zeilen, {});
    for (auto& zeile : n.Werkzeugtabelle)
      for (auto& zelle : zeile) zelle = i < ende ? b[i++] : std::string();
  }
  // Not stored: the contour spans the blank's length as the block gives it.
  n.rohteil.KonturHoehe = KonturGrenzen(n.rohteil).hoehe;
  e = std::move(n);
  return true;
}

bool EinrichtblockUebernehmen(std::vector<std::string>& block, Einrichtung& e) {
  if (EinrichtblockLesen(block, e)) return true;
  block = EinrichtblockSchreiben(e);
  return false;
}

}  // namespace tessaro
