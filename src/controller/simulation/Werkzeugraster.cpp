#include "Werkzeugraster.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "Werkzeugprofil.h"
#include "Werkzeugtabelle.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double Reichweite = 1000;  // a plotted point stays below this on every axis
// Beyond this distance from the reference point every rotation of a point is
// out of reach, so the point needs no revolving.
constexpr double Unerreichbar = Reichweite * 1.7320508075688772 + 1;
// Ring offsets are int16; larger rings overflow the lists long before.
constexpr double RingGrenze = 30000;
constexpr double KleinsterRadius = 0.8;  // voxels
constexpr double ErsatzRadius = 40.0;    // mm, with the drill

int Runde(double v) { return static_cast<int>(std::nearbyint(v)); }

// Round half to even without a library call; exact for |v| < 2^51, and any
// larger value (or NaN) stays out of the rasters' reach.
double RundeKlein(double v) {
  constexpr double Magie = 6755399441055744.0;  // 1.5 * 2^52
  return std::fabs(v) < 2251799813685248.0 ? (v + Magie) - Magie : v;
}
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

struct Vektor {
  double x, y, z;
};

struct Drehung {
  double m[3][3];
  Vektor Mal(const Vektor& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
};

// R = Rz(C) Ry(B) Rx(A), angles in radians.
Drehung DrehungAus(double a, double b, double c) {
  const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
  const double sc = std::sin(c), cc = std::cos(c);
  return {{{cc * cb, cc * sb * sa - sc * ca, cc * sb * ca + sa * sc},
           {cb * sc, sb * sa * sc + cc * ca, sc * sb * ca - cc * sa},
           {-sb, cb * sa, cb * ca}}};
}

// Surface colour of maps 1..6 and of the ring points from the normal codes.
void Kartenfarbe(const int c[3], std::uint8_t* f) {
  f[0] = Oberflaeche(Byte(c[0] + 120));
  f[1] = Oberflaeche(Byte(c[1] + 110));
  f[2] = Byte(110 - c[2]);
}

// The steps of revolving a profile point at radius x about the tool axis.
int Drehschritte(double x) {
  int q = Runde(1.8 * x);
  if (x < 20) q *= 3;
  return std::max(q, 1);
}
}  // namespace

void KartenRahmen::Erweitern(int x, int y, int z) {
  minX = static_cast<std::int16_t>(std::min<int>(minX, x));
  maxX = static_cast<std::int16_t>(std::max<int>(maxX, x));
  minY = static_cast<std::int16_t>(std::min<int>(minY, y));
  maxY = static_cast<std::int16_t>(std::max<int>(maxY, y));
  minZ = static_cast<std::int16_t>(std::min<int>(minZ, z));
  maxZ = static_cast<std::int16_t>(std::max<int>(maxZ, z));
}

void Tiefenkarte::Leeren(int aMin, int aMax, int bMin, int bMax) {
  if (aMin > aMax || bMin > bMax) aMin = bMin = 0, aMax = bMax = -1;
  aMin_ = aMin, aMax_ = aMax, bMin_ = bMin, bMax_ = bMax;
  spalten_ = static_cast<std::size_t>(bMax - bMin + 3);
  zellen_.assign(static_cast<std::size_t>(aMax - aMin + 3) * spalten_, KartenZelle{});
  Randpunkte.clear();
}

// One build: revolves the outline in the current orientation into points for
// the maps and into the ring lists.
class Werkzeugbau {
 public:
  Werkzeugbau(Werkzeugraster& wr, Steuerung& st, const Drehung& r) : wr_(wr), st_(st), r_(r) {}

  // Revolves every point of the outline in order; a run error (the tool too
  // large) ends the run, so the rest of the surface is not needed.
  void Flaeche(const Umriss& u) {
    for (const Profilpunkt& p : u.punkte) {
      if (st_.meldungen.LaufFehlerGesetzt()) return;
      schneide_ = p.schneide;
      Drehen(p.x, p.y, p.nr, p.nz);
    }
  }

