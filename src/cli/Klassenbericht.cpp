/*
 * Builds the class report. It reads the options, finds the main programs and, with a reference,
 * simulates the sample solution once. It then runs one job per program in worker processes under
 * time and memory limits. Each worker changes into the class folder, reports its program and packs
 * the row into bytes. The parent unpacks the row into its slot, or puts in an error row when the
 * worker ended abnormally or its bytes do not unpack. Finally it writes bericht.json and
 * index.html, and returns ProgrammFehler when any row is an error or a collision.
 */
#include "Klassenbericht.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "Ausgabe.h"
#include "Berichtsdateien.h"
#include "Elementlauf.h"
#include "Endestatus.h"
#include "Musterloesung.h"
#include "Programmbericht.h"
#include "Programmsuche.h"
#include "controller/Zahlentexte.h"
#include "files/Dateizugriff.h"

namespace tessaro {

namespace fs = std::filesystem;

namespace {

constexpr int MaxJobs = 256;

// A file name part that is safe in any folder and in a link.
std::string Bildname(const fs::path& programm) {
  // The name keeps at most 40 characters of the stem. Any character other than a letter, digit,
  // hyphen or underscore becomes an underscore, so "Teil 1.NC5" gives "Teil_1".
  std::string n = programm.stem().string().substr(0, 40);
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  return n;
}

std::string Nummer(std::size_t i, std::size_t anzahl) {
  std::string n = std::to_string(i + 1);
  const std::size_t breite = std::max<std::size_t>(3, std::to_string(anzahl).size());
  // The number is 1-based and zero-padded to at least three digits or to the width of the count.
  // For example, the 5th of 12 is "005", and the 5th of 1500 is "0005".
  return std::string(breite - std::min(breite, n.size()), '0') + n;
}

std::string Sekunden(double s) {
  return Technikwert(s, 2);
}

// The row of a run that ended without a row of its own.
Berichtszeile Abgebrochen(const std::string& programm, Auftragsende ende, const Arbeitsgrenzen& g) {
  Berichtszeile z;
  z.programm = programm;
  z.ergebnis.art = "error";
  if (ende == Auftragsende::Zeitlimit)
    z.ergebnis.meldung =
        "Zeitlimit von " + Sekunden(g.sekunden) + " s überschritten: Lauf abgebrochen.";
  else if (ende == Auftragsende::Speicherlimit)
    z.ergebnis.meldung = "Speichergrenze von " + std::to_string(g.bytes >> 20) +
                         " MB überschritten: Lauf abgebrochen.";
  else if (ende == Auftragsende::VomSystemBeendet)
    z.ergebnis.meldung = "Vom System beendet (Arbeitsspeicher erschöpft?): Lauf abgebrochen.";
  else
    z.ergebnis.meldung = "Interner Fehler: der Lauf ist abgestürzt.";
  return z;
}

}  // namespace

bool BerichtsoptionenLesen(int argc, char** argv, Berichtsoptionen& o, std::string& fehler) {
  // The loop starts at 2 because argv[0] is the program and argv[1] the command.
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const bool mitWert =
        a == "--out" || a == "--size" || a == "--jobs" || a == "--limit" || a == "--reference";
    // This is checked before any ++i, so an option at the very end is reported instead of reading
    // past argv.
    if (mitWert && i + 1 >= argc) return fehler = a + " braucht einen Wert.", false;
    if (a == "--json") {
      o.json = true;
    } else if (a == "--no-strict") {
      o.nichtStreng = true;
    } else if (a == "--out") {
      o.ordner = argv[++i];
    } else if (a == "--reference") {
      o.referenz = argv[++i];
    } else if (a == "--size") {
      Fenstergroesse g;
      if (!GroesseAusName(argv[++i], g))
        return fehler = "--size braucht tiny, medium, large oder xxl.", false;
      o.groesse = g;
    } else if (a == "--jobs") {
      const std::string w = argv[++i];
      const auto r = std::from_chars(w.data(), w.data() + w.size(), o.jobs);
      if (r.ec != std::errc() || r.ptr != w.data() + w.size() || o.jobs < 1 || o.jobs > MaxJobs)
        return fehler = "--jobs braucht eine ganze Zahl von 1 bis " + std::to_string(MaxJobs) + ".",
               false;
    } else if (a == "--limit") {
      if (!ZahlLesen(argv[++i], o.grenzen.sekunden) || o.grenzen.sekunden <= 0 ||
          o.grenzen.sekunden > 86400)
        return fehler = "--limit braucht eine Zahl von Sekunden (höchstens 86400).", false;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      return fehler = "Unbekannte Option: " + a, false;
    } else {
      o.angaben.push_back(a);
    }
  }
  if (o.angaben.empty()) return fehler = "Ordner oder Programmdateien fehlen.", false;
  return true;
}

