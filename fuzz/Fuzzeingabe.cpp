/*
 * Turns one fuzzer input into a set of programs and returns a controller reset and started on
 * them. The bytes are split at NUL bytes, the first piece becoming the main program and later ones
 * subprograms, up to MaxProgramme. The first byte's low bit picks strict mode. The result refers
 * to one static controller that each call resets.
 */
#include "Fuzzeingabe.h"

#include <memory>
#include <string>

#include "files/Programmdatei.h"

namespace tessaro::fuzz {

namespace {
// Static objects are built once. Every call resets the source, setup, messages and parameters,
// sets `StrengPALAus`, applies the dialect, and calls LaufStart last.
Steuerung& Neu(std::vector<OffenesProgramm> programme, bool streng) {
  static Programmquelle quelle;
  static Steuerung st(quelle);
  quelle = Programmquelle();
  quelle.programme = std::move(programme);
  st.einrichtung = Einrichtung();
  st.StrengPALAus = !streng;
  st.DialektAnwenden();
  st.meldungen.FehlerZuruecksetzen();
  st.parameter.Loeschen();
  st.LaufStart();
  return st;
}
}  // namespace

Steuerung& LaufAus(std::string_view bytes) {
  std::vector<OffenesProgramm> programme;
  // Empty input or an even first byte means strict. For example, 0x41 is odd, so not strict. The
  // byte still stays in the main program's text.
  const bool streng = bytes.empty() || (static_cast<unsigned char>(bytes[0]) & 1) == 0;
  std::size_t anfang = 0;
  // Empty input yields one empty main program. Bytes after the MaxProgramme-th piece are ignored.
  while (static_cast<int>(programme.size()) < MaxProgramme) {
    const std::size_t ende = bytes.find('\0', anfang);
    const std::string_view teil =
        bytes.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang);
    Programmdatei d = ProgrammdateiZerlegen(std::string(teil));
    OffenesProgramm p;
    p.hauptprogramm = programme.empty();
    p.pfad = p.hauptprogramm ? "MAIN.NC5" : "UP.NC6";
    p.zeilen = std::move(d.programm);
    p.einrichtblock = std::move(d.einrichtblock);
    // A subprogram's number comes from the first entry of its setup block, when there is one.
    if (!p.hauptprogramm && !p.einrichtblock.empty()) p.upNummer = p.einrichtblock[0];
    programme.push_back(std::move(p));
    if (ende == std::string_view::npos) break;
    anfang = ende + 1;
  }
  return Neu(std::move(programme), streng);
}

// A single strict main program consisting only of M30.
Steuerung& Einzeln() {
  return Neu({{"MAIN.NC5", {"M30"}, {}, true, "00"}}, true);
}

}  // namespace tessaro::fuzz
