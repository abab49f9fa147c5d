// Arc centres from I/J, R or the opening angle AO; full circles as two halves.

#include <cmath>

#include "Bahn.h"
#include "Winkel.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
constexpr double Halbkreis = 1.5707;  // half opening angle taken for a half circle
// Slack on R arcs: a radius up to this much below half the chord still passes, and one this close
// to half the chord makes a half circle.
constexpr double Toleranz = 0.015;
}  // namespace

void Bahn::Bogen() {
  Scanner& sc = st_.scanner;
  Meldungen& m = st_.meldungen;
  std::string& satz = st_.interpreter.SatzText;
  const auto& s = alteWegKoor.Akt;
  const double ex = Zielwerte[1], ey = Zielwerte[2];
  bool uhrzeiger = st_.interpreter.AktG == 2;
  auto lies = [&](std::string_view name, double& wert) { return sc.ZahlLesen(name, satz, wert); };
  auto oLesen = [&] {
    // O2 reverses the direction, but it is read only for a positive R or AO, since a negative sign
    // has already reversed it.
    if (sc.HatAdresse("O", satz) && sc.WertNehmen("O", satz) == "2") uhrzeiger = !uhrzeiger;
  };
  int maske = 0;
  if (std::fabs(ex - s[1]) >= 1e-9 || std::fabs(ey - s[2]) >= 1e-9) maske |= 1;
  double cx = 0.0, cy = 0.0, v = 0.0;
  if (lies("I", v)) {
    cx = v + s[1];
    maske |= 2;
  } else if (lies("IA", v)) {
    cx = v;
    maske |= 2;
  }
  if (lies("J", v)) {
    cy = v + s[2];
    maske |= 4;
  } else if (lies("JA", v)) {
    cy = v;
    maske |= 4;
  }
  double r = 0.0;
  if (lies("R", r)) {
    maske |= 8;
    if (r < 0) {
      r = -r;
      uhrzeiger = !uhrzeiger;
    } else {
      oLesen();
    }
  }
  double halb = 0.0;
  if (lies("AO", v)) {
    maske |= 16;
    // halb is half the opening angle in radians, so AO 90 gives π/4. A negative AO reverses the
    // direction.
    halb = v * Pi / 360.0;
    if (halb < 0) {
      halb = -halb;
      uhrzeiger = !uhrzeiger;
    } else {
      oLesen();
    }
  }
  if (m.SatzFehlerGesetzt()) return;
  const double c = std::hypot(ex - s[1], ey - s[2]);
  // A centre coordinate from the radius and the other coordinate; false on error 26.
  auto ergaenze = [&](double bekannt, double start, double& gesucht, double startGesucht) {
    // The unknown coordinate is taken on the positive side. Example: start (0,0), r 5, cx 3 gives
    // cy 4. If the known offset exceeds r, error 26 is reported.
    const double d = bekannt - start;
    if (std::fabs(d) > r) {
      m.MeldeFehler(Katalog(26));
      return false;
    }
    gesucht = startGesucht + std::sqrt(r * r - d * d);
    return true;
  };
  switch (maske) {
    case 0: m.MeldeFehler(Katalog(33)); return;
    case 1: m.MeldeFehler(Katalog(24)); return;
    case 2: case 4: m.MeldeFehler(Katalog(29)); return;
    case 3: m.MeldeFehler(Katalog(27) + "\"J\"" + Katalog(28)); return;
    case 5: m.MeldeFehler(Katalog(27) + "\"I\"" + Katalog(28)); return;
    // Only a centre with no end move means a full circle, which Vollkreis emits as two halves.
    case 6: Vollkreis(cx, cy); break;
    case 7:
      if (!RadienPruefen(cx, cy)) return;
      break;
    case 8: m.MeldeFehler(Katalog(25)); return;
    case 9: MittelpunktAusRadius(r, 0.0, uhrzeiger, true, cx, cy); break;
    case 10:
      if (!ergaenze(cx, s[1], cy, s[2])) return;
      Vollkreis(cx, cy);
      break;
    case 11:
      if (!ergaenze(cx, s[1], cy, s[2]) || !RadienPruefen(cx, cy)) return;
      break;
    case 12:
      if (!ergaenze(cy, s[2], cx, s[1])) return;
      Vollkreis(cx, cy);
      break;
    case 13:
      if (!ergaenze(cy, s[2], cx, s[1]) || !RadienPruefen(cx, cy)) return;
      break;
    case 14: case 15: m.MeldeFehler(Katalog(31)); return;
    case 16: m.MeldeFehler(Katalog(32)); return;
    case 17:
      if (halb < 1e-10) {
        m.MeldeFehler("Öffnungswinkel \"AO\" ist zu klein.");
        return;
      }
      if (halb > 3.141) {
        m.MeldeFehler("Öffnungswinkel \"AO\" ist zu groß.");
        return;
      }
      // r comes from the chord and the half angle: chord 10 with AO 60 gives halb π/6 and r 10.
      r = c / (2 * std::sin(halb));
      MittelpunktAusRadius(r, halb, uhrzeiger, false, cx, cy);
      break;
    default: m.MeldeFehler(Katalog(33)); return;
  }
  if (m.SatzFehlerGesetzt()) return;
  // After Vollkreis these values describe the second half, because the first half was already
  // emitted.
  AktElement.Koord[4] = cx;
  AktElement.Koord[5] = cy;
}

