#include "Programmdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tessaro {

namespace fs = std::filesystem;

Programmdatei ProgrammdateiZerlegen(const std::string& bytes) {
  Programmdatei d;
  int marken = 0;
  std::size_t start = 0;
  const std::size_t n = bytes.size();
  while (start < n) {
    std::size_t ende = bytes.find('\n', start);
    std::size_t naechster = (ende == std::string::npos) ? n : ende + 1;
    if (ende == std::string::npos) ende = n;
    std::size_t laenge = ende - start;
    if (laenge > 0 && bytes[start + laenge - 1] == '\r') --laenge;
    std::string zeile = bytes.substr(start, laenge);
    if (zeile == DateiMarke) {
      ++marken;
      if (marken == 2) d.blockGelesen = true;
    } else if (marken % 2 == 1) {  // each marker toggles between text and block
      d.einrichtblock.push_back(std::move(zeile));
    } else {
      d.programm.push_back(std::move(zeile));
    }
    start = naechster;
  }
  return d;
}

std::string ProgrammdateiZusammensetzen(const std::vector<std::string>& einrichtblock,
                                        const std::vector<std::string>& programm) {
  std::string s;
  auto zeile = [&s](const std::string& z) {
    s += z;
    s += "\r\n";
  };
  zeile(DateiMarke);
  for (const auto& z : einrichtblock) zeile(z);
  zeile(DateiMarke);
  for (const auto& z : programm) zeile(z);
  return s;
}

bool DateiLesen(const std::string& pfad, std::string& bytes, std::string& fehler) {
  std::error_code ec;
  if (!fs::is_regular_file(pfad, ec)) {
    fehler = "Datei kann nicht gelesen werden: " + pfad;
    return false;
  }
  const auto groesse = fs::file_size(pfad, ec);
  if (ec || groesse > MaxDateiGroesse) {
    fehler = "Datei ist zu groß für ein NC-Programm: " + pfad;
    return false;
  }
  std::ifstream f(pfad, std::ios::binary);
  if (!f) {
    fehler = "Datei kann nicht gelesen werden: " + pfad;
    return false;
  }
  std::string inhalt(static_cast<std::size_t>(groesse), '\0');
  f.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  if (f.bad() || static_cast<std::size_t>(f.gcount()) != inhalt.size()) {
    fehler = "Fehler beim Lesen der Datei: " + pfad;
    return false;
  }
  bytes = std::move(inhalt);
  return true;
}

namespace {

bool AllesSchreiben(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t rest = bytes.size();
  while (rest > 0) {
    const ssize_t n = ::write(fd, p, rest);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    rest -= static_cast<std::size_t>(n);
  }
  return true;
}

mode_t Zugriffsrechte(const fs::path& ziel) {
  struct stat st {};
  if (::stat(ziel.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t maske = ::umask(0);
  ::umask(maske);
  return 0666 & ~maske;
}

}  // namespace

bool DateiSchreiben(const std::string& pfad, const std::string& bytes, std::string& fehler) {
  std::error_code ec;
  fs::path ziel(pfad);
  // Saving through a link replaces the file it points to, not the link.
  if (fs::is_symlink(ziel, ec)) {
    fs::path echt = fs::canonical(ziel, ec);
    if (!ec) ziel = echt;
  }
  fs::path ordner = ziel.parent_path();
  if (ordner.empty()) ordner = ".";
  std::string vorlage = (ordner / ("." + ziel.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(vorlage.data());
  if (fd < 0) {
    fehler = "Datei kann nicht angelegt werden: " + pfad;
    return false;
  }
  const bool ok =
      AllesSchreiben(fd, bytes) && ::fchmod(fd, Zugriffsrechte(ziel)) == 0 && ::fsync(fd) == 0;
  const bool geschlossen = ::close(fd) == 0;
  if (!ok || !geschlossen || std::rename(vorlage.c_str(), ziel.c_str()) != 0) {
    ::unlink(vorlage.c_str());
    fehler = "Datei kann nicht geschrieben werden: " + pfad;
    return false;
  }
  return true;
}

std::string EndungErzwingen(const std::string& pfad, bool hauptprogramm) {
  // Only the file name counts: a dot in a folder name must not cut the path.
  const std::size_t namensAnfang =
      pfad.find_last_of('/') == std::string::npos ? 0 : pfad.find_last_of('/') + 1;
  std::string s = pfad;
  const std::size_t punkt = s.find('.', namensAnfang);
  if (punkt != std::string::npos) s.erase(punkt, 4);
  return s + (hauptprogramm ? ".NC5" : ".NC6");
}

}  // namespace tessaro
