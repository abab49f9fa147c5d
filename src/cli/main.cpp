// tessaro5-cli: checks NC programs without a window, for teachers' scripts.

#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Ausgabe.h"
#include "Laden.h"
#include "Programmquelle.h"
#include "controller/Steuerung.h"
#include "controller/UIMeldung.h"

namespace tessaro {
namespace {

constexpr int Ok = 0, ProgrammFehler = 1, Bedienfehler = 2, InternerFehler = 3;
constexpr int MaxProgramme = 10;

const char* const Gebrauch =
    "Aufruf: tessaro5-cli check [--json] [--no-strict] MAIN.NC5 [SUB.NC6 ...]\n";

struct Optionen {
  std::string befehl;
  bool json = false;
  bool nichtStreng = false;
  std::vector<std::string> dateien;
};

bool OptionenLesen(int argc, char** argv, Optionen& o, std::string& fehler) {
  if (argc < 2) {
    fehler = "Befehl fehlt.";
    return false;
  }
  o.befehl = argv[1];
  if (o.befehl != "check") {
    fehler = "Unbekannter Befehl: " + o.befehl;
    return false;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--json")
      o.json = true;
    else if (a == "--no-strict")
      o.nichtStreng = true;
    else if (a.size() > 1 && a[0] == '-' && a != "-")
      return fehler = "Unbekannte Option: " + a, false;
    else
      o.dateien.push_back(a);
  }
  if (o.dateien.empty()) return fehler = "Programmdatei fehlt.", false;
  if (static_cast<int>(o.dateien.size()) > MaxProgramme)
    return fehler = UIMeldung(2) + std::to_string(MaxProgramme) + " Programme " + UIMeldung(3),
           false;
  return true;
}

struct Ergebnis {
  std::string art;  // ok, warning, error
  std::string meldung;
  const Bericht* ort = nullptr;
};

void Ausgeben(const Optionen& o, const Programmquelle& q, const Ergebnis& e) {
  std::string datei;
  if (e.ort && e.ort->programm >= 0 && e.ort->programm < q.ProgrammAnzahl())
    datei = q.programme[e.ort->programm].pfad;
  const bool mitOrt = !datei.empty() && e.ort->zeile >= 0;
  if (o.json) {
    std::cout << "{\"result\": " << JsonText(e.art) << ", \"message\": " << JsonText(e.meldung);
    if (mitOrt)
      std::cout << ", \"file\": " << JsonText(datei) << ", \"line\": " << e.ort->zeile + 1
                << ", \"source\": " << JsonText(e.ort->zeilentext);
    std::cout << "}\n";
    return;
  }
  if (!mitOrt) {
    std::cout << Zeilenumbrueche(e.meldung) << "\n";
    return;
  }
  std::cout << datei << ":" << e.ort->zeile + 1 << ": " << (e.art == "warning" ? "Hinweis: " : "")
            << Zeilenumbrueche(e.meldung) << "\n"
            << e.ort->zeilentext << "\n";
}

int Pruefen(const Optionen& o) {
  auto quelle = std::make_unique<Programmquelle>();
  for (std::size_t i = 0; i < o.dateien.size(); ++i) {
    OffenesProgramm p;
    std::string fehler;
    if (!ProgrammLaden(o.dateien[i], i == 0, p, fehler)) {
      std::cerr << fehler << "\n";
      return Bedienfehler;
    }
    quelle->programme.push_back(std::move(p));
  }
  const std::string ordner = std::filesystem::path(o.dateien[0]).parent_path().string();
  quelle->unterprogrammSuche = [ordner](const std::string& nummer) {
    return UnterprogrammImOrdner(ordner, nummer);
  };
  auto st = std::make_unique<Steuerung>(*quelle);
  st->StrengPALAus = o.nichtStreng;
  st->pruefung.SpeedBtn_SyntaxPrClick();

  Ergebnis e;
  if (quelle->fehler) {
    e = {"error", quelle->fehler->meldung, &*quelle->fehler};
  } else if (quelle->hinweis) {
    e = {"warning", quelle->hinweis->meldung, &*quelle->hinweis};
  } else if (quelle->ergebnis) {
    e = {"ok", "Keine Syntaxfehler festgestellt!", nullptr};
  } else {
    std::cerr << "Prüfung wurde nicht gestartet.\n";
    return InternerFehler;
  }
  Ausgeben(o, *quelle, e);
  return e.art == "error" ? ProgrammFehler : Ok;
}

int Ausfuehren(int argc, char** argv) {
  Optionen o;
  std::string fehler;
  if (!OptionenLesen(argc, argv, o, fehler)) {
    std::cerr << fehler << "\n" << Gebrauch;
    return Bedienfehler;
  }
  return Pruefen(o);
}

}  // namespace
}  // namespace tessaro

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
