/*
 * Turns a size choice or a client-area size into layout numbers, and maps sizes to captions and
 * command-line names. LayoutFuer gives fixed client areas for the first three sizes and derives
 * XXL from the screen, and each result is built by LayoutAusMass, which chooses the compact or
 * normal column and bar by height alone. Both name tables are indexed by the enum's order Winzig,
 * Mittel, Gross, XXL.
 */
#include "Fenstergroessen.h"

#include <algorithm>
#include <array>

namespace tessaro {

namespace {
// Status column and bottom bar; windows lower than the threshold use the
// compact arrangement with a narrower column and a flatter bar.
constexpr int RechteSpalte = 190, UntereLeiste = 80;
constexpr int RechteSpalteKompakt = 160, UntereLeisteKompakt = 56;
constexpr int KompaktUnter = 600;
}  // namespace

Fensterlayout LayoutAusMass(int breite, int hoehe) {
  Fensterlayout l;
  l.breite = breite;
  l.hoehe = hoehe;
  // Example: Winzig at 500 high is compact (column 160, bar 56), while Mittel at 670 is not, so
  // its drawing width is 780 - 190 - 5 = 585.
  l.kompakt = hoehe < KompaktUnter;
  l.rechtsBreite = l.kompakt ? RechteSpalteKompakt : RechteSpalte;
  l.untenHoehe = l.kompakt ? UntereLeisteKompakt : UntereLeiste;
  return l;
}

Fensterlayout LayoutFuer(Fenstergroesse groesse, int bildschirmBreite, int bildschirmHoehe) {
  switch (groesse) {
    case Fenstergroesse::Winzig:
      return LayoutAusMass(500, 500);
    case Fenstergroesse::Mittel:
      return LayoutAusMass(780, 670);
    case Fenstergroesse::Gross:
      return LayoutAusMass(1030, 785);
    case Fenstergroesse::XXL:
      break;
  }
  // The screen is capped at 1900 x 1070 and 30 is taken from each side, so the headless 1920 x
  // 1080 gives 1870 x 1040, which is not compact.
  return LayoutAusMass(std::min(bildschirmBreite, 1900) - 30, std::min(bildschirmHoehe, 1070) - 30);
}

Fensterlayout StandardLayout() { return LayoutAusMass(1030, 768); }

const std::string& GroessenText(Fenstergroesse groesse) {
  static const std::array<std::string, 4> texte = {"winzig, aber schnell", "mittel", "groß",
                                                   "XXL, aber langsam"};
  return texte[static_cast<int>(groesse)];
}

namespace {
constexpr std::array<const char*, 4> Groessennamen = {"tiny", "medium", "large", "xxl"};
}  // namespace

// Only exact, lower-case names match; on false the passed size is left unchanged.
bool GroesseAusName(const std::string& name, Fenstergroesse& groesse) {
  for (int i = 0; i < 4; ++i)
    if (name == Groessennamen[i]) {
      groesse = static_cast<Fenstergroesse>(i);
      return true;
    }
  return false;
}

const char* GroessenName(Fenstergroesse groesse) {
  return Groessennamen[static_cast<int>(groesse)];
}

}  // namespace tessaro
