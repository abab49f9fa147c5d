#include "Programmspeicher.h"

#include "FehlerKatalog.h"
#include "controller/Steuerung.h"

namespace tessaro {

void Programmspeicher::GrundrahmenOben() { rahmen_.resize(1); }

void Programmspeicher::LaufStart() {
  GrundrahmenOben();
  TAufrufRahmen& g = rahmen_.front();
  g.Programm = st_.ui.AktiverTab();
  g.Wiederholungen = 0;
  g.ErsteZeile = 0;
  g.AktZeile = -1;
  g.LetzteZeile = st_.ui.ZeilenAnzahl(g.Programm) - 1;
}

std::string Programmspeicher::SatzHolen() {
  while (true) {
    TAufrufRahmen& r = rahmen_.back();
    if (r.AktZeile < r.LetzteZeile) return ZeileLesen();
    if (r.Wiederholungen > 1) {
      --r.Wiederholungen;
      r.AktZeile = r.ErsteZeile - 1;
      return ZeileLesen();
    }
    if (rahmen_.size() == 1) {
      st_.meldungen.MeldeFehler(Katalog(170));
      return std::string();
    }
    rahmen_.pop_back();
    // Frames whose range has ended while a call ran return at once; a frame
    // with passes left goes on with its next pass.
    while (rahmen_.size() > 1 && Erschoepft(rahmen_.back())) rahmen_.pop_back();
  }
}

std::string Programmspeicher::ZeileLesen() {
  TAufrufRahmen& r = rahmen_.back();
  ++r.AktZeile;
  if (r.Programm < 0 || r.Programm >= st_.ui.ProgrammAnzahl() ||
      r.AktZeile >= st_.ui.ZeilenAnzahl(r.Programm)) {
    st_.meldungen.MeldeFehler(Katalog(11));
    return FehlZeileMarke;
  }
  std::string z = st_.ui.Zeile(r.Programm, r.AktZeile);
  if (z.empty()) return " ";
  st_.scanner.SatzNormieren(z);
  // The range ends at this line; it stays the current block, so its element and
  // a following end-of-program report point at it.
  if (z.find("M30") != std::string::npos && st_.scanner.HatAdresse("M", z)) {
    r.LetzteZeile = r.AktZeile;
    return EndeMarke;
  }
  if (z.find("M17") != std::string::npos && st_.scanner.HatAdresse("M", z)) {
    r.LetzteZeile = r.AktZeile;
    return "M17";
  }
  return z;
}

void Programmspeicher::RahmenAnlegen(int p, int n, int a, int e) {
  // A finished frame on top would only be popped when the new one ends;
  // dropping it now keeps loops from growing the stack.
  while (rahmen_.size() > 1 && Erschoepft(rahmen_.back())) rahmen_.pop_back();
  if (rahmen_.size() > MaxAufruftiefe) {
    st_.meldungen.MeldeFehler(Katalog(175));
    return;
  }
  TAufrufRahmen r;
  r.Programm = p;
  r.Wiederholungen = st_.pruefung.SimPhase ? n : 1;
  r.ErsteZeile = a;
  r.AktZeile = a - 1;
  r.LetzteZeile = e;
  rahmen_.push_back(r);
}

void Programmspeicher::VorwaertsSprung(int p, int n, int z, int e) {
  TAufrufRahmen& r = rahmen_.back();
  if (!st_.pruefung.SimPhase) r.Wiederholungen = 1;
  if (r.Wiederholungen <= 1) {
    r.ErsteZeile = z;
    r.AktZeile = z - 1;
    r.LetzteZeile = e;
    return;
  }
  r.AktZeile = r.ErsteZeile - 1;
  --r.Wiederholungen;
  RahmenAnlegen(p, n, z, e);
}

}  // namespace tessaro
