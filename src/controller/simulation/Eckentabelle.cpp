#include "Eckentabelle.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaro {

namespace {

int Achse(int f) {
  return f / 4;
}

// Bit of octant o on axis a.
int Bit(int o, int a) {
  return (o >> a) & 1;
}

// The octant on side `seite` (0 negative, 1 positive) of face f.
int FlaechenOktant(int f, int seite) {
  const int a = Achse(f), i = f % 4;
  const int b = a == 0 ? 1 : 0, c = a == 2 ? 1 : 2;
  return (seite << a) | ((i & 1) << b) | ((i >> 1) << c);
}

// The face between octant o and its neighbour across axis a.
int Flaeche(int o, int a) {
  const int b = a == 0 ? 1 : 0, c = a == 2 ? 1 : 2;
  return 4 * a + Bit(o, b) + 2 * Bit(o, c);
}

// Union-find over the twelve faces.
struct Flaechenteilung {
  std::array<int, 12> von{};
  Flaechenteilung() {
    for (int i = 0; i < 12; ++i) von[i] = i;
  }
  int Finde(int i) { return von[i] == i ? i : von[i] = Finde(von[i]); }
  void Vereine(int a, int b) { von[Finde(a)] = Finde(b); }
};

// The four faces around half-edge h.
std::array<int, 4> FlaechenUm(int h) {
  const int e = h / 2, s = h % 2;
  std::array<int, 4> f{};
  int n = 0;
  for (int fl = 0; fl < 12; ++fl)
    if (Achse(fl) != e && Bit(FlaechenOktant(fl, 0), e) == s) f[n++] = fl;
  return f;
}

bool Vorhanden(unsigned belegung, int f) {
  return Bit(belegung, FlaechenOktant(f, 0)) != Bit(belegung, FlaechenOktant(f, 1));
}

// The material (or air) octant of a face.
int OktantDerArt(unsigned belegung, int f, bool material) {
  const int o = FlaechenOktant(f, 0);
  return (Bit(belegung, o) == 1) == material ? o : FlaechenOktant(f, 1);
}

// The octants on either side of the faces in `kreis`: 0 or 1 per octant, -1
// when the faces do not cut the octants into exactly two sides.
std::array<int, 8> Seiten(std::uint16_t kreis) {
  std::array<int, 8> seite;
  seite.fill(-1);
  int seiten = 0;
  for (int start = 0; start < 8 && seiten <= 2; ++start) {
    if (seite[start] >= 0) continue;
    std::vector<int> offen{start};
    seite[start] = seiten;
    while (!offen.empty()) {
      const int o = offen.back();
      offen.pop_back();
      for (int a = 0; a < 3; ++a) {
        const int n = o ^ (1 << a);
        if ((kreis >> Flaeche(o, a)) & 1 || seite[n] >= 0) continue;
        seite[n] = seiten;
        offen.push_back(n);
      }
    }
    ++seiten;
  }
  if (seiten != 2) seite.fill(-1);
  return seite;
}

// One way of pairing the faces at the pinched half-edges; false when it does
// not give every pass of the point its own side.
bool Versuchen(unsigned belegung, const std::vector<int>& quetschungen, unsigned luft,
               Eckenfall& fall) {
  Flaechenteilung t;
  for (int h = 0; h < 6; ++h) {
    std::array<int, 4> um = FlaechenUm(h);
    std::vector<int> da;
    for (int f : um)
      if (Vorhanden(belegung, f)) da.push_back(f);
    if (da.size() == 2) t.Vereine(da[0], da[1]);
    if (da.size() != 4) continue;
    const auto stelle = std::find(quetschungen.begin(), quetschungen.end(), h);
    const bool umLuft = (luft >> (stelle - quetschungen.begin())) & 1;
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j)
        if (OktantDerArt(belegung, da[i], !umLuft) == OktantDerArt(belegung, da[j], !umLuft))
          t.Vereine(da[i], da[j]);
    if (umLuft) fall.luftpaare |= static_cast<std::uint8_t>(1 << h);
  }
  // Each pass of the point is one ring of faces.
  std::array<int, 12> wurzelKopie;
  wurzelKopie.fill(-1);
  std::vector<std::uint16_t> kreise;
  fall.kopie.fill(-1);
  for (int f = 0; f < 12; ++f) {
    if (!Vorhanden(belegung, f)) continue;
    int& k = wurzelKopie[t.Finde(f)];
    if (k < 0) {
      k = static_cast<int>(kreise.size());
      kreise.push_back(0);
    }
    kreise[k] |= static_cast<std::uint16_t>(1 << f);
    fall.kopie[f] = static_cast<std::int8_t>(k);
  }
  // The two pairs at a pinched half-edge must belong to different passes.
  for (int h : quetschungen) {
    const bool material = !((fall.luftpaare >> h) & 1);
    const std::array<int, 4> um = FlaechenUm(h);
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j)
        if (fall.kopie[um[i]] == fall.kopie[um[j]] &&
            OktantDerArt(belegung, um[i], material) != OktantDerArt(belegung, um[j], material))
          return false;
  }
  fall.kopien = static_cast<std::int8_t>(kreise.size());
  if (kreise.size() > 4) return false;
  if (kreise.size() <= 1) return true;
  // Each copy moves into the side of its ring that no other ring shares.
  for (std::size_t k = 0; k < kreise.size(); ++k) {
    const std::array<int, 8> seite = Seiten(kreise[k]);
    if (seite[0] < 0) return false;
    std::array<bool, 2> geteilt{false, false};
    for (std::size_t j = 0; j < kreise.size(); ++j)
      if (j != k)
        for (int f = 0; f < 12; ++f)
          if ((kreise[j] >> f) & 1) geteilt[seite[FlaechenOktant(f, 0)]] = true;
    if (geteilt[0] == geteilt[1]) return false;
    const int eigen = geteilt[0] ? 1 : 0;
    std::array<int, 3> summe{};
    for (int o = 0; o < 8; ++o)
      if (seite[o] == eigen)
        for (int a = 0; a < 3; ++a) summe[a] += 2 * Bit(o, a) - 1;
    std::array<std::int8_t, 3>& r = fall.richtung[k];
    for (int a = 0; a < 3; ++a) r[a] = static_cast<std::int8_t>((summe[a] > 0) - (summe[a] < 0));
    if (r == std::array<std::int8_t, 3>{0, 0, 0}) return false;
    // Every octant the step may enter lies on the copy's own side.
    for (int o = 0; o < 8; ++o) {
      bool betreten = true;
      for (int a = 0; a < 3; ++a)
        if (r[a] != 0 && 2 * Bit(o, a) - 1 != r[a]) betreten = false;
      if (betreten && seite[o] != eigen) return false;
    }
    for (std::size_t j = 0; j < k; ++j)
      if (fall.richtung[j] == r) return false;
  }
  return true;
}

