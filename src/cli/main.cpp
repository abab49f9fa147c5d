// tessaro5-cli: checks, lists and simulates NC programs without a window,
// for teachers' scripts.

#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ausgabe.h"
#include "Befehlslauf.h"
#include "Bildausgabe.h"
#include "Elementausgabe.h"
#include "Endestatus.h"
#include "Klassenbericht.h"
#include "Laden.h"
#include "Musterloesung.h"
#include "Programmquelle.h"
#include "Teilausgabe.h"
#include "Vergleichsbefehl.h"
#include "Zieldatei.h"
#include "controller/Steuerung.h"
#include "controller/UIMeldung.h"
#include "controller/simulation/Fenstergroessen.h"

namespace tessaro {
namespace {

// Limit on the learner's programs in one call; the sample of compare is not counted.
constexpr int MaxProgramme = 10;

// Printed after every option error, and with the help line added for --help.
const char* const Gebrauch =
    "Aufruf: tessaro5-cli check    [--json] [--no-strict] MAIN.NC5 [SUB.NC6 ...]\n"
    "        tessaro5-cli elements [--json] [--no-strict] [--max-blocks N] MAIN.NC5 [SUB.NC6 "
    "...]\n"
    "        tessaro5-cli simulate [--json] [--no-strict] [--max-blocks N] "
    "[--size tiny|medium|large|xxl]\n"
    "                              [--view oblique|below|top|front|side] [--section N] "
    "[--png FILE]\n"
    "                              [--stl FILE] MAIN.NC5 [SUB.NC6 ...]\n"
    "        tessaro5-cli compare  [--json] [--no-strict] [--max-blocks N] "
    "[--size tiny|medium|large|xxl]\n"
    "                              [--tolerance MM] [--view V] [--section MM] [--png FILE]\n"
    "                              REFERENCE.NC5 PROGRAM.NC5 [SUB.NC6 ...]\n"
    "        tessaro5-cli report   [--json] [--no-strict] [--out DIR] [--size "
    "tiny|medium|large|xxl]\n"
    "                              [--jobs N] [--limit SECONDS] [--reference REFERENCE.NC5]\n"
    "                              FOLDER|MAIN.NC5 ...\n";

// Options for check, elements, simulate and compare, filled by OptionenLesen; report reads its own
// options.
struct Optionen {
  std::string befehl;
  bool json = false;
  bool nichtStreng = false;
  std::int64_t satzGrenze = StandardSatzGrenze;
  std::optional<Fenstergroesse> groesse;  // none: the size the setup chose
  double toleranzMm = StandardToleranzMm;
  Bildwunsch bild;
  std::string stl;
  std::vector<std::string> dateien;
};

// Only a whole string that parses as a positive 64-bit value is accepted, so "12x", "0", "-5" and
// values that overflow are all refused.
bool SatzGrenzeLesen(const std::string& text, std::int64_t& n) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && n > 0;
}

// Argument 1 is the command, and the later arguments are options or files in any order. An option
// that belongs only to another command falls through to the unknown-option error, while a lone "-"
// is taken as a file name.
bool OptionenLesen(int argc, char** argv, Optionen& o, std::string& fehler) {
  if (argc < 2) {
    fehler = "Befehl fehlt.";
    return false;
  }
  o.befehl = argv[1];
  const bool mitBild = o.befehl == "simulate" || o.befehl == "compare";
  if (o.befehl != "check" && o.befehl != "elements" && o.befehl != "simulate" &&
      o.befehl != "compare") {
    fehler = "Unbekannter Befehl: " + o.befehl;
    return false;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--json")
      o.json = true;
    else if (a == "--no-strict")
      o.nichtStreng = true;
    else if (a == "--max-blocks" && o.befehl != "check") {
      // A value option consumes the next argument; the check i+1 >= argc catches a missing value.
      if (i + 1 >= argc || !SatzGrenzeLesen(argv[++i], o.satzGrenze))
        return fehler = "--max-blocks braucht eine positive ganze Zahl.", false;
    } else if (a == "--size" && mitBild) {
      Fenstergroesse g;
      if (i + 1 >= argc || !GroesseAusName(argv[++i], g))
        return fehler = "--size braucht tiny, medium, large oder xxl.", false;
      o.groesse = g;
    } else if (a == "--tolerance" && o.befehl == "compare") {
      if (i + 1 >= argc || !ZahlLesen(argv[++i], o.toleranzMm) || o.toleranzMm < 0)
        return fehler = "--tolerance braucht eine Zahl (mm) ab 0.", false;
    } else if ((a == "--view" || a == "--section" || a == "--png") && mitBild) {
      if (i + 1 >= argc) return fehler = a + " braucht einen Wert.", false;
      if (!BildoptionLesen(a, argv[++i], o.bild, fehler)) return false;
    } else if (a == "--stl" && o.befehl == "simulate") {
      if (i + 1 >= argc) return fehler = a + " braucht einen Wert.", false;
      o.stl = argv[++i];
    } else if (a.size() > 1 && a[0] == '-' && a != "-")
      return fehler = "Unbekannte Option: " + a, false;
    else
      o.dateien.push_back(a);
  }
  if (o.dateien.empty()) return fehler = "Programmdatei fehlt.", false;
  // compare needs the sample plus at least one program. Cap example: compare with 11 files counts
  // 10 and passes, while simulate with 11 files fails.
  if (o.befehl == "compare" && o.dateien.size() < 2)
    return fehler = "compare braucht die Musterlösung und das Programm.", false;
  // The sample solution is not one of the learner's programs.
  if (static_cast<int>(o.dateien.size()) - (o.befehl == "compare") > MaxProgramme)
    return fehler = UIMeldung(2) + std::to_string(MaxProgramme) + " Programme " + UIMeldung(3),
           false;
  // Once all other checks have passed, the result depends only on whether the picture request is
  // valid.
  return BildwunschPruefen(o.bild, fehler);
}

// With --json this prints one JSON object on one line, otherwise the plain text.
void Ausgeben(const Optionen& o, const Ergebnis& e) {
  std::cout << (o.json ? "{" + ErgebnisJsonFelder(e) + "}\n" : ErgebnisKlartext(e));
}

// The first file is the sample solution; the remaining files are the learner's main program and
// subprograms.
int Vergleichen(const Optionen& o) {
  Vergleichsauftrag a;
  a.muster = o.dateien.front();
  a.dateien.assign(o.dateien.begin() + 1, o.dateien.end());
  a.json = o.json;
  a.nichtStreng = o.nichtStreng;
  a.satzGrenze = o.satzGrenze;
  a.groesse = o.groesse;
  a.toleranzMm = o.toleranzMm;
  a.bild = o.bild;
  return VergleichAusfuehren(a);
}

// compare branches off first. The other commands load the programs, check both output targets
// before running, and then run one controller and print its result.
int Laufen(const Optionen& o) {
  if (o.befehl == "compare") return Vergleichen(o);
  // The source is kept for the whole function, because the controller and the element callback
  // both read it.
  auto quelle = std::make_unique<Programmquelle>();
  std::string fehler;
  if (!ProgrammeLaden(o.dateien, *quelle, fehler)) {
    std::cerr << fehler << "\n";
    return Bedienfehler;
  }
  std::string dateifehler;
  if (!ZielPruefen(o.bild.png, dateifehler) || !ZielPruefen(o.stl, dateifehler)) {
    std::cerr << dateifehler << "\n";
    return Bedienfehler;
  }
  auto st = std::make_unique<Steuerung>(*quelle);
  const bool simulieren = o.befehl == "simulate";
  // The last field is true only for simulate with --json.
  const Laufauftrag auftrag{o.befehl == "check" ? Laufart::Pruefung
                            : simulieren        ? Laufart::Simulation
                                                : Laufart::Elemente,
                            o.nichtStreng, o.satzGrenze, o.groesse, simulieren && o.json};
  // Every element reaching the simulation queue is listed as it reaches it.
  const auto e = BefehlAusfuehren(*st, *quelle, auftrag, [&](const TMaschinenElement& el) {
    // An element whose program index lies outside the loaded programs is listed with an empty file
    // name. Line numbers are printed 1-based.
    const bool bekannt = el.Programm >= 0 && el.Programm < quelle->ProgrammAnzahl();
    const std::string datei = bekannt ? quelle->programme[el.Programm].pfad : std::string();
    std::cout << (o.json ? ElementJson(el, datei, el.Zeile + 1)
                         : ElementText(el, datei, el.Zeile + 1))
              << "\n";
  });
  // No result means the run never started, which counts as an internal error rather than a user or
  // program fault.
  if (!e) {
    std::cerr << (auftrag.art == Laufart::Pruefung ? "Prüfung" : "Lauf")
              << " wurde nicht gestartet.\n";
    return InternerFehler;
  }
  Ausgeben(o, *e);
  // The picture and the STL are written only for simulate and only after the result is printed. A
  // write failure therefore still leaves the result on stdout, but it changes the exit code.
  if (simulieren && !o.bild.png.empty() && !BildSchreiben(*st, o.bild, dateifehler)) {
    std::cerr << dateifehler << "\n";
    return Bedienfehler;
  }
  if (simulieren && !o.stl.empty() && !TeilSchreiben(*st, o.stl, dateifehler)) {
    std::cerr << dateifehler << "\n";
    return Bedienfehler;
  }
  // Only an "error" result gives the program-error code; any other outcome exits with Ok.
  return e->art == "error" ? ProgrammFehler : Ok;
}

// report is handled before OptionenLesen, which would reject it as an unknown command. --help
// counts only when it is the sole argument.
int Ausfuehren(int argc, char** argv) {
  std::string fehler;
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << Gebrauch << "        tessaro5-cli --help\n";
    return Ok;
  }
  if (argc >= 2 && std::string(argv[1]) == "report") {
    Berichtsoptionen b;
    if (!BerichtsoptionenLesen(argc, argv, b, fehler)) {
      std::cerr << fehler << "\n" << Gebrauch;
      return Bedienfehler;
    }
    return BerichtErstellen(b);
  }
  Optionen o;
  if (!OptionenLesen(argc, argv, o, fehler)) {
    std::cerr << fehler << "\n" << Gebrauch;
    return Bedienfehler;
  }
  return Laufen(o);
}

}  // namespace
}  // namespace tessaro

// Any exception that escapes a command is printed and turned into the internal-error exit code.
int main(int argc, char** argv) {
  try {
    return tessaro::Ausfuehren(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "Interner Fehler: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "Interner Fehler.\n";
  }
  return tessaro::InternerFehler;
}
