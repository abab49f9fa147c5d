#include "Werkzeugprofil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "controller/Zahlwandlung.h"

namespace tessaro {

std::string_view WkzProfil(int typIndex) {
  // clang-format off
  static constexpr std::array<std::string_view, 15> profile = {
      "G6^G0X0Y0^G1X1Y1^G01X0.7YA0^G01X0YA0^G7^G0X0.5YA0^G01XB0YA1^G01XB0YA3^G01X0YA3.2^G4X1Y1^G5X1Y1",
      "G6^G0X0Y0^G1X1Y0.5^G01X1YA0^G01X0YA0^G7^G0XB0YA0^G01XB0YA3^G01X0YA2.6^G4X1Y0.5^G5X1Y0.5",
      "G6^G0X0Y0^G01X1Y0^G01X1YA0^G01X0YA0^G7^G0XB0YA0^G01XB0YA0.1^G02XB0YA0.3I0.1J0.1^G1XB0YA2.5^G1X0YA2.1^G4X1Y0^G5X1Y0",
      "G6^G0X0.75YA0.05^G01X0.7Y0.05^G01X0.95Y0^G01X1YA0^G01X0.75YA0.05^G7^G0X0YA0.2^G1X0.5YA0^G01X0.55Y0.15^G01X0.85Y0.15^G01X0.9YA0^G03X0.754YA0.354I-0.5J0^G01X0.654YA0.454^G01XB0YA0.55^G01XB0YA1^G01X0YA0.9^G4X1Y0^G5X1Y0.2",
      "G6^G0X0Y0^G03X0Y2I0J1^G7^G0X0.7071Y1.7071^G01XB-0.05Y2.8^G01XB0Y2.8^G01XB0Y5^G01X0Y5.15",
      "G6^G0X0Y0.5^G03X0.5Y0I0.5J0^G03X1Y0.5I0J0.5^G01X1YA0^G01X0YA0^G7^G01X0.95YA0^G01XB-0.08YA0.4^G01XB0YA0.4^G01XB0YA1.9^G01XB-0.1YA2^G01X0YA1.8^G04X0.7Y0",
      "G6^G0X0.6Y0.1^G01X0.85Y0.1^G01X1Y0.85^G01X1Y1.65^G01X0.85Y1.8^G01X0.6Y1.8^G01X0.6Y0.8^G7^G0X0Y0^G01X0.6Y0^G01X0.85Y1.8^G01X0.65Y2.1^G01X0.65Y3.6^G01X0.85Y4.2^G01X0.85Y5.6^G01X0Y5.2",
      "G6^G0X0.6Y0.1^G01X0.85Y0.1^G01X1Y1.45^G01X1Y3.65^G01X0.85Y3.8^G01X0.6Y3.8^G01X0.6Y0.8^G7^G0X0Y0^G01X0.85Y0^G01X0.85Y3.8^G01X0.75Y4.1^G01X0.75Y4.5^G02X0.75Y4.9I1.2J0.2^G01X0.75Y7.2^G01X0Y7.5",
      "G6^G0X0.6Y0.05^G01X1Y0^G01X1YA0^G01X0.6YA0^G01X0.6Y0.05^G7^G0X0Y0.05^G01X0.6Y0.05^G01X0.6YA-0.05^G01X0.35YA-0.05^G01X0.35YA0.1^G01XB0YA0.2^G01XB0YA0.9^G01X0YA1^G4X1Y0^G5X1Y0",
      "G6^G0X0.6Y0^G01X1Y0^G01X0.6YA0^G01X0.6Y0^G7^G0X0Y0.1^G01X0.8Y0.1^G01X0.6YA-0.05^G02X0.4YA0.15I0J0.2^G1XB0YA0.3^G01XB0YA1.2^G01X0YA1.1^G4X1Y0^G5X1Y0",
      "G6^G0X0Y0^G01X0.75Y0^G02X1Y0.25I0.25J0^G01X1YA0^G01X0YA0^G7^G0X0.8YA0^G01XB0YA0.1^G01XB0YA0.2^G02XB0YA0.4I0.3J0.1^G1XB0YA1.5^G1X0YA1.3^G4X0.75Y0^G5X1Y0.25",
      "G6^G0X0Y0^G01X1Y0^G01X1YA0^G01X0YA0^G7^G0X0.95YA0^G01X0.95YA0.1^G02X0.95YA0.3I0J0.1^G1XB0YA1.1^G1XB0YA1.5^G1X0YA1.1^G4X1Y0^G5X1Y0",
      "G6^G0X0.6536Y0^G01X1Y0.2^G01X0.6536YA0^G7^G0X0Y0.1^G01X0.654Y0.1^G01X0.654YA0^G01XB0YA0.1^G02XB0YA0.3I0.3J0.1^G01XB0YA1.5^G01X0YA1.3^G4X0.6536Y0",
      "",
      "",
  };
  // clang-format on
  if (typIndex < 0 || typIndex >= static_cast<int>(profile.size())) return {};
  // An index outside the table gives an empty view, which ProfilLesen turns into no elements.
  return profile[static_cast<std::size_t>(typIndex)];
}

namespace {
bool Adresse(char c) { return c == 'X' || c == 'Y' || c == 'I' || c == 'J'; }

// Reads the number at `pos` up to the next address letter; false when it is none.
bool Zahl(std::string_view s, std::size_t& pos, double& wert) {
  std::size_t ende = pos;
  while (ende < s.size() && !Adresse(s[ende])) ++ende;
  const auto [p, ec] = GleitzahlLesen(s.data() + pos, s.data() + ende, wert);
  // The text must be read right up to the next address letter. pos moves there even on failure, so
  // parsing goes on past a bad number.
  const bool ok = ec == std::errc() && p == s.data() + ende;
  pos = ende;
  return ok;
}
}  // namespace

std::vector<Profilelement> ProfilLesen(std::string_view profil, double l1Faktor, double d2Faktor) {
  std::vector<Profilelement> elemente;
  while (!profil.empty()) {
    const std::size_t trenner = profil.find('^');
    const std::string_view teil = profil.substr(0, trenner);
    // Each piece between separators becomes one element; a trailing '^' adds no empty one.
    profil = trenner == std::string_view::npos ? std::string_view{} : profil.substr(trenner + 1);
    Profilelement e;
    std::size_t pos = 1;  // after the 'G'
    double g = 0;
    // An element whose G part or any value fails to read is kept, but it is marked as not lesbar.
    e.lesbar = !teil.empty() && teil[0] == 'G' && Zahl(teil, pos, g);
    e.g = static_cast<int>(g);
    while (pos < teil.size()) {
      const char adresse = teil[pos++];
      double zusatz = 0;
      // A letter A or B after the address adds l1Faktor or d2Faktor: YA0.5 with l1Faktor 3 gives y
      // = 3.5.
      if (pos < teil.size() && (teil[pos] == 'A' || teil[pos] == 'B')) zusatz = teil[pos++] == 'A' ? l1Faktor : d2Faktor;
      double v = 0;
      if (!Zahl(teil, pos, v)) e.lesbar = false;
      v += zusatz;
      switch (adresse) {
        case 'X': e.x = v < 0 ? 0 : v; break;
        case 'Y': e.y = v < 0 ? 0 : v; break;
        case 'I': e.i = v; break;
        default: e.j = v; break;
      }
    }
    elemente.push_back(e);
  }
  return elemente;
}

namespace {
constexpr double Pi = 3.14159265358979323846;
// No segment or arc of a tool that fits the rasters needs more points.
constexpr double MaxPunkteJeElement = 20000;

double Winkel(double x, double y) {
  const double w = std::atan2(y, x);
  return w < 0 ? w + 2 * Pi : w;
}

class Stift {
 public:
  explicit Stift(Umriss& u) : u_(u) {}