Eckenfall Loesen(unsigned belegung) {
  std::vector<int> quetschungen;
  for (int h = 0; h < 6; ++h) {
    int n = 0;
    for (int f : FlaechenUm(h)) n += Vorhanden(belegung, f);
    if (n == 4) quetschungen.push_back(h);
  }
  // Material is kept apart where it can be; the air only where it must.
  std::vector<unsigned> versuche;
  for (unsigned luft = 0; luft < (1u << quetschungen.size()); ++luft) versuche.push_back(luft);
  std::stable_sort(versuche.begin(), versuche.end(),
                   [](unsigned a, unsigned b) { return std::popcount(a) < std::popcount(b); });
  for (unsigned luft : versuche) {
    Eckenfall fall;
    if (Versuchen(belegung, quetschungen, luft, fall)) return fall;
  }
  throw std::logic_error("Eckentabelle: Belegung " + std::to_string(belegung) + " ungelöst");
}

std::array<Eckenfall, 256> Tabelle() {
  std::array<Eckenfall, 256> t;
  for (unsigned b = 0; b < 256; ++b) t[b] = Loesen(b);
  return t;
}

}  // namespace

const Eckenfall& Ecke(unsigned belegung) {
  static const std::array<Eckenfall, 256> tabelle = Tabelle();
  return tabelle[belegung & 255];
}

}  // namespace tessaro