  // Two circles at the ring's place, as points of the ring lists.
  void Ring(const Profilring& ring) {
    const bool g4 = ring.g == 4;
    const double x = ring.x, y = g4 ? ring.y - 0.7 : ring.y;
    static constexpr int g4Listen[] = {0, 2, 3}, g5Listen[] = {1};
    const std::span<const int> listen = g4 ? std::span<const int>(g4Listen) : std::span<const int>(g5Listen);
    for (const double radius : {x, x + 0.7}) {
      if (!(std::hypot(radius, y) < RingGrenze)) return RingVoll();
      const int q = Drehschritte(radius);
      const double schritt = Pi / 2 / q;
      for (int j = 0; j <= q + 1; ++j) {
        const double c = std::cos(j * schritt), s = std::sin(j * schritt);
        for (const auto& [vx, vy] : Vorzeichen) {
          const Vektor p = r_.Mal({vx * radius * c, vy * radius * s, y});
          const Vektor n = r_.Mal({vx * 0.9 * c, vy * 0.9 * s, 0});
          const int code[3] = {Runde(120 * n.x) + 21, Runde(120 * n.y) + 21, Runde(120 * n.z) + 21};
          Farbpunkt fp;
          fp.x = static_cast<std::int16_t>(Runde(p.x));
          fp.y = static_cast<std::int16_t>(Runde(p.y));
          fp.z = static_cast<std::int16_t>(Runde(p.z));
          std::uint8_t f[3];
          Kartenfarbe(code, f);
          fp.rot = f[0], fp.gruen = f[1], fp.blau = f[2];
          for (int liste : listen) {
            auto& l = wr_.Ringpunkte[static_cast<std::size_t>(liste)];
            if (static_cast<int>(l.size()) >= RingpunkteMax) return RingVoll();
            l.push_back(fp);
          }
        }
      }
    }
  }

  void ZuGross() {
    Meldungen& m = st_.meldungen;
    if (m.LaufFehlerGesetzt()) return;
    m.MeldeLaufFehler(Katalog(0));
    st_.technologie.werkzeug.WkzRadius /= 5;
  }

 private:
  // Revolves the profile point (x, y) with normal (nr, nz) and keeps the
  // rotated points for the maps. The four quadrants differ only in the signs
  // of the first two coordinates, so the rotation's column products are
  // formed once per angle; a sign flip is exact, the sums are unchanged.
  void Drehen(double x, double y, double nr, double nz) {
    if (!(std::hypot(x, y) < Unerreichbar)) return ZuGross();
    const int q = Drehschritte(x);
    const double schritt = Pi / 2 / q;
    const auto& m = r_.m;
    const Vektor hoehe{m[0][2] * y, m[1][2] * y, m[2][2] * y};
    const Vektor normalHoehe{m[0][2] * nz, m[1][2] * nz, m[2][2] * nz};
    for (int j = 0; j <= q + 1; ++j) {
      const double c = std::cos(j * schritt), s = std::sin(j * schritt);
      const double px = x * c, py = x * s, nx = nr * c, ny = nr * s;
      const Vektor sx{m[0][0] * px, m[1][0] * px, m[2][0] * px}, sy{m[0][1] * py, m[1][1] * py, m[2][1] * py};
      const Vektor tx{m[0][0] * nx, m[1][0] * nx, m[2][0] * nx}, ty{m[0][1] * ny, m[1][1] * ny, m[2][1] * ny};
      for (int i = 0; i < 4; ++i) {
        const auto [vx, vy] = Vorzeichen[i];
        Plotten(i, {vx * sx.x + vy * sy.x + hoehe.x, vx * sx.y + vy * sy.y + hoehe.y, vx * sx.z + vy * sy.z + hoehe.z},
                {vx * tx.x + vy * ty.x + normalHoehe.x, vx * tx.y + vy * ty.y + normalHoehe.y,
                 vx * tx.z + vy * ty.z + normalHoehe.z});
      }
    }
  }

