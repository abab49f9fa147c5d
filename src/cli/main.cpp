// tessaro5-cli: checks, lists and simulates NC programs without a window,
// for teachers' scripts.

#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ausgabe.h"
#include "Bildausgabe.h"
#include "Elementausgabe.h"
#include "Elementlauf.h"
#include "Laden.h"
#include "Programmquelle.h"
#include "controller/Steuerung.h"
#include "controller/UIMeldung.h"
#include "controller/simulation/Fenstergroessen.h"

namespace tessaro {
namespace {

constexpr int Ok = 0, ProgrammFehler = 1, Bedienfehler = 2, InternerFehler = 3;
constexpr int MaxProgramme = 10;

const char* const Gebrauch =
    "Aufruf: tessaro5-cli check    [--json] [--no-strict] MAIN.NC5 [SUB.NC6 ...]\n"
    "        tessaro5-cli elements [--json] [--no-strict] [--max-blocks N] MAIN.NC5 [SUB.NC6 "
    "...]\n"
    "        tessaro5-cli simulate [--json] [--no-strict] [--max-blocks N] "
    "[--size tiny|medium|large|xxl]\n"
    "                              [--view oblique|below|top|front|side] [--section N] "
    "[--png FILE]\n"
    "                              MAIN.NC5 [SUB.NC6 ...]\n";

struct Optionen {
  std::string befehl;
  bool json = false;
  bool nichtStreng = false;
  std::int64_t satzGrenze = StandardSatzGrenze;
  Fenstergroesse groesse = Fenstergroesse::Gross;
  Bildwunsch bild;
  std::vector<std::string> dateien;
};

bool SatzGrenzeLesen(const std::string& text, std::int64_t& n) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && n > 0;
}

bool OptionenLesen(int argc, char** argv, Optionen& o, std::string& fehler) {
  if (argc < 2) {
    fehler = "Befehl fehlt.";
    return false;
  }
  o.befehl = argv[1];
  if (o.befehl != "check" && o.befehl != "elements" && o.befehl != "simulate") {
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
      if (i + 1 >= argc || !SatzGrenzeLesen(argv[++i], o.satzGrenze))
        return fehler = "--max-blocks braucht eine positive ganze Zahl.", false;
    } else if (a == "--size" && o.befehl == "simulate") {
      if (i + 1 >= argc || !GroesseAusName(argv[++i], o.groesse))
        return fehler = "--size braucht tiny, medium, large oder xxl.", false;
    } else if ((a == "--view" || a == "--section" || a == "--png") && o.befehl == "simulate") {
      if (i + 1 >= argc) return fehler = a + " braucht einen Wert.", false;
      if (!BildoptionLesen(a, argv[++i], o.bild, fehler)) return false;
    } else if (a.size() > 1 && a[0] == '-' && a != "-")
      return fehler = "Unbekannte Option: " + a, false;
    else
      o.dateien.push_back(a);
  }
  if (o.dateien.empty()) return fehler = "Programmdatei fehlt.", false;
  if (static_cast<int>(o.dateien.size()) > MaxProgramme)
    return fehler = UIMeldung(2) + std::to_string(MaxProgramme) + " Programme " + UIMeldung(3),
           false;
  return BildwunschPruefen(o.bild, fehler);
}

struct Ergebnis {
  std::string art;  // ok, warning, error
  std::string meldung;
  const Bericht* ort = nullptr;
  std::optional<double> zeit;  // machining time in minutes (simulate)
  std::string zeittext;        // as the time display shows it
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
    if (e.zeit) std::cout << ", \"machining_time_min\": " << JsonZahl(*e.zeit);
    std::cout << "}\n";
    return;
  }
  if (!mitOrt)
    std::cout << Zeilenumbrueche(e.meldung) << "\n";
  else
    std::cout << datei << ":" << e.ort->zeile + 1 << ": " << (e.art == "warning" ? "Hinweis: " : "")
              << Zeilenumbrueche(e.meldung) << "\n"
              << e.ort->zeilentext << "\n";
  if (e.zeit) std::cout << "Bearbeitungszeit: " << e.zeittext << "\n";
}

// Lists every element reaching the simulation queue, as it reaches it.
bool ElementeZeigen(const Optionen& o, Steuerung& st, const Programmquelle& q) {
  return ElementeLaufen(st, o.satzGrenze, [&](const TMaschinenElement& e) {
    const bool bekannt = e.Programm >= 0 && e.Programm < q.ProgrammAnzahl();
    const std::string datei = bekannt ? q.programme[e.Programm].pfad : std::string();
    std::cout << (o.json ? ElementJson(e, datei, e.Zeile + 1) : ElementText(e, datei, e.Zeile + 1))
              << "\n";
  });
}

int Laufen(const Optionen& o) {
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
  std::string bildfehler;
  if (!BildzielPruefen(o.bild, bildfehler)) {
    std::cerr << bildfehler << "\n";
    return Bedienfehler;
  }
  auto st = std::make_unique<Steuerung>(*quelle);
  st->StrengPALAus = o.nichtStreng;
  const bool pruefen = o.befehl == "check";
  const bool simulieren = o.befehl == "simulate";
  bool gelaufen = true, ohneRohteil = false;
  if (pruefen) {
    st->pruefung.SpeedBtn_SyntaxPrClick();
  } else if (simulieren) {
    st->werkstueck.SetzeFenster(LayoutFuer(o.groesse));
    gelaufen = Simulieren(*st, o.satzGrenze, ohneRohteil);
  } else {
    gelaufen = ElementeZeigen(o, *st, *quelle);
  }

  Ergebnis e;
  if (quelle->fehler) {
    e = {"error", quelle->fehler->meldung, &*quelle->fehler, {}, {}};
  } else if (quelle->hinweis) {
    e = {"warning", quelle->hinweis->meldung, &*quelle->hinweis, {}, {}};
  } else if (pruefen && quelle->ergebnis) {
    e = {"ok", "Keine Syntaxfehler festgestellt!", nullptr, {}, {}};
  } else if (!pruefen && gelaufen) {
    e = {"ok", "f e r t i g   !!", nullptr, {}, {}};
  } else if (ohneRohteil) {
    e = {"error", quelle->nachrichten.empty() ? "Kein Rohteil." : quelle->nachrichten.back(),
         nullptr, {}, {}};
  } else {
    std::cerr << (pruefen ? "Prüfung" : "Lauf") << " wurde nicht gestartet.\n";
    return InternerFehler;
  }
  if (simulieren) {
    e.zeit = st->abtrag.Bearbeitungszeit;
    st->status.ZeigeZeit();
    e.zeittext = st->status.daten.ZeitMin + " " + st->status.daten.ZeitS;
  }
  Ausgeben(o, *quelle, e);
  if (simulieren && !o.bild.png.empty() && !BildSchreiben(*st, o.bild, bildfehler)) {
    std::cerr << bildfehler << "\n";
    return Bedienfehler;
  }
  return e.art == "error" ? ProgrammFehler : Ok;
}

int Ausfuehren(int argc, char** argv) {
  Optionen o;
  std::string fehler;
  if (!OptionenLesen(argc, argv, o, fehler)) {
    std::cerr << fehler << "\n" << Gebrauch;
    return Bedienfehler;
  }
  return Laufen(o);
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
