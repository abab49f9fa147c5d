/*
 * Turns one report row into a flat byte string and back, so that a worker process can hand its row
 * to the parent. Packer writes every field, numbers included, as its decimal length, a colon and
 * its bytes. Entpacker walks the same sequence with a position that only moves forward, and it
 * fails on a malformed length or a missing colon. ZeileAuspacken must read the fields in exactly
 * the order ZeileVerpacken writes them. The counts of tools and subprograms come before their
 * entries, so the reader knows how many entries to take.
 */
#include "Berichtszeile.h"

#include <charconv>
#include <cstddef>

#include "controller/Zahlwandlung.h"

namespace tessaro {

namespace {

// Each field as its length, a colon and its bytes.
class Packer {
 public:
  // Example: "abc" becomes "3:abc" and an empty text becomes "0:", so a text may hold colons or
  // digits without confusing the reader.
  void Text(const std::string& s) { bytes += std::to_string(s.size()) + ":" + s; }
  // A number goes out as its shortest text, which reads back as the same double, so the round trip
  // loses nothing.
  void Zahl(double v) { Text(KuerzesterText(v)); }
  std::string bytes;
};

class Entpacker {
 public:
  explicit Entpacker(const std::string& b) : b_(b) {}
  bool Text(std::string& s) {
    std::size_t n = 0;
    const char* anfang = b_.data() + pos_;
    // The length digits are read first. A field is rejected on a non-digit start, on overflow, on
    // running into the end, or when anything but a colon follows the digits.
    const auto r = std::from_chars(anfang, b_.data() + b_.size(), n);
    if (r.ec != std::errc() || r.ptr == b_.data() + b_.size() || *r.ptr != ':') return false;
    // The position moves past the colon, onto the first byte of the field.
    pos_ = static_cast<std::size_t>(r.ptr - b_.data()) + 1;
    // The length must fit in what is left. It is written as n > size - pos so that no sum can
    // overflow. For example, "5:ab" fails here.
    if (n > b_.size() - pos_) return false;
    s.assign(b_, pos_, n);
    pos_ += n;
    return true;
  }
  bool Zahl(double& v) {
    std::string t;
    if (!Text(t)) return false;
    const auto r = GleitzahlLesen(t.data(), t.data() + t.size(), v);
    // The whole text must be the number, so "1.5x" is rejected even though its start reads as one.
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
  }
  bool Ganz(int& v) {
    double d = 0;
    if (!Zahl(d)) return false;
    // An int that ZeileVerpacken wrote as a double reads back unchanged.
    v = static_cast<int>(d);
    return true;
  }
  bool Ende() const { return pos_ == b_.size(); }

