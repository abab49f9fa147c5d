// Netzbau: the points on the grid lines that polygons must pass through, and
// where each point of a polygon lies.

#include <algorithm>
#include <bit>

#include "Eckentabelle.h"
#include "Netzbau.h"
#include "Voxelfeld.h"

namespace tessaro {

namespace {

constexpr int KoordinatenBits = 20;

// Line (its axis and the two other coordinates) first, then the position on it.
std::uint64_t Schluessel(int linie, const Halbpunkt& p) {
  const std::uint64_t u = static_cast<std::uint64_t>(p[(linie + 1) % 3]);
  const std::uint64_t v = static_cast<std::uint64_t>(p[(linie + 2) % 3]);
  return ((static_cast<std::uint64_t>(linie) << KoordinatenBits | u) << KoordinatenBits | v)
             << KoordinatenBits |
         static_cast<std::uint64_t>(p[linie]);
}

Halbpunkt AusSchluessel(std::uint64_t s) {
  const std::uint64_t maske = (1u << KoordinatenBits) - 1;
  const int linie = static_cast<int>(s >> (3 * KoordinatenBits));
  Halbpunkt p{};
  p[linie] = static_cast<int>(s & maske);
  p[(linie + 2) % 3] = static_cast<int>((s >> KoordinatenBits) & maske);
  p[(linie + 1) % 3] = static_cast<int>((s >> (2 * KoordinatenBits)) & maske);
  return p;
}

// Where the four voxels around an edge hold material only on one diagonal.
std::uint64_t Diagonal(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  return (a & d & ~b & ~c) | (b & c & ~a & ~d);
}

}  // namespace

void Netzbau::Notieren(int linie, const Halbpunkt& p) {
  punkte_.push_back(Schluessel(linie, p));
}

void Netzbau::Punkte() {
  for (const Rechteck& r : rechtecke_) {
    const int a = r.achse, b = (a + 1) % 3, c = (a + 2) % 3;
    for (int eb : {r.b0, r.b1})
      for (int ec : {r.c0, r.c1}) {
        Halbpunkt p{};
        p[a] = 2 * r.ebene;
        p[b] = 2 * eb;
        p[c] = 2 * ec;
        Notieren(b, p);
        Notieren(c, p);
      }
  }
  Quetschungen();
  std::sort(punkte_.begin(), punkte_.end());
  punkte_.erase(std::unique(punkte_.begin(), punkte_.end()), punkte_.end());
}

// An edge where four faces meet is paired at each end by the corner table;
// where the two ends pair differently, a point halfway, where all four meet,
// lets the faces turn from one pairing to the other.
void Netzbau::Quetschungen() {
  const int mx = bits_.MaxX(), my = bits_.MaxY(), worte = bits_.Worte();
  const auto pruefen = [&](int linie, Halbpunkt p) {
    Halbpunkt q = p;
    q[linie] += 1;
    const unsigned hier = Ecke(Belegung(p[0], p[1], p[2])).luftpaare >> (2 * linie + 1) & 1;
    const unsigned dort = Ecke(Belegung(q[0], q[1], q[2])).luftpaare >> (2 * linie) & 1;
    if (hier == dort) return;
    // Both ends too, where each pair has its own copy: two points halfway in a
    // row would otherwise make one edge of all four faces.
    Halbpunkt m{2 * p[0], 2 * p[1], 2 * p[2]};
    for (int schritt = 0; schritt < 3; ++schritt, ++m[linie]) Notieren(linie, m);
  };
  const auto jedes = [](std::uint64_t bits, int w, auto f) {
    for (; bits != 0; bits &= bits - 1) f(64 * w + std::countr_zero(bits));
  };
  for (int i = 0; i <= mx; ++i)
    for (int j = 0; j <= my; ++j) {
      const std::uint64_t *s00 = bits_.Spalte(i, j), *s10 = bits_.Spalte(i + 1, j),
                          *s01 = bits_.Spalte(i, j + 1), *s11 = bits_.Spalte(i + 1, j + 1);
      for (int w = 0; w < worte; ++w) {
        // Four faces meet only where neighbouring columns differ.
        if (s00[w] == s01[w] && s00[w] == s10[w]) continue;
        // Along z at the grid line (i, j); voxel t spans planes t - 1 to t.
        jedes(Diagonal(s00[w], s10[w], s01[w], s11[w]), w, [&](int t) {
          pruefen(2, {i, j, t - 1});
        });
        // Along x through voxel i, at the planes y = j and z = k.
        if (i >= 1)
          jedes(Diagonal(s00[w], s01[w], Darueber(s00, w, worte), Darueber(s01, w, worte)), w,
                [&](int k) {
                  pruefen(0, {i - 1, j, k});
                });
        // Along y through voxel j, at the planes x = i and z = k.
        if (j >= 1)
          jedes(Diagonal(s00[w], s10[w], Darueber(s00, w, worte), Darueber(s10, w, worte)), w,
                [&](int k) {
                  pruefen(1, {i, j - 1, k});
                });
      }
    }
}

void Netzbau::Zwischen(int linie, Halbpunkt p, int von, int bis,
                       std::vector<Halbpunkt>& aus) const {
  p[linie] = std::min(von, bis) + 1;
  const auto anfang = std::lower_bound(punkte_.begin(), punkte_.end(), Schluessel(linie, p));
  p[linie] = std::max(von, bis);
  const auto ende = std::lower_bound(anfang, punkte_.end(), Schluessel(linie, p));
  if (von < bis)
    for (auto i = anfang; i != ende; ++i) aus.push_back(AusSchluessel(*i));
  else
    for (auto i = ende; i != anfang;) aus.push_back(AusSchluessel(*--i));
}

unsigned Netzbau::Belegung(int x, int y, int z) const {
  unsigned b = 0;
  for (int o = 0; o < 8; ++o)
    b |= static_cast<unsigned>(bits_.Material(x + (o & 1), y + (o >> 1 & 1), z + (o >> 2))) << o;
  return b;
}

std::array<float, 3> Netzbau::Lage(const Rechteck& r, const Halbpunkt& p) const {
  std::array<double, 3> mm{};
  bool gitterpunkt = true;
  for (int t = 0; t < 3; ++t) {
    const int k = p[t] / 2;
    if (p[t] % 2 == 0) {
      mm[t] = feld_.EbeneMm(t, k);
    } else {
      mm[t] = (feld_.EbeneMm(t, k) + feld_.EbeneMm(t, k + 1)) / 2;
      gitterpunkt = false;
    }
  }
  if (gitterpunkt) {
    const Eckenfall& e = Ecke(Belegung(p[0] / 2, p[1] / 2, p[2] / 2));
    if (e.kopien > 1) {
      // The rectangle's face at this point: its cell towards the rectangle's inside.
      const int a = r.achse, b = (a + 1) % 3, c = (a + 2) % 3;
      const int bitB = p[b] < 2 * r.b1, bitC = p[c] < 2 * r.c1;
      const int i = b < c ? (bitB | bitC << 1) : (bitC | bitB << 1);
      const auto& richtung = e.richtung[e.kopie[4 * a + i]];
      for (int t = 0; t < 3; ++t) mm[t] += richtung[t] * schritt_;
    }
  }
  return {static_cast<float>(mm[0]), static_cast<float>(mm[1]), static_cast<float>(mm[2])};
}

}  // namespace tessaro
