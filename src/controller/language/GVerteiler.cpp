// The G dispatch of the interpreter: every G number to the code that owns it.

#include <cmath>

#include "FehlerKatalog.h"
#include "Interpreter.h"
#include "controller/Steuerung.h"
#include "controller/geometry/Kinematik.h"

namespace tessaro {

// Acts on the G number in AktG that Wortschleife has just taken from the block; each case consumes
// the words it needs from SatzText, and any change to AktG here is what the caller's motion and
// modal checks see afterwards.
void Interpreter::GVerteilen() {
  Meldungen& m = st_.meldungen;
  Scanner& sc = st_.scanner;
  Bahn& b = st_.bahn;
  // Emits a G element with the given number, which may differ from the block's own, as when G43 is
  // emitted as G60.
  auto emitG = [&](int n) {
    b.AktElement.Art = 'G';
    b.AktElement.Nummer = n;
    b.ElementAusgeben();
  };
  const int g = AktG;
  switch (g) {
    // For the motion codes a pending swivel is finished along this move instead of the normal
    // target handling, and a block error from the swivel check stops the move before any target or
    // contour words are read.
    case 0: case 1: case 2: case 3: {
      Zyklen& zyklen = st_.zyklen;
      // The repetition of a HAAS/Fanuc cycle reads the block's own offsets.
      const std::string vorher = zyklen.FanucAktiv() ? SatzText : std::string();
      Achsschwenken& achsen = st_.achsschwenken;
      if (achsen.SchwenkAnstehend) {
        // The change a previous block read is carried out along this motion.
        achsen.SchwenkArt = -2;
        achsen.AchsSchwenken();
        return;
      }
      achsen.AchsSchwenkPruefen();
      if (m.SatzFehlerGesetzt()) return;
      // Angles in the block itself: the step sequence resolves the target, once.
      if (achsen.SchwenkAnstehend)
        achsen.AchsSchwenken();
      else
        b.Zielbehandlung();
      if (m.SatzFehlerGesetzt()) return;
      // Contour words are taken only after the target handling ran without a block error.
      st_.kontur.KonturWorte();
      // The Fanuc repetition gets the block text as it was before this case consumed any words.
      if (zyklen.FanucAktiv()) zyklen.FanucNachBewegung(vorher);
      return;
    }
    case 4: case 9: case 24: case 25: case 26: case 27:
    case 40: case 41: case 42: case 45: case 46: case 47: case 48:
    case 64: case 68: case 69: case 70: case 71:
    case 90: case 91: case 93: case 94: case 95: case 96: case 97: case 98: case 99:
      b.Zielbehandlung();
      return;
    // G10 to G13 get the target and contour steps of the motion codes but none of the swivel
    // steps.
    case 10: case 11: case 12: case 13:
      b.Zielbehandlung();
      if (!m.SatzFehlerGesetzt()) st_.kontur.KonturWorte();
      return;
    case 15: case 17:
      // Outside strict PAL a plane block sets up no swivel.
      if (!st_.schwenken.EbeneWaehlen(g))
        Zeilenmarke();
      else if (!m.SatzFehlerGesetzt())
        b.ElementAusgeben();
      return;
    case 16:
      st_.schwenken.SchwenkenRelativ();
      if (!m.SatzFehlerGesetzt()) b.ElementAusgeben();
      return;
    // Outside strict PAL, G20 and G21 are accepted and ignored.
    case 20: case 21:
      if (Streng()) NichtPAL("G", g);
      return;
    case 22: st_.ablauf.G22(SatzText); return;
    case 23: st_.ablauf.G23(SatzText); return;
    case 29: st_.ablauf.G29(SatzText); return;
    // Outside strict PAL, G28 becomes a rapid move to the setup's change point: axes 1 to 3 take
    // Wechselpunkt entries 0 to 2, the element is emitted as G0, and the rest of the block is
    // cleared so none of it is read.
    case 28:
      if (Streng()) {
        b.Zielbehandlung();
        return;
      }
      for (int i = 0; i < 3; ++i) {
        b.Zielwerte[i + 1] = Zellwert(st_.einrichtung.Wechselpunkt[i]);
        b.AktElement.Koord[i + 1] = b.Zielwerte[i + 1];
      }
      emitG(0);
      SatzText.clear();
      return;
    // Outside strict PAL these codes end as a G60 element: H is consumed and dropped, Z gives the
    // magnitude, G44 makes it negative and G49 sets it to zero; G44 Z-12 stores -12, while G43
    // Z-12 stores 12.
    case 43: case 44: case 49:
      if (Streng()) {
        NichtPAL("G", g);
        return;
      }
      if (sc.HatAdresse("H", SatzText)) sc.WertNehmen("H", SatzText);
      if (sc.HatAdresse("Z", SatzText))
        b.LaengenKorrektur = std::fabs(sc.ZahlWert(sc.WertNehmen("Z", SatzText)));
      if (g == 44) b.LaengenKorrektur = -b.LaengenKorrektur;
      if (g == 49) b.LaengenKorrektur = 0.0;
      // With AktG at 60 the caller sees neither a motion nor a G40 to G42 code.
      AktG = 60;
      emitG(60);
      return;
    case 50:
      b.Zielbehandlung();
      st_.nullpunkte.Aktualisieren();
      return;
    case 51: case 52:
      m.MeldeFehler("G" + std::to_string(g) + Katalog(15));
      return;
    case 53:
      // With WAB kinematics outside strict PAL, G53 with a Z word is replaced by a rapid move to
      // Z100; AktG becomes 0, so the caller also counts the block as a motion.
      if (!Streng() && st_.einrichtung.kinematik.KinematikIndex == KinematikWAB &&
          sc.HatAdresse("Z", SatzText)) {
        SatzText = "Z100";
        AktG = 0;
        b.Zielbehandlung();
        return;
      }
      // Otherwise, G53 clears both mirror flags before the zero points are refreshed.
      b.SpiegelX = b.SpiegelY = false;
      st_.nullpunkte.Aktualisieren();
      emitG(53);
      return;
    case 54: case 55: case 56: case 57:
      b.Zielbehandlung();
      st_.nullpunkte.Waehlen();
      return;
    case 58:
      st_.nullpunkte.G58();
      st_.nullpunkte.Aktualisieren();
      emitG(58);
      // Words that G58 left unread are reported by name, unless an error is already set.
      if (!SatzText.empty() && !m.SatzFehlerGesetzt())
        m.MeldeFehler(SatzText + ":   <-" + Katalog(16));
      return;
    // Outside strict PAL, G92 is handled as G59, with AktG changed to 59 before falling through.
    case 92:
      if (Streng()) {
        NichtPAL("G", g);
        return;
      }
      AktG = 59;
      [[fallthrough]];
    case 59:
      st_.nullpunkte.G59();
      st_.nullpunkte.Aktualisieren();
      emitG(59);
      return;
    case 60:
      // An empty G60 block is an error; the element is emitted in either case.
      if (SatzText.empty()) m.MeldeFehler(Katalog(93));
      if (sc.HatAdresse("R", SatzText)) b.G60Radius = sc.ZahlWert(sc.WertNehmen("R", SatzText));
      if (sc.HatAdresse("D", SatzText))
        b.LaengenKorrektur = sc.ZahlWert(sc.WertNehmen("D", SatzText));
      emitG(60);
      return;
    // G61 continues as a linear move: AktG is set to 1 before the contour check, so after a
    // successful check the caller counts the block as a motion.
    case 61:
      AktG = 1;
      if (st_.kontur.G61()) {
        b.Zielbehandlung();
        if (!m.SatzFehlerGesetzt()) st_.kontur.KonturWorte();
      }
      return;
    // G62 and G63 become 2 and 3, whatever TangentialBogen returns.
    case 62: case 63:
      AktG = g - 60;
      if (st_.kontur.TangentialBogen() && !m.SatzFehlerGesetzt()) st_.kontur.KonturWorte();
      return;
    case 65:
      if (Streng()) {
        NichtPAL("G", g);
        return;
      }
      Zeilenmarke();
      st_.ablauf.LokalerAufruf(SatzText);
      return;
    // Only the first X and the first Y are removed, each setting its mirror flag; G66 X mirrors X
    // and clears SpiegelY.
    case 66: {
      emitG(66);
      const std::size_t x = SatzText.find('X');
      b.SpiegelX = x != std::string::npos;
      if (b.SpiegelX) SatzText.erase(x, 1);
      const std::size_t y = SatzText.find('Y');
      b.SpiegelY = y != std::string::npos;
      if (b.SpiegelY) SatzText.erase(y, 1);
      return;
    }
    case 67:
      emitG(67);
      // Q is rounded after taking its magnitude: Q-2.6 selects plane 3, and any Q of 3.5 or more
      // rounds to 4 or above, which is an error.
      b.Massstab = sc.ZahlWert(sc.WertNehmen("SK", SatzText));
      b.MassstabAktiv = b.Massstab != 1.0;
      if (sc.HatAdresse("Q", SatzText)) {
        const double q = std::nearbyint(std::fabs(sc.ZahlWert(sc.WertNehmen("Q", SatzText))));
        if (q >= 4)
          m.MeldeFehler(Katalog(74));
        else
          b.MassstabEbene = static_cast<int>(q);
      }
      return;
    case 72: case 73: case 74: case 75: case 81: case 82: case 83: case 84: case 85:
      st_.zyklen.Definition();
      return;
    case 76: case 77: case 78: case 79:
      Zeilenmarke();
      st_.zyklen.Aufruf();
      return;
    case 80:
      if (Streng()) {
        NichtPAL("G", g);
        return;
      }
      st_.zyklen.FanucAus();
      Zeilenmarke();
      return;
    case 170:
      st_.achsschwenken.AchsSchwenkNachtrag();
      Zeilenmarke();
      return;
    // Codes 30 to 39 and 86 to 89 are rejected in every dialect, other unknown codes only in
    // strict PAL. A number beyond 998 in magnitude, such as the 999 that a coordinate word yields
    // before any G0 to G3, is reported with the block text.
    default:
      if ((g >= 30 && g <= 39) || (g >= 86 && g <= 89)) {
        m.MeldeFehler("G" + std::to_string(g) + Katalog(69));
        return;
      }
      if (!Streng()) return;
      if (std::abs(g) > 998)
        m.MeldeFehler(SatzText + Katalog(17));
      else
        m.MeldeFehler("G" + std::to_string(g) + Katalog(97));
  }
}

}  // namespace tessaro