 private:
  // b_ is a reference, so the Entpacker must not outlive the string it was given.
  const std::string& b_;
  std::size_t pos_ = 0;
};

}  // namespace

// Example: "bilder/001_a.png" gives "bilder/001_a_klein.png", and a name without ".png", such as
// "x", gives "x_klein.png".
std::string Vorschaudatei(const std::string& bild) {
  const std::string ende = ".png";
  const bool mitEnde =
      bild.size() >= ende.size() && bild.compare(bild.size() - ende.size(), ende.size(), ende) == 0;
  return (mitEnde ? bild.substr(0, bild.size() - ende.size()) : bild) + "_klein.png";
}

std::string ZeileVerpacken(const Berichtszeile& z) {
  Packer p;
  const Ergebnis& e = z.ergebnis;
  p.Text(z.programm);
  p.Text(e.art);
  p.Text(e.meldung);
  p.Text(e.datei);
  p.Zahl(e.zeile);
  p.Text(e.quelltext);
  // The presence and the value of the optional time are written separately, so a missing time and
  // a time of zero stay apart.
  p.Text(e.zeit ? "1" : "0");
  p.Zahl(e.zeit.value_or(0));
  p.Text(e.zeittext);
  p.Zahl(static_cast<double>(z.werkzeuge.size()));
  for (const Werkzeugeintrag& w : z.werkzeuge) {
    p.Zahl(w.nummer);
    p.Text(w.typ);
    p.Zahl(w.durchmesser);
  }
  p.Zahl(static_cast<double>(z.unterprogramme.size()));
  for (const std::string& u : z.unterprogramme) p.Text(u);
  p.Text(z.bildSchraeg);
  p.Text(z.bildOben);
  // An empty text stands for no size, and ZeileAuspacken reads it back as none.
  p.Text(z.groesse ? GroessenName(*z.groesse) : "");
  p.Text(z.vergleich ? "1" : "0");
  if (z.vergleich) {
    const Vergleichsausgang& v = *z.vergleich;
    const Teilevergleich t = v.vergleich.value_or(Teilevergleich{});
    // -1 marks an outcome without a Teilevergleich. The counts that follow it are then those of a
    // default Teilevergleich.
    p.Zahl(v.vergleich ? static_cast<int>(t.urteil) : -1);
    p.Zahl(static_cast<double>(t.zuvielVoxel));
    p.Zahl(static_cast<double>(t.restVoxel));
    p.Zahl(t.zuvielMm3);
    p.Zahl(t.restMm3);
    p.Text(v.rohteilWeichtAb ? "1" : "0");
    p.Zahl(v.toleranzMm);
    p.Zahl(v.musterZeit);
    p.Text(v.musterZeittext);
  }
  p.Text(z.bildVergleich);
  return p.bytes;
}

bool ZeileAuspacken(const std::string& bytes, Berichtszeile& z) {
  Entpacker l(bytes);
  Ergebnis& e = z.ergebnis;
  std::string mitZeit;
  double zeit = 0;
  int werkzeuge = 0, unterprogramme = 0;
  if (!(l.Text(z.programm) && l.Text(e.art) && l.Text(e.meldung) && l.Text(e.datei) &&
        l.Ganz(e.zeile) && l.Text(e.quelltext) && l.Text(mitZeit) && l.Zahl(zeit) &&
        l.Text(e.zeittext) && l.Ganz(werkzeuge)))
    return false;
  // The time is kept only when its flag is "1"; otherwise the value that was read is dropped.
  if (mitZeit == "1") e.zeit = zeit;
  // Each entry takes several bytes: a count beyond the bytes is no row.
  const auto passt = [&](int n) { return n >= 0 && static_cast<std::size_t>(n) <= bytes.size(); };
  // The check runs before assign, so a damaged count cannot make assign allocate a huge vector.
  if (!passt(werkzeuge)) return false;
  z.werkzeuge.assign(static_cast<std::size_t>(werkzeuge), {});
  for (Werkzeugeintrag& w : z.werkzeuge)
    if (!(l.Ganz(w.nummer) && l.Text(w.typ) && l.Zahl(w.durchmesser))) return false;
  if (!l.Ganz(unterprogramme) || !passt(unterprogramme)) return false;
  z.unterprogramme.assign(static_cast<std::size_t>(unterprogramme), {});
  for (std::string& u : z.unterprogramme)
    if (!l.Text(u)) return false;
  std::string groesse, mitVergleich;
  if (!(l.Text(z.bildSchraeg) && l.Text(z.bildOben) && l.Text(groesse) && l.Text(mitVergleich)))
    return false;
  Fenstergroesse g;
  // An empty name means no size, and an unknown name makes the whole row invalid.
  if (groesse.empty())
    z.groesse.reset();
  else if (GroesseAusName(groesse, g))
    z.groesse = g;
  else
    return false;
  if (mitVergleich == "1") {
    Vergleichsausgang v;
    Teilevergleich t;
    int urteil = 0;
    double zuviel = 0, rest = 0;
    std::string rohteil;
    if (!(l.Ganz(urteil) && l.Zahl(zuviel) && l.Zahl(rest) && l.Zahl(t.zuvielMm3) &&
          l.Zahl(t.restMm3) && l.Text(rohteil) && l.Zahl(v.toleranzMm) && l.Zahl(v.musterZeit) &&
          l.Text(v.musterZeittext)))
      return false;
    // A judgement above Ausschuss is rejected. A negative one leaves the comparison empty, while
    // its other fields are still taken.
    if (urteil > static_cast<int>(Urteil::Ausschuss)) return false;
    if (urteil >= 0) {
      t.urteil = static_cast<Urteil>(urteil);
      t.zuvielVoxel = static_cast<std::int64_t>(zuviel);
      t.restVoxel = static_cast<std::int64_t>(rest);
      v.vergleich = t;
    }
    v.rohteilWeichtAb = rohteil == "1";
    z.vergleich = v;
  }
  // The row is whole only when the last picture is read and no bytes are left over.
  return l.Text(z.bildVergleich) && l.Ende();
}

}  // namespace tessaro
