// PngEigenKodieren: PNG without libpng. Each row takes the filter (Sub or Up)
// that leaves the smaller bytes; one deflate block with the fixed codes and
// greedy matches from a short hash chain packs the flat areas of the
// pictures well enough.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "PngKodierung.h"

namespace tessaro {

namespace {

constexpr int Fenster = 32768, KuerzesterTreffer = 3, LaengsterTreffer = 258, Kettentiefe = 16;

// Writes bits as deflate wants them: least significant first.
class Bitstrom {
 public:
  explicit Bitstrom(std::string& ziel) : ziel_(ziel) {}
  void Bits(std::uint32_t wert, int anzahl) {
    puffer_ |= static_cast<std::uint64_t>(wert) << belegt_;
    belegt_ += anzahl;
    while (belegt_ >= 8) {
      ziel_ += static_cast<char>(puffer_ & 0xFF);
      puffer_ >>= 8;
      belegt_ -= 8;
    }
  }
  // A Huffman code goes most significant bit first.
  void Code(std::uint32_t code, int laenge) {
    std::uint32_t r = 0;
    for (int i = 0; i < laenge; ++i) r |= (code >> i & 1u) << (laenge - 1 - i);
    Bits(r, laenge);
  }
  void Abschliessen() {
    if (belegt_ > 0) Bits(0, 8 - belegt_);
  }

