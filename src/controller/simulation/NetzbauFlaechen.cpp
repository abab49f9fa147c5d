// Netzbau: the faces between material and air, merged into rectangles plane by plane.

#include <algorithm>
#include <array>
#include <bit>

#include "Netzbau.h"
#include "Voxelfeld.h"

namespace tessaro {

namespace {

// Calls f(word, mask) for the words holding the bits s0..s1 - 1.
template <class F>
void ProWort(int s0, int s1, F f) {
  for (int w = s0 >> 6; w <= (s1 - 1) >> 6; ++w) {
    const int von = std::max(s0 - 64 * w, 0), bis = std::min(s1 - 64 * w, 64);
    const std::uint64_t oben = bis == 64 ? ~0ull : (1ull << bis) - 1;
    f(w, oben & ~((1ull << von) - 1));
  }
}

bool Alle(const std::uint64_t* zeile, int s0, int s1) {
  bool alle = true;
  ProWort(s0, s1, [&](int w, std::uint64_t m) { alle = alle && (zeile[w] & m) == m; });
  return alle;
}

// The first bit at or after s that is not set; the row ends with a clear bit.
int LueckeAb(const std::uint64_t* zeile, int s) {
  int w = s >> 6;
  std::uint64_t frei = ~zeile[w] & (~0ull << (s & 63));
  while (frei == 0) frei = ~zeile[++w];
  return 64 * w + std::countr_zero(frei);
}

std::uint32_t Farbe(const std::uint8_t* v) {
  return std::uint32_t{v[0]} << 16 | std::uint32_t{v[1]} << 8 | v[2];
}

}  // namespace

// Across x the mask rows run along y with bits along z; across y the rows run
// along x, bits along z. Both compare neighbouring columns word by word.
void Netzbau::Flaechen(int a) {
  const int zeilen = a == 0 ? bits_.MaxY() : bits_.MaxX(), worte = bits_.Worte();
  const std::size_t groesse = static_cast<std::size_t>(zeilen + 2) * worte;
  // Material on the negative side (faces along +a), then on the positive side.
  zeilen_.assign(2 * groesse, 0);
  for (int k = 0; k <= feld_.Max(a); ++k) {
    bool leer[2] = {true, true};
    for (int r = 1; r <= zeilen; ++r) {
      const std::uint64_t* vorn = a == 0 ? bits_.Spalte(k, r) : bits_.Spalte(r, k);
      const std::uint64_t* hinten = a == 0 ? bits_.Spalte(k + 1, r) : bits_.Spalte(r, k + 1);
      std::uint64_t* plus = zeilen_.data() + static_cast<std::size_t>(r) * worte;
      std::uint64_t* minus = plus + groesse;
      for (int w = 0; w < worte; ++w) {
        plus[w] = vorn[w] & ~hinten[w];
        minus[w] = ~vorn[w] & hinten[w];
        leer[0] = leer[0] && plus[w] == 0;
        leer[1] = leer[1] && minus[w] == 0;
      }
    }
    for (int seite = 0; seite < 2; ++seite) {
      if (leer[seite]) continue;
      const int v = k + seite;  // the voxel with material along the axis
      Zusammenfassen(zeilen_.data() + seite * groesse, a, k, seite == 0, zeilen, worte,
                     [&](int r, int s) {
                       return Farbe(a == 0 ? feld_.Voxel(v, r, s) : feld_.Voxel(r, v, s));
                     });
    }
  }
}

// Across z the faces are few (tops and floors): they are collected from the
// columns first and laid into rows along x with bits along y, plane by plane.
void Netzbau::FlaechenZ() {
  const int mx = bits_.MaxX(), my = bits_.MaxY(), mz = bits_.MaxZ(), worte = bits_.Worte();
  std::vector<std::vector<std::array<int, 2>>> ebenen(2 * (mz + 1));  // (x, y) per plane and side
  for (int x = 1; x <= mx; ++x)
    for (int y = 1; y <= my; ++y) {
      const std::uint64_t* s = bits_.Spalte(x, y);
      for (int w = 0; w < worte; ++w) {
        const std::uint64_t darueber = Darueber(s, w, worte);
        for (int seite = 0; seite < 2; ++seite)
          for (std::uint64_t f = seite == 0 ? s[w] & ~darueber : ~s[w] & darueber; f != 0;
               f &= f - 1) {
            const int k = 64 * w + std::countr_zero(f);
            if (k <= mz) ebenen[2 * k + seite].push_back({x, y});
          }
      }
    }
  const int wy = (my + 2 + 63) / 64;
  zeilen_.assign(static_cast<std::size_t>(mx + 2) * wy, 0);
  for (int k = 0; k <= mz; ++k)
    for (int seite = 0; seite < 2; ++seite) {
      if (ebenen[2 * k + seite].empty()) continue;
      for (const auto [x, y] : ebenen[2 * k + seite])
        zeilen_[static_cast<std::size_t>(x) * wy + (y >> 6)] |= 1ull << (y & 63);
      const int v = seite == 0 ? k : k + 1;
      // Merging clears every bit again, so the rows are ready for the next plane.
      Zusammenfassen(zeilen_.data(), 2, k, seite == 0, mx, wy,
                     [&](int r, int s) { return Farbe(feld_.Voxel(r, s, v)); });
    }
}

// Greedy merging of the mask rows 1..zeilen: a run of equal faces in a row
// grows over the following rows as far as they hold it. Clears the mask.
template <class FarbeVon>
void Netzbau::Zusammenfassen(std::uint64_t* maske, int a, int k, bool positiv, int zeilen,
                             int worte, FarbeVon farbe) {
  auto zeile = [&](int r) { return maske + static_cast<std::size_t>(r) * worte; };
  for (int r = 1; r <= zeilen; ++r) {
    std::uint64_t* z = zeile(r);
    for (int w = 0; w < worte; ++w)
      while (z[w] != 0) {
        const int s0 = 64 * w + std::countr_zero(z[w]);
        const std::uint32_t f = mitFarben_ ? farbe(r, s0) : 0;
        int s1 = LueckeAb(z, s0);
        if (mitFarben_)
          for (int s = s0 + 1; s < s1; ++s)
            if (farbe(r, s) != f) {
              s1 = s;
              break;
            }
        const auto gleich = [&](int q) {
          if (!Alle(zeile(q), s0, s1)) return false;
          if (mitFarben_)
            for (int s = s0; s < s1; ++s)
              if (farbe(q, s) != f) return false;
          return true;
        };
        int r1 = r + 1;
        while (r1 <= zeilen && gleich(r1)) ++r1;
        for (int q = r; q < r1; ++q)
          ProWort(s0, s1, [&](int wort, std::uint64_t m) { zeile(q)[wort] &= ~m; });
        // Rows and bits back to the axes b and c of the plane: across y the
        // rows run along c = x and the bits along b = z; otherwise rows along b.
        Rechteck e{a, positiv, k, 0, 0, 0, 0, f};
        if (a == 1) {
          e.b0 = s0 - 1, e.b1 = s1 - 1, e.c0 = r - 1, e.c1 = r1 - 1;
        } else {
          e.b0 = r - 1, e.b1 = r1 - 1, e.c0 = s0 - 1, e.c1 = s1 - 1;
        }
        rechtecke_.push_back(e);
      }
  }
}

}  // namespace tessaro
