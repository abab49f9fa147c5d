#include "Toleranzzonen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "controller/simulation/Voxelfeld.h"

namespace tessaro {

namespace {

// The cube grows material (any material in it) or shrinks it (nothing but
// material in it). Beyond the blank there is air: 0 for both.
struct Wachsen {
  static std::uint64_t An(std::uint64_t a, std::uint64_t b) { return a | b; }
};
struct Schrumpfen {
  static std::uint64_t An(std::uint64_t a, std::uint64_t b) { return a & b; }
};

// Bit z of `ziel` becomes bit z + s of `quelle` (s < 0: from below); bits
// from beyond the n words are 0.
void Schieben(const std::uint64_t* quelle, std::uint64_t* ziel, int n, int s) {
  const int w = std::abs(s) / 64, b = std::abs(s) % 64;
  for (int i = 0; i < n; ++i) {
    const int j = s >= 0 ? i + w : i - w;
    const std::uint64_t mitte = j >= 0 && j < n ? quelle[j] : 0;
    if (b == 0) {
      ziel[i] = mitte;
    } else if (s >= 0) {
      const std::uint64_t oben = j + 1 < n ? quelle[j + 1] : 0;
      ziel[i] = mitte >> b | oben << (64 - b);
    } else {
      const std::uint64_t unten = j - 1 >= 0 && j - 1 < n ? quelle[j - 1] : 0;
      ziel[i] = mitte << b | unten >> (64 - b);
    }
  }
}

// One column along z: the window [z - t, z + t] as [z, z + t] and [z - t, z],
// each widened by doubling.
template <class Art>
void LaengsZ(std::uint64_t* spalte, int n, int t, std::vector<std::uint64_t>& puffer) {
  puffer.resize(3 * static_cast<std::size_t>(n));
  std::uint64_t *vor = puffer.data(), *zurueck = vor + n, *geschoben = zurueck + n;
  std::copy(spalte, spalte + n, vor);
  std::copy(spalte, spalte + n, zurueck);
  for (int breite = 1; breite < t + 1;) {
    const int schritt = std::min(breite, t + 1 - breite);
    Schieben(vor, geschoben, n, schritt);
    for (int i = 0; i < n; ++i) vor[i] = Art::An(vor[i], geschoben[i]);
    Schieben(zurueck, geschoben, n, -schritt);
    for (int i = 0; i < n; ++i) zurueck[i] = Art::An(zurueck[i], geschoben[i]);
    breite += schritt;
  }
  for (int i = 0; i < n; ++i) spalte[i] = Art::An(vor[i], zurueck[i]);
}

// `anzahl` blocks of `laenge` words side by side (the columns of a plane, or
// the planes): each block joined with its neighbours up to t blocks away.
template <class Art>
void Laengs(std::uint64_t* daten, int anzahl, std::size_t laenge, int t,
            std::vector<std::uint64_t>& zurueck) {
  zurueck.assign(daten, daten + anzahl * laenge);
  for (int breite = 1; breite < t + 1;) {
    const int schritt = std::min(breite, t + 1 - breite);
    // Forward upwards and backward downwards, so each reads a neighbour not yet joined.
    for (int i = 0; i < anzahl; ++i) {
      std::uint64_t* e = daten + i * laenge;
      const std::uint64_t* nachbar = i + schritt < anzahl ? e + schritt * laenge : nullptr;
      for (std::size_t k = 0; k < laenge; ++k) e[k] = Art::An(e[k], nachbar ? nachbar[k] : 0);
    }
    for (int i = anzahl - 1; i >= 0; --i) {
      std::uint64_t* e = zurueck.data() + i * laenge;
      const std::uint64_t* nachbar = i - schritt >= 0 ? e - schritt * laenge : nullptr;
      for (std::size_t k = 0; k < laenge; ++k) e[k] = Art::An(e[k], nachbar ? nachbar[k] : 0);
    }
    breite += schritt;
  }
  for (std::size_t k = 0; k < anzahl * laenge; ++k) daten[k] = Art::An(daten[k], zurueck[k]);
}

template <class Art>
void Wuerfel(std::vector<std::uint64_t>& bits, int maxX, int maxY, int worte, int t) {
  std::vector<std::uint64_t> puffer;
  for (std::size_t s = 0; s < bits.size(); s += worte)
    LaengsZ<Art>(bits.data() + s, worte, t, puffer);
  const std::size_t ebene = static_cast<std::size_t>(maxY) * worte;
  for (int x = 0; x < maxX; ++x) Laengs<Art>(bits.data() + x * ebene, maxY, worte, t, puffer);
  Laengs<Art>(bits.data(), maxX, ebene, t, puffer);
}

// Bytes that are not 0 as their top bit.
std::uint64_t NichtNull(std::uint64_t w) {
  constexpr std::uint64_t Sieben = 0x7F7F7F7F7F7F7F7FULL;
  return (((w & Sieben) + Sieben) | w) & ~Sieben;
}

// Eight voxels from their 24 bytes, read as three words: voxel k's red
// byte is byte 3k.
std::uint64_t AchtVoxel(const std::uint8_t* v) {
  std::uint64_t w[3];
  std::memcpy(w, v, sizeof w);
  const std::uint64_t a = NichtNull(w[0]), b = NichtNull(w[1]), c = NichtNull(w[2]);
  return (a >> 7 & 1) | (a >> 30 & 2) | (a >> 53 & 4) | (b >> 12 & 8) | (b >> 35 & 16) |
         (b >> 58 & 32) | (c >> 17 & 64) | (c >> 40 & 128);
}

}  // namespace

void SpalteLesen(const Voxelfeld& f, int x, int y, std::uint64_t* worte, int anzahl) {
  const std::uint8_t* v = f.Voxel(x, y, 0);
  for (int w = 0; w < anzahl; ++w) {
    // Gathered in a register, eight voxels at a time where a whole eight lie in the column.
    std::uint64_t bits = 0;
    int z = std::max(64 * w, 1);
    const int bis = std::min(64 * w + 63, f.MaxZ);
    for (; z + 7 <= bis; z += 8) bits |= AchtVoxel(v + 3 * z) << (z - 64 * w);
    for (; z <= bis; ++z) bits |= std::uint64_t{v[3 * z] != 0} << (z - 64 * w);
    worte[w] = bits;
  }
}

void Toleranzzonen::Anlegen(const Voxelfeld& muster, int t) {
  maxX_ = muster.MaxX;
  maxY_ = muster.MaxY;
  maxZ_ = muster.MaxZ;
  pixelProMm_ = muster.PixelProMm;
  worte_ = maxZ_ / 64 + 1;
  // A cube wider than the box reaches as far as one just as wide.
  t = std::clamp(t, 1, std::max({maxX_, maxY_, maxZ_, 1}));
  kern_.assign(static_cast<std::size_t>(maxX_) * maxY_ * worte_, 0);
  for (int x = 1; x <= maxX_; ++x)
    for (int y = 1; y <= maxY_; ++y) SpalteLesen(muster, x, y, kern_.data() + Spalte(x, y), worte_);
  nah_ = kern_;
  Wuerfel<Wachsen>(nah_, maxX_, maxY_, worte_, t);
  Wuerfel<Schrumpfen>(kern_, maxX_, maxY_, worte_, t);
}

bool Toleranzzonen::PasstZu(const Voxelfeld& f) const {
  return f.Angelegt() && worte_ > 0 && f.MaxX == maxX_ && f.MaxY == maxY_ && f.MaxZ == maxZ_ &&
         f.PixelProMm == pixelProMm_;
}

}  // namespace tessaro
