/*
 * Checks a triangle list as an STL reader would and returns only the first fault it finds.
 * Vertices are numbered by exact coordinates while the bounding box and signed volume build up.
 * Degenerate triangles are reported, and directed edges are counted to test that the mesh is
 * closed and consistently oriented. The triangles around each vertex are walked as a fan. Pieces
 * come from union-find over the triangles, and the genus from the Euler characteristic.
 */
#include "Netzpruefung.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace tessaro::test {

namespace {
using Punkt = std::array<float, 3>;

// Union-find over vertex numbers; Finde shortens the path as it goes.
struct Mengen {
  std::vector<int> von;
  explicit Mengen(int n) : von(n) { std::iota(von.begin(), von.end(), 0); }
  int Finde(int i) { return von[i] == i ? i : von[i] = Finde(von[i]); }
  // Hangs a's root under b's root, with no ranks.
  void Vereine(int a, int b) { von[Finde(a)] = Finde(b); }
};
}  // namespace

Netzbefund Pruefen(const std::vector<Dreieck>& dreiecke) {
  Netzbefund b;
  b.min.fill(1e300);
  b.max.fill(-1e300);
  std::map<Punkt, int> nummer;
  std::map<std::pair<int, int>, int> kanten;  // directed edge -> count
  std::vector<std::array<int, 3>> ecken;
  for (const Dreieck& d : dreiecke) {
    std::array<int, 3> e{};
    for (int i = 0; i < 3; ++i) {
      // emplace keeps the number of a repeated point, so new points get 0, 1, 2, ... in the order
      // they first appear.
      e[i] = nummer.emplace(d.ecken[i], static_cast<int>(nummer.size())).first->second;
      for (int t = 0; t < 3; ++t) {
        b.min[t] = std::min<double>(b.min[t], d.ecken[i][t]);
        b.max[t] = std::max<double>(b.max[t], d.ecken[i][t]);
      }
    }
    // A degenerate triangle adds no edges, volume or fan, but its corners stay numbered and in the
    // box.
    if (e[0] == e[1] || e[1] == e[2] || e[0] == e[2]) {
      if (b.fehler.empty()) b.fehler = "Dreieck mit zwei gleichen Ecken";
      continue;
    }
    ecken.push_back(e);
    for (int i = 0; i < 3; ++i) ++kanten[{e[i], e[(i + 1) % 3]}];
    const auto& p = d.ecken;
    // Adds det(p0,p1,p2)/6, the signed volume of the tetrahedron from the origin; over a closed
    // outward mesh the sum is the enclosed volume.
    b.volumen += (double{p[0][0]} * (double{p[1][1]} * p[2][2] - double{p[1][2]} * p[2][1]) -
                  double{p[0][1]} * (double{p[1][0]} * p[2][2] - double{p[1][2]} * p[2][0]) +
                  double{p[0][2]} * (double{p[1][0]} * p[2][1] - double{p[1][1]} * p[2][0])) /
                 6;
  }
  // Closed and oriented: each directed edge once, and its reverse once.
  for (const auto& [k, n] : kanten) {
    const auto gegen = kanten.find({k.second, k.first});
    if ((n != 1 || gegen == kanten.end() || gegen->second != 1) && b.fehler.empty())
      b.fehler = "Kante " + std::to_string(k.first) + "-" + std::to_string(k.second) + " " +
                 std::to_string(n) + " mal, Gegenrichtung " +
                 std::to_string(gegen == kanten.end() ? 0 : gegen->second) + " mal";
  }
  // 2-manifold at every vertex: its triangles form one fan.
  const int v = static_cast<int>(nummer.size());
  std::vector<std::vector<std::pair<int, int>>> faecher(v);
  for (const auto& e : ecken)
    for (int i = 0; i < 3; ++i) faecher[e[i]].push_back({e[(i + 1) % 3], e[(i + 2) % 3]});
  for (int p = 0; p < v && b.fehler.empty(); ++p) {
    std::map<int, int> weiter;
    // A repeated a overwrites its entry, so the walk later falls short of the fan size.
    for (auto [a, c] : faecher[p]) weiter[a] = c;
    // A simple closed fan returns to its start after exactly as many steps as it has triangles,
    // e.g. 4 for 4 triangles. Two fans sharing a vertex cover only one cycle, and an empty fan
    // gives 0 steps, which passes.
    int schritte = 0, q = faecher[p].empty() ? -1 : faecher[p][0].first;
    const int start = q;
    do {
      const auto w = weiter.find(q);
      if (w == weiter.end()) break;
      q = w->second;
      ++schritte;
    } while (q != start && schritte <= static_cast<int>(faecher[p].size()));
    if (schritte != static_cast<int>(faecher[p].size()))
      b.fehler = "Ecke " + std::to_string(p) + " ist kein einfacher Fächer";
  }
  Mengen m(v);
  for (const auto& e : ecken) {
    m.Vereine(e[0], e[1]);
    m.Vereine(e[1], e[2]);
  }
  std::set<int> teile;
  // Vertices used only by degenerate triangles are never joined, so each counts as its own piece.
  for (int p = 0; p < v; ++p) teile.insert(m.Finde(p));
  b.teile = static_cast<int>(teile.size());
  // Euler: V - E + F = 2 (pieces - handles).
  const long euler =
      static_cast<long>(v) - static_cast<long>(kanten.size() / 2) + static_cast<long>(ecken.size());
  // For a tetrahedron, V=4, E=6 and F=4 give 2, so one piece has genus 0; a torus gives 0 and
  // genus 1.
  b.geschlecht = static_cast<int>((2 * b.teile - euler) / 2);
  return b;
}

}  // namespace tessaro::test