void Bahn::MittelpunktAusRadius(double r, double halb, bool uhrzeiger, bool fall9, double& cx,
                                double& cy) {
  const auto& s = alteWegKoor.Akt;
  const double dx = Zielwerte[1] - s[1], dy = Zielwerte[2] - s[2];
  double c = std::hypot(dx, dy);
  const double sehne = Winkel(st_, dx, dy);
  if (fall9) {
    if (r + Toleranz < c / 2) {
      st_.meldungen.MeldeFehler(Katalog(26));
      return;
    }
    // Example: start (0,0), end (10,0), R 5: r equals c/2, so halb becomes Halbkreis, direction ≈
    // 0 for G3, and the centre is (5,0).
    if (std::fabs(r - c / 2) < Toleranz) {
      c = 2 * r;
      halb = Halbkreis;
    } else {
      double h2 = r * r - c * c / 4;
      // The floors keep Winkel from getting a zero argument.
      if (h2 < 1e-6) h2 = 1e-6;
      if (c < 1e-6) c = 1e-6;
      halb = Winkel(st_, std::sqrt(h2), c / 2);
    }
  }
  // The centre lies at r from the start, along the chord direction turned −90° for clockwise and
  // +90° otherwise, moved back toward the chord by halb.
  const double richtung = uhrzeiger ? sehne - Pi / 2 + halb : sehne + Pi / 2 - halb;
  cx = s[1] + r * std::cos(richtung);
  cy = s[2] + r * std::sin(richtung);
}

void Bahn::Vollkreis(double cx, double cy) {
  const auto& s = alteWegKoor.Akt;
  const double ex = Zielwerte[1], ey = Zielwerte[2], ez = Zielwerte[3];
  // The first half ends at the point mirrored from the target through the centre, with Z halfway.
  // Afterwards the target is restored for the second half.
  AktElement.Koord[1] = ex + 2 * (cx - ex);
  AktElement.Koord[2] = ey + 2 * (cy - ey);
  AktElement.Koord[3] = s[3] + (ez - s[3]) / 2;
  AktElement.Koord[4] = cx;
  AktElement.Koord[5] = cy;
  ElementAusgeben();
  AktElement.Koord[1] = ex;
  AktElement.Koord[2] = ey;
  AktElement.Koord[3] = ez;
}

bool Bahn::RadienPruefen(double cx, double cy) {
  const auto& s = alteWegKoor.Akt;
  const double r1 = std::hypot(s[1] - cx, s[2] - cy);
  const double r2 = std::hypot(Zielwerte[1] - cx, Zielwerte[2] - cy);
  // The radii may differ by 0.7 % of the start radius; with r1 10, that is 0.07.
  if (std::fabs(r1 - r2) > 0.007 * r1) {
    st_.meldungen.MeldeFehler(Katalog(30));
    return false;
  }
  return true;
}

}  // namespace tessaro