 private:
  std::string& ziel_;
  std::uint64_t puffer_ = 0;
  int belegt_ = 0;
};

// The fixed literal/length code of symbol s (0..287).
void Symbol(Bitstrom& b, int s) {
  if (s < 144)
    b.Code(0x30 + s, 8);
  else if (s < 256)
    b.Code(0x190 + s - 144, 9);
  else if (s < 280)
    b.Code(s - 256, 7);
  else
    b.Code(0xC0 + s - 280, 8);
}

constexpr std::array<int, 29> LaengenBasis = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                              15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                              67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LaengenExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> AbstandBasis = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> AbstandExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

template <std::size_t N>
int Stufe(const std::array<int, N>& basis, int wert) {
  int i = 0;
  while (i + 1 < static_cast<int>(N) && basis[i + 1] <= wert) ++i;
  return i;
}

void Treffer(Bitstrom& b, int laenge, int abstand) {
  const int l = Stufe(LaengenBasis, laenge);
  Symbol(b, 257 + l);
  b.Bits(laenge - LaengenBasis[l], LaengenExtra[l]);
  const int a = Stufe(AbstandBasis, abstand);
  b.Code(a, 5);
  b.Bits(abstand - AbstandBasis[a], AbstandExtra[a]);
}

std::uint32_t Streuwert(const std::uint8_t* p) {
  return ((p[0] << 16 | p[1] << 8 | p[2]) * 2654435761u) >> 17;
}

// zlib stream of the data: one final block with the fixed codes.
std::string Deflate(const std::vector<std::uint8_t>& d) {
  std::string z = "\x78\x01";
  Bitstrom b(z);
  b.Bits(1, 1);  // last block
  b.Bits(1, 2);  // fixed codes
  const int n = static_cast<int>(d.size());
  // The chain links live in a ring as long as the window: a link is only
  // followed while it lies inside the window, before the ring overwrites it.
  std::vector<int> kopf(1 << 15, -1), vorher(Fenster, -1);
  auto eintragen = [&](int i) {
    if (i + KuerzesterTreffer > n) return;
    const std::uint32_t h = Streuwert(&d[static_cast<std::size_t>(i)]);
    vorher[static_cast<std::size_t>(i % Fenster)] = kopf[h];
    kopf[h] = i;
  };
  for (int i = 0; i < n;) {
    int besteLaenge = 0, besterAbstand = 0;
    if (i + KuerzesterTreffer <= n) {
      int k = kopf[Streuwert(&d[static_cast<std::size_t>(i)])];
      for (int tiefe = 0; k >= 0 && i - k <= Fenster && tiefe < Kettentiefe; ++tiefe) {
        const int grenze = std::min(LaengsterTreffer, n - i);
        int l = 0;
        while (l < grenze &&
               d[static_cast<std::size_t>(k + l)] == d[static_cast<std::size_t>(i + l)])
          ++l;
        if (l > besteLaenge) {
          besteLaenge = l;
          besterAbstand = i - k;
          if (l == grenze) break;
        }
        k = vorher[static_cast<std::size_t>(k % Fenster)];
      }
    }
    if (besteLaenge >= KuerzesterTreffer) {
      Treffer(b, besteLaenge, besterAbstand);
      for (int j = 0; j < besteLaenge; ++j) eintragen(i + j);
      i += besteLaenge;
    } else {
      Symbol(b, d[static_cast<std::size_t>(i)]);
      eintragen(i);
      ++i;
    }
  }
  Symbol(b, 256);
  b.Abschliessen();
  std::uint32_t s1 = 1, s2 = 0;
  for (const std::uint8_t c : d) {
    s1 = (s1 + c) % 65521;
    s2 = (s2 + s1) % 65521;
  }
  const std::uint32_t adler = s2 << 16 | s1;
  for (int k = 24; k >= 0; k -= 8) z += static_cast<char>(adler >> k & 0xFF);
  return z;
}

std::uint32_t Crc(const std::string& s) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char ch : s) {
    c ^= static_cast<std::uint8_t>(ch);
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

void Gross32(std::string& s, std::uint32_t v) {
  for (int k = 24; k >= 0; k -= 8) s += static_cast<char>(v >> k & 0xFF);
}

void Abschnitt(std::string& datei, const char* typ, const std::string& daten) {
  Gross32(datei, static_cast<std::uint32_t>(daten.size()));
  const std::string inhalt = typ + daten;
  datei += inhalt;
  Gross32(datei, Crc(inhalt));
}

// The rows as PNG wants them: the filter byte, then the filtered pixel bytes.
std::vector<std::uint8_t> Zeilen(const Pixelpuffer& bild, int kanaele) {
  const std::size_t breite = static_cast<std::size_t>(bild.Breite()) * kanaele;
  std::vector<std::uint8_t> roh(breite), oben(breite, 0), sub(breite), auf(breite), alles;
  alles.reserve((breite + 1) * static_cast<std::size_t>(bild.Hoehe()));
  for (int r = 0; r < bild.Hoehe(); ++r) {
    const std::uint32_t* px = bild.Zeile(r);
    for (int c = 0; c < bild.Breite(); ++c) {
      std::uint8_t* z = &roh[static_cast<std::size_t>(c) * kanaele];
      z[0] = px[c] >> 16 & 0xFF;
      z[1] = px[c] >> 8 & 0xFF;
      z[2] = px[c] & 0xFF;
      if (kanaele == 4) z[3] = px[c] >> 24;
    }
    long summeSub = 0, summeAuf = 0;
    for (std::size_t i = 0; i < breite; ++i) {
      sub[i] = static_cast<std::uint8_t>(
          roh[i] - (i >= static_cast<std::size_t>(kanaele) ? roh[i - kanaele] : 0));
      auf[i] = static_cast<std::uint8_t>(roh[i] - oben[i]);
      summeSub += std::abs(static_cast<std::int8_t>(sub[i]));
      summeAuf += std::abs(static_cast<std::int8_t>(auf[i]));
    }
    const bool mitSub = summeSub <= summeAuf;
    alles.push_back(mitSub ? 1 : 2);
    alles.insert(alles.end(), (mitSub ? sub : auf).begin(), (mitSub ? sub : auf).end());
    oben.swap(roh);
  }
  return alles;
}

}  // namespace

void PngEigenKodieren(const Pixelpuffer& bild, bool deckend, std::string& bytes) {
  std::string kopf;
  Gross32(kopf, static_cast<std::uint32_t>(bild.Breite()));
  Gross32(kopf, static_cast<std::uint32_t>(bild.Hoehe()));
  kopf += static_cast<char>(8);                // bits per channel
  kopf += static_cast<char>(deckend ? 2 : 6);  // RGB or RGBA
  kopf += std::string(3, '\0');                // deflate, adaptive filters, no interlace
  bytes += "\x89PNG\r\n\x1a\n";
  Abschnitt(bytes, "IHDR", kopf);
  Abschnitt(bytes, "IDAT", Deflate(Zeilen(bild, deckend ? 3 : 4)));
  Abschnitt(bytes, "IEND", "");
}

}  // namespace tessaro
