/*
 * Builds a binary STL image of a Teilnetz in memory and passes it to DateiSchreiben. StlBytes
 * sizes the whole string up front from the triangle count. It writes the padded header and the
 * count, then for each triangle its normal from Normale followed by its nine corner floats.
 * StlSchreiben only chains StlBytes to the file writer.
 */
#include "StlDatei.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Dateizugriff.h"

namespace tessaro {

// The floats and the count are copied byte for byte in host order, so the output matches the
// format only on a little-endian host.
static_assert(std::endian::native == std::endian::little, "STL is little-endian");

namespace {
// Readers take a header starting with "solid" for a text file.
constexpr char Kopf[] = "Tessaro5: Fertigteil, mm, Maschinenkoordinaten (G53)";
// Each triangle takes 12 floats of 4 bytes plus 2 trailing bytes: 48 + 2 = 50.
constexpr std::size_t KopfLaenge = 80, DreieckLaenge = 50;

// The cursor is taken by reference, so each call moves the caller's write position 4 bytes on.
void Anhaengen(char*& p, float v) {
  std::memcpy(p, &v, 4);
  p += 4;
}

// The normal is the normalised cross product of the edges e1−e0 and e2−e0, computed in double, so
// its direction follows the corner order. Corners (0,0,0), (1,0,0), (0,1,0) give u = (1,0,0), v =
// (0,1,0), n = (0,0,1) and l = 1.
std::array<float, 3> Normale(const Dreieck& d) {
  const auto& e = d.ecken;
  double u[3], v[3];
  for (int t = 0; t < 3; ++t) {
    u[t] = double{e[1][t]} - e[0][t];
    v[t] = double{e[2][t]} - e[0][t];
  }
  const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                       u[0] * v[1] - u[1] * v[0]};
  const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // Collinear or repeated corners give l = 0; the zero vector is returned instead of dividing by
  // zero.
  if (l == 0) return {0, 0, 0};
  return {static_cast<float>(n[0] / l), static_cast<float>(n[1] / l), static_cast<float>(n[2] / l)};
}
}  // namespace

std::string StlBytes(const Teilnetz& netz) {
  const std::uint32_t anzahl = static_cast<std::uint32_t>(netz.dreiecke.size());
  // The string is zero-filled, so the two bytes skipped per triangle stay zero. Three triangles
  // give 80 + 4 + 150 = 234 bytes.
  std::string bytes(KopfLaenge + 4 + DreieckLaenge * anzahl, '\0');
  // The header is padded with spaces after the text; sizeof Kopf − 1 leaves out the terminating
  // NUL.
  std::memset(bytes.data(), ' ', KopfLaenge);
  std::memcpy(bytes.data(), Kopf, sizeof Kopf - 1);
  std::memcpy(bytes.data() + KopfLaenge, &anzahl, 4);
  char* p = bytes.data() + KopfLaenge + 4;
  for (const Dreieck& d : netz.dreiecke) {
    for (float v : Normale(d)) Anhaengen(p, v);
    for (const auto& ecke : d.ecken)
      for (float v : ecke) Anhaengen(p, v);
    p += 2;
  }
  return bytes;
}

bool StlSchreiben(const Teilnetz& netz, const std::string& pfad, std::string& fehler) {
  return DateiSchreiben(pfad, StlBytes(netz), fehler);
}

}  // namespace tessaro