  // A rotated surface point q with rotated normal nn of quadrant i into the
  // point list. A point that falls on the same cells as the previous one of
  // its quadrant is left out: at equal depth it could never be written.
  void Plotten(int i, const Vektor& q, const Vektor& nn) {
    const double gx = RundeKlein(q.x), gy = RundeKlein(q.y), gz = RundeKlein(q.z);
    if (!(std::fabs(gx) < Reichweite && std::fabs(gy) < Reichweite && std::fabs(gz) < Reichweite))
      return ZuGross();
    const Schluessel schluessel{static_cast<std::int16_t>(gx), static_cast<std::int16_t>(gy),
                                static_cast<std::int16_t>(gz),
                                static_cast<std::int16_t>(RundeKlein(q.y / 2 + q.x)),
                                static_cast<std::int16_t>(RundeKlein(q.y / 2 + q.z)), schneide_, true};
    if (schluessel == letzte_[i]) return;
    letzte_[i] = schluessel;
    const int c[3] = {static_cast<int>(RundeKlein(120 * nn.x)) + 21, static_cast<int>(RundeKlein(120 * nn.y)) + 21,
                      static_cast<int>(RundeKlein(120 * nn.z)) + 21};
    Rasterpunkt rp;
    rp.x = schluessel.x;
    rp.y = schluessel.y;
    rp.z = schluessel.z;
    rp.spalte = schluessel.spalte;
    rp.zeile = schluessel.zeile;
    Kartenfarbe(c, rp.farbe);
    const double c0 = c[0] / 2.0, c1 = c[1] / 2.0, c2 = c[2] / 2.0;
    if (schneide_) {
      rp.bildfarbe[0] = Byte(Runde(c0 + 180));
      rp.bildfarbe[1] = Byte(Runde(c1 + 185));
      rp.bildfarbe[2] = Byte(Runde(110 - c2));
    } else {
      rp.bildfarbe[0] = Byte(Runde(c0 + 110));
      rp.bildfarbe[1] = Byte(Runde(c1 + 180));
      rp.bildfarbe[2] = Byte(Runde(180 - c2));
    }
    rp.schneide = schneide_;
    (schneide_ ? wr_.rahmenSchneide_ : wr_.rahmenSchaft_).Erweitern(rp.x, rp.y, rp.z);
    wr_.rahmenBild_.Erweitern(rp.spalte, rp.zeile, rp.y);
    wr_.punkte_.push_back(rp);
  }

  void RingVoll() {
    if (ringVoll_) return;
    ringVoll_ = true;
    st_.meldungen.MeldeLaufFehler(Katalog(3));
  }