  void Springen(double x, double y) {
    x_ = x, y_ = y;
    ohnePunkt_ = false;
  }

  void Gerade(double x, double y) {
    // Before any jump, a line only places the pen; an arc in that state draws nothing but still
    // moves the pen.
    if (ohnePunkt_) return Springen(x, y);
    const double dx = x - x_, dy = y - y_;
    // This gives about 1.1 points per unit of length, spread evenly, with the last one half a step
    // short of the end. From (0,0) to (10,0), n = 11 and the points lie at 0.91, 1.82 … 9.09 and
    // 9.55, each with normal (0, -0.91), which is not unit length.
    const double laenge = 1.1 * std::sqrt(dx * dx + dy * dy);
    // The negated comparison makes a NaN length mark the outline too large as well.
    if (!(laenge < MaxPunkteJeElement)) {
      u_.zuGross = true;
    } else {
      const int n = std::max(static_cast<int>(std::nearbyint(laenge)), 1);
      const double sx = dx / n, sy = dy / n;
      for (int k = 1; k < n; ++k) Punkt(x_ + k * sx, y_ + k * sy, sy, -sx);
      Punkt(x - sx / 2, y - sy / 2, sy, -sx);
    }
    x_ = x, y_ = y;
  }

  void Bogen(bool uhrzeiger, double x, double y, double i, double j) {
    const double mx = x_ + i, my = y_ + j;
    const double a0 = Winkel(x_ - mx, y_ - my), a1 = Winkel(x - mx, y - my);
    double delta = a1 - a0;
    // A zero radius, or start and end at the same angle from the centre, draws nothing; the pen
    // still moves.
    const bool zeichnen = !ohnePunkt_ && (i != 0 || j != 0) && delta != 0;
    x_ = x, y_ = y;
    if (!zeichnen) return;
    if (uhrzeiger && delta > 0) delta -= 2 * Pi;
    if (!uhrzeiger && delta < 0) delta += 2 * Pi;
    const double rho = std::sqrt(i * i + j * j);
    // The angle step is 0.6 / rho, about 0.6 units of arc per point, and negative for clockwise.
    // With rho 2 and half a turn, m is 0.3 and n is 10 points from a0 + 0.3, the last one short of
    // the end. The normals are unit length and point outward.
    const double m = (uhrzeiger ? -0.6 : 0.6) / rho;
    const double schritte = std::fabs(delta / m);
    if (!(schritte < MaxPunkteJeElement)) {
      u_.zuGross = true;
      return;
    }
    const int n = static_cast<int>(std::nearbyint(schritte));
    for (int k = 1; k <= n; ++k) {
      const double a = a0 + k * m, c = std::cos(a), s = std::sin(a);
      Punkt(mx + rho * c, my + rho * s, c, s);
    }
  }

  // Copied into each point; G6 sets it and G7 clears it.
  bool schneide = true;

 private:
  void Punkt(double x, double y, double nr, double nz) { u_.punkte.push_back({x, y, nr, nz, schneide}); }

  Umriss& u_;
  double x_ = 0, y_ = 0;
  bool ohnePunkt_ = true;
};
}  // namespace

Umriss UmrissZeichnen(const std::vector<Profilelement>& elemente, double radius) {
  Umriss u;
  Stift stift(u);
  for (const Profilelement& e : elemente) {
    // Profile values are multiples of the radius. G4 and G5 add ring entries with their scaled
    // position and code, other G numbers are skipped, and lesbar is not consulted.
    const double x = e.x * radius, y = e.y * radius;
    switch (e.g) {
      case 0: stift.Springen(x, y); break;
      case 1: stift.Gerade(x, y); break;
      case 2:
      case 3: stift.Bogen(e.g == 2, x, y, e.i * radius, e.j * radius); break;
      case 4:
      case 5: u.ringe.push_back({x, y, e.g}); break;
      case 6:
      case 7: stift.schneide = e.g == 6; break;
      default: break;
    }
  }
  return u;
}

}  // namespace tessaro
