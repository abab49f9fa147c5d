/*
 * Loads NC program files as OffenesProgramm values: each file is read whole and split into program
 * lines and a setup block. ProgrammeLaden loads the first file as the main program and the rest as
 * subprograms. It then gives the Programmquelle a lookup that finds further subprograms by number
 * among the .NC6 files of the main program's folder.
 */
#include "Laden.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/Dateizugriff.h"
#include "files/Programmdatei.h"

namespace tessaro {

namespace fs = std::filesystem;

bool ProgrammLaden(const std::string& pfad, bool hauptprogramm, OffenesProgramm& p,
                   std::string& fehler) {
  std::error_code ec;
  // This is checked first, so a folder or a missing path gets a message that names the path.
  if (!fs::is_regular_file(pfad, ec)) {
    fehler = "Datei kann nicht gelesen werden: " + pfad;
    return false;
  }
  std::string bytes;
  if (!DateiLesen(pfad, bytes, fehler)) return false;
  p = ProgrammAusBytes(pfad, bytes, hauptprogramm);
  return true;
}

OffenesProgramm ProgrammAusBytes(const std::string& pfad, const std::string& bytes,
                                 bool hauptprogramm) {
  Programmdatei d = ProgrammdateiZerlegen(bytes);
  OffenesProgramm p;
  p.pfad = pfad;
  p.zeilen = std::move(d.programm);
  p.einrichtblock = std::move(d.einrichtblock);
  p.hauptprogramm = hauptprogramm;
  // A subprogram's number is the first line of its setup block. Main programs, and subprograms
  // without a setup block, get "00".
  p.upNummer = (!hauptprogramm && !p.einrichtblock.empty()) ? p.einrichtblock[0] : "00";
  return p;
}

std::optional<OffenesProgramm> UnterprogrammImOrdner(const std::string& ordner,
                                                     const std::string& nummer) {
  std::error_code ec;
  std::vector<fs::path> dateien;
  for (fs::directory_iterator it(ordner.empty() ? "." : ordner, ec), ende; !ec && it != ende;
       it.increment(ec)) {
    std::string ext = it->path().extension().string();
    // The extension is compared in upper case, so .nc6 and .Nc6 count as well.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    if (ext == ".NC6" && it->is_regular_file(ec)) dateien.push_back(it->path());
  }
  // The files are sorted, so when two files carry the same number, the first name in path order
  // wins.
  std::sort(dateien.begin(), dateien.end());
  for (const fs::path& datei : dateien) {
    // Named as the main program was named, so messages point at a path the user knows.
    const fs::path pfad = ordner.empty() ? datei.filename() : fs::path(ordner) / datei.filename();
    OffenesProgramm p;
    std::string fehler;
    // A file that fails to load is skipped without a message.
    if (ProgrammLaden(pfad.string(), false, p, fehler) && p.upNummer == nummer) return p;
  }
  return std::nullopt;
}

bool ProgrammeLaden(const std::vector<std::string>& dateien, Programmquelle& q,
                    std::string& fehler) {
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    OffenesProgramm p;
    // Only the first file is loaded as a main program. The first failure stops the loop and leaves
    // the programs loaded so far in q.
    if (!ProgrammLaden(dateien[i], i == 0, p, fehler)) return false;
    q.programme.push_back(std::move(p));
  }
  // dateien must not be empty, since at(0) throws on an empty list.
  const std::string ordner = fs::path(dateien.at(0)).parent_path().string();
  // The folder is captured by value, so the lookup keeps working after dateien is gone.
  q.unterprogrammSuche = [ordner](const std::string& nummer) {
    return UnterprogrammImOrdner(ordner, nummer);
  };
  return true;
}

}  // namespace tessaro