  // Signs of the first two coordinates for the four quadrants.
  static constexpr std::pair<double, double> Vorzeichen[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

  struct Schluessel {
    std::int16_t x = 0, y = 0, z = 0, spalte = 0, zeile = 0;
    bool schneide = false;
    bool gueltig = false;
    bool operator==(const Schluessel&) const = default;
  };

  Werkzeugraster& wr_;
  Steuerung& st_;
  const Drehung& r_;
  bool schneide_ = true;
  std::array<Schluessel, 4> letzte_{};
  bool ringVoll_ = false;
};

bool Werkzeugraster::BaueWerkzeug(double wkzWinkelA, double wkzWinkelB, double schwenkA, double schwenkB,
                                  double schwenkC) {
  punkte_.clear();
  for (auto& l : Ringpunkte) l.clear();
  rahmenSchneide_ = rahmenSchaft_ = rahmenBild_ = KartenRahmen{};

  const double grad = Pi / 180;
  const double a = (wkzWinkelA + schwenkA) * grad, b = (wkzWinkelB + schwenkB) * grad;
  const Drehung r = DrehungAus(a, b, schwenkC * grad);

  const float vx = static_cast<float>(-0.9174 * std::sin(b) * std::cos(a));
  const float vy = static_cast<float>(0.9174 * std::sin(a));
  const float vz = static_cast<float>(-0.9174 * std::cos(b) * std::cos(a));
  BasisSchnittfarbe = {Byte(141 + Runde(120.0 * vx)), Byte(131 + Runde(120.0 * vy)),
                       Byte(131 - Runde(120.0 * vz))};

  AktWerkzeug& w = st_.technologie.werkzeug;
  if (w.WkzTypIndex == KeinWerkzeugTyp) {
    st_.meldungen.MeldeLaufFehler(Katalog(111));
    KartenAnlegen();
    return false;
  }
  const double ppm = st_.voxelfeld.PixelProMm;
  double radius = w.WkzRadius * ppm;
  if (!(radius >= KleinsterRadius)) {
    st_.ui.Nachricht(Katalog(1) + std::to_string(w.WkzNr) + Katalog(2));
    w.WkzTypIndex = 1;
    w.WkzRadius = ErsatzRadius;
    radius = ErsatzRadius * ppm;
  }
  const Werkzeugdaten zeile = LiesWerkzeug(st_.einrichtung, w.WkzNr);
  const auto elemente = ProfilLesen(WkzProfil(w.WkzTypIndex), zeile.L1Faktor, zeile.d2Faktor);
  if (std::any_of(elemente.begin(), elemente.end(), [](const Profilelement& e) { return !e.lesbar; }))
    st_.ui.Piep();
  const Umriss umriss = UmrissZeichnen(elemente, radius);
  Werkzeugbau bau(*this, st_, r);
  if (umriss.zuGross) bau.ZuGross();
  bau.Flaeche(umriss);
  for (const Profilring& ring : umriss.ringe) bau.Ring(ring);
  KartenAnlegen();
  for (const Rasterpunkt& p : punkte_) Eintragen(p);
  if (st_.meldungen.LaufFehlerGesetzt()) return false;
  for (int k = 0; k <= 6; ++k) Nachbearbeiten(SchneidenKarten.karten[static_cast<std::size_t>(k)], k, k > 0);
  return true;
}

// Sizes every map to the box of its set; map 1/4 is indexed (y, z), 2/5 (x, z), 3/6 (x, y).
void Werkzeugraster::KartenAnlegen() {
  for (Kartensatz* satz : {&SchneidenKarten, &SchaftKarten}) {
    const KartenRahmen& r = satz == &SchneidenKarten ? rahmenSchneide_ : rahmenSchaft_;
    for (int k = 1; k <= 6; ++k) {
      Tiefenkarte& karte = satz->karten[static_cast<std::size_t>(k)];
      switch ((k - 1) % 3) {
        case 0: karte.Leeren(r.minY, r.maxY, r.minZ, r.maxZ); break;
        case 1: karte.Leeren(r.minX, r.maxX, r.minZ, r.maxZ); break;
        default: karte.Leeren(r.minX, r.maxX, r.minY, r.maxY); break;
      }
      karte.rahmen = r;
    }
  }
  Tiefenkarte& bild = SchneidenKarten.karten[0];
  bild.Leeren(rahmenBild_.minX, rahmenBild_.maxX, rahmenBild_.minY, rahmenBild_.maxY);
  bild.rahmen = rahmenBild_;
  SchaftKarten.karten[0].Leeren(0, -1, 0, -1);
  SchaftKarten.karten[0].rahmen = KartenRahmen{};
}

void Werkzeugraster::Eintragen(const Rasterpunkt& p) {
  auto& karten = (p.schneide ? SchneidenKarten : SchaftKarten).karten;
  auto schreiben = [&](int k, int a, int b, int tiefe, bool weiter) {
    KartenZelle& z = karten[static_cast<std::size_t>(k)].Zelle(a, b);
    if (z.belegt && (weiter ? tiefe <= z.tiefe : tiefe >= z.tiefe)) return;
    z = {static_cast<std::int16_t>(tiefe), p.farbe[0], p.farbe[1], p.farbe[2], 1};
  };
  schreiben(1, p.y, p.z, p.x, true);
  schreiben(2, p.x, p.z, p.y, true);
  schreiben(3, p.x, p.y, p.z, true);
  schreiben(4, p.y, p.z, p.x, false);
  schreiben(5, p.x, p.z, p.y, false);
  schreiben(6, p.x, p.y, p.z, false);
  KartenZelle& z = SchneidenKarten.karten[0].Zelle(p.spalte, p.zeile);
  if (!z.belegt || p.y < z.tiefe) z = {p.y, p.bildfarbe[0], p.bildfarbe[1], p.bildfarbe[2], 1};
}

}  // namespace tessaro
