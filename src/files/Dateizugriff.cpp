#include "Dateizugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

std::string Grund(int fehlernummer) {
  return std::strerror(fehlernummer);
}

std::string Schreibfehler(const fs::path& ziel, const std::string& grund) {
  return "Datei kann nicht geschrieben werden: " + ziel.string() + " (" + grund + ")";
}

bool AllesLesen(int fd, std::string& bytes, std::size_t hoechstens) {
  bytes.clear();
  char puffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(puffer, static_cast<std::size_t>(n));
    if (bytes.size() > hoechstens) {
      errno = EFBIG;
      return false;
    }
  }
}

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

bool Schliessen(int fd) {
  return ::close(fd) == 0;
}

enum class Ersetzt { Ja, Nein, EignerNichtHaltbar };

// A new file beside the target, renamed over it. `alt` is the target's status,
// nullptr for a new file.
Ersetzt Ersetzen(const fs::path& ziel, const std::string& bytes, const struct stat* alt,
                 std::string& fehler) {
  fs::path ordner = ziel.parent_path();
  if (ordner.empty()) ordner = ".";
  std::string vorlage = (ordner / ("." + ziel.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(vorlage.data());
  if (fd < 0) {
    fehler = "Datei kann nicht angelegt werden: " + ziel.string() + " (" + Grund(errno) + ")";
    return Ersetzt::Nein;
  }
  const auto aufgeben = [&](Ersetzt e) {
    ::close(fd);
    ::unlink(vorlage.c_str());
    return e;
  };
  mode_t modus;
  if (alt) {
    // The learner's file stays theirs; where that cannot be, it is written in place.
    if (::fchown(fd, alt->st_uid, alt->st_gid) != 0) return aufgeben(Ersetzt::EignerNichtHaltbar);
    modus = alt->st_mode & 07777;
  } else {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    modus = 0666 & ~maske;
  }
  if (!AllesSchreiben(fd, bytes) || ::fchmod(fd, modus) != 0 || ::fsync(fd) != 0) {
    fehler = Schreibfehler(ziel, Grund(errno));
    return aufgeben(Ersetzt::Nein);
  }
  if (!Schliessen(fd) || std::rename(vorlage.c_str(), ziel.c_str()) != 0) {
    fehler = Schreibfehler(ziel, Grund(errno));
    ::unlink(vorlage.c_str());
    return Ersetzt::Nein;
  }
  // The new name must survive a power cut as well as the content.
  if (const int d = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
    ::fsync(d);
    ::close(d);
  }
  return Ersetzt::Ja;
}

// Overwrites the file itself. The room for the new content is taken first, so a
// full disk is found before the old content is touched; a later failure puts
// the old content back.
bool AnOrtSchreiben(const fs::path& ziel, const std::string& bytes, std::string& fehler) {
  const auto misslungen = [&](int nummer) {
    fehler = Schreibfehler(ziel, Grund(nummer));
    return false;
  };
  const int fd = ::open(ziel.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return misslungen(errno);
  std::string alt;
  if (!AllesLesen(fd, alt, MaxDateiGroesse)) {
    const int nummer = errno;
    ::close(fd);
    return misslungen(nummer);
  }
  const auto platz = [&] {
    if (bytes.size() <= alt.size()) return true;
    errno = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
    return errno == 0 || errno == EOPNOTSUPP || errno == EINVAL;  // not every file system can
  };
  const auto schreiben = [fd](const std::string& inhalt) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && AllesSchreiben(fd, inhalt) &&
           ::ftruncate(fd, static_cast<off_t>(inhalt.size())) == 0 && ::fsync(fd) == 0;
  };
  if (!platz() || !schreiben(bytes)) {
    const int nummer = errno;
    schreiben(alt);
    ::close(fd);
    return misslungen(nummer);
  }
  return Schliessen(fd) || misslungen(errno);
}

}  // namespace

bool DateiLesen(const std::string& pfad, std::string& bytes, std::string& fehler) {
  const auto misslungen = [&](const std::string& grund) {
    fehler = "Datei kann nicht gelesen werden: " + pfad + " (" + grund + ")";
    return false;
  };
  struct stat st {};
  if (::stat(pfad.c_str(), &st) != 0) return misslungen(Grund(errno));
  if (S_ISDIR(st.st_mode)) return misslungen(Grund(EISDIR));
  if (!S_ISREG(st.st_mode)) return misslungen("keine gewöhnliche Datei");
  const auto zuGross = [&] {
    fehler = "Datei ist größer als " + std::to_string(MaxDateiGroesse >> 20) +
             " MiB, für ein NC-Programm zu groß: " + pfad;
    return false;
  };
  if (static_cast<std::size_t>(st.st_size) > MaxDateiGroesse) return zuGross();
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return misslungen(Grund(errno));
  std::string inhalt;
  inhalt.reserve(static_cast<std::size_t>(st.st_size));
  const bool gelesen = AllesLesen(fd, inhalt, MaxDateiGroesse);
  const int nummer = errno;
  ::close(fd);
  if (!gelesen) return nummer == EFBIG ? zuGross() : misslungen(Grund(nummer));
  bytes = std::move(inhalt);
  return true;
}

bool DateiSchreiben(const std::string& pfad, const std::string& bytes, std::string& fehler) {
  const auto misslungen = [&](const std::string& grund) {
    fehler = Schreibfehler(pfad, grund);
    return false;
  };
  std::error_code ec;
  fs::path ziel(pfad);
  // Saving through a link changes the file it points to, not the link.
  if (fs::is_symlink(ziel, ec)) {
    fs::path echt = fs::canonical(ziel, ec);
    if (!ec) ziel = echt;
  }
  struct stat st {};
  if (::stat(ziel.c_str(), &st) != 0) {
    if (errno != ENOENT) return misslungen(Grund(errno));
    return Ersetzen(ziel, bytes, nullptr, fehler) == Ersetzt::Ja;
  }
  if (S_ISDIR(st.st_mode)) return misslungen(Grund(EISDIR));
  if (!S_ISREG(st.st_mode)) return misslungen("keine gewöhnliche Datei");
  // The rights of the person who runs the program, as the file system judges them.
  if (::access(ziel.c_str(), W_OK) != 0) return misslungen(Grund(errno));
  fs::path ordner = ziel.parent_path();
  if (ordner.empty()) ordner = ".";
  // Every other name of a hard-linked file keeps seeing the program only when
  // the file itself is changed.
  if (st.st_nlink == 1 && ::access(ordner.c_str(), W_OK | X_OK) == 0) {
    const Ersetzt e = Ersetzen(ziel, bytes, &st, fehler);
    if (e != Ersetzt::EignerNichtHaltbar) return e == Ersetzt::Ja;
  }
  return AnOrtSchreiben(ziel, bytes, fehler);
}

}  // namespace tessaro