int BerichtErstellen(const Berichtsoptionen& o) {
  const auto beginn = std::chrono::steady_clock::now();
  const fs::path klasse = Klassenordner(o.angaben);
  // An absolute path stays valid after the workers change into the class folder.
  const fs::path ziel = fs::absolute(o.ordner.empty() ? klasse / "bericht" : fs::path(o.ordner));
  std::vector<fs::path> programme;
  std::string fehler;
  std::error_code ec;
  if (!HauptprogrammeSuchen(o.angaben, ziel, programme, fehler)) {
    std::cerr << fehler << "\n";
    return Bedienfehler;
  }
  // The sample is simulated once here; the workers share its zones.
  Musterloesung muster;
  std::optional<Fenstergroesse> groesse = o.groesse;
  if (!o.referenz.empty()) {
    // A sample in the class folder is no learner's program.
    const fs::path referenz = fs::weakly_canonical(fs::absolute(o.referenz), ec);
    // Comparing canonical paths finds the sample however its path was spelled.
    std::erase_if(programme,
                  [&](const fs::path& p) { return fs::weakly_canonical(p, ec) == referenz; });
    if (!muster.Laden(o.referenz, o.nichtStreng, fehler)) {
      std::cerr << fehler << "\n";
      return Bedienfehler;
    }
    // Parts compare only at one size: without --size, the sample's setup decides for all.
    groesse = o.groesse.value_or(muster.Setup().SimFenster);
    if (!muster.Simulieren(LayoutFuer(*groesse), StandardSatzGrenze)) {
      std::cerr << ErgebnisKlartext(muster.Ausgang());
      return Bedienfehler;
    }
    muster.Vorbereiten(StandardToleranzMm);
    muster.FeldFreigeben();  // the workers start without it
  }
  if (programme.empty()) {
    std::cerr << "Keine Hauptprogramme (.NC5) gefunden.\n";
    return Bedienfehler;
  }

  fs::create_directories(ziel / "bilder", ec);
  if (ec) {
    std::cerr << "Berichtsordner kann nicht angelegt werden: " << ziel.string() << "\n";
    return Bedienfehler;
  }

  std::vector<Berichtsauftrag> auftraege;
  for (std::size_t i = 0; i < programme.size(); ++i) {
    // Programs are named relative to the class folder. When no relative path can be formed, the
    // result is empty and the full path is kept.
    const fs::path relativ = programme[i].lexically_relative(klasse);
    Berichtsauftrag a;
    a.programm = (relativ.empty() ? programme[i] : relativ).string();
    a.berichtsordner = ziel.string();
    a.bildstamm = "bilder/" + Nummer(i, programme.size()) + "_" + Bildname(programme[i]);
    a.groesse = groesse;
    a.nichtStreng = o.nichtStreng;
    // All jobs point to the one local sample, which lives until AuftraegeAusfuehren has returned.
    if (!o.referenz.empty()) a.muster = &muster;
    auftraege.push_back(std::move(a));
  }

  Klassenergebnis k;
  k.klasse = klasse.filename().string();
  k.groesse = groesse;
  k.referenz = o.referenz;
  k.toleranzMm = muster.ToleranzMm();
  k.zeilen.resize(auftraege.size());
  const int anzahl = static_cast<int>(auftraege.size());
  int fertig = 0;
  // Flushed before the workers start, so nothing already written is still buffered when they do.
  std::cout.flush();
  AuftraegeAusfuehren(
      anzahl, std::min(o.jobs > 0 ? o.jobs : Kerne(), anzahl), o.grenzen,
      [&](int i) {
        // Messages then name the files as the class folder holds them.
        if (chdir(klasse.c_str()) != 0) throw std::runtime_error("chdir");
        return ZeileVerpacken(ProgrammBerichten(auftraege[i]));
      },
      [&](int i, const Auftragsergebnis& e) {
        Berichtszeile& z = k.zeilen[i];
        // A worker that did not finish, or whose bytes do not unpack as a whole row, gets an error
        // row that says how the run ended.
        if (e.ende != Auftragsende::Fertig || !ZeileAuspacken(e.daten, z))
          z = Abgebrochen(auftraege[i].programm, e.ende, o.grenzen);
        if (!o.json)
          std::cout << "[" << ++fertig << "/" << anzahl << "] " << z.programm << ": "
                    << ErgebnisText(z.ergebnis.art) << std::endl;
      });

  const std::string json = BerichtJson(k);
  if (!DateiSchreiben((ziel / "bericht.json").string(), json, fehler) ||
      !DateiSchreiben((ziel / "index.html").string(), BerichtHtml(k), fehler)) {
    std::cerr << fehler << "\n";
    return Bedienfehler;
  }
  // Warnings do not count; only error and collision rows lead to ProgrammFehler.
  const bool mitFehler = std::any_of(k.zeilen.begin(), k.zeilen.end(), [](const Berichtszeile& z) {
    return z.ergebnis.art == "error" || z.ergebnis.art == "collision";
  });
  if (o.json) {
    // With --json the JSON also goes to standard output, and the progress lines were left out.
    std::cout << json;
  } else {
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - beginn;
    std::cout << "Bericht: " << (ziel / "index.html").string() << " (" << anzahl << " Programme in "
              << Sekunden(dauer.count()) << " s)\n";
  }
  return mitFehler ? ProgrammFehler : Ok;
}

}  // namespace tessaro
