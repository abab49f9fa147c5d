/*
 * Runs jobs in forked children; each child writes its result string into a pipe that the parent
 * polls. AuftraegeAusfuehren keeps up to `gleichzeitig` children in `laufend` and starts them with
 * Starten. It waits in poll until a pipe is readable or the earliest deadline arrives, and drains
 * pipes with Lesen. Once a pipe closes or its deadline passes, it reaps the child with Beenden,
 * which maps exit status and CPU use to an Auftragsende. The parent enforces wall time through
 * deadlines; the child sets its own CPU and address-space limits with setrlimit.
 */
#include "Arbeiter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <new>
#include <system_error>
#include <vector>

namespace tessaro {

namespace {

using Uhr = std::chrono::steady_clock;

// AddressSanitizer reserves terabytes of shadow memory: no job could start
// under an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AdressraumBegrenzen = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AdressraumBegrenzen = false;
#else
constexpr bool AdressraumBegrenzen = true;
#endif
#else
constexpr bool AdressraumBegrenzen = true;
#endif

// Lets the parent tell a bad_alloc in the child apart from success (0) and other failures (1).
constexpr int SpeicherCode = 86;  // exit status of a child that ran out of memory

// One running child: its pid, the read end of its pipe, its job index, its wall-time deadline and
// the bytes read so far.
struct Laufend {
  pid_t pid;
  int fd;
  int index;
  Uhr::time_point frist;
  std::string daten;
};

// Loops over partial writes and retries on EINTR. Returns false on any other error or on a
// zero-byte write.
bool AllesSchreiben(int fd, const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const ssize_t n = write(fd, s.data() + i, s.size() - i);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    i += static_cast<std::size_t>(n);
  }
  return true;
}

// The CPU seconds a job may use; they back the wall-time limit should the parent be stopped.
rlim_t CpuSekunden(const Arbeitsgrenzen& g) {
  // Rounded up plus one second, e.g. 60 gives 61 and 2.5 gives 4.
  return static_cast<rlim_t>(std::ceil(g.sekunden)) + 1;
}

[[noreturn]] void KindLaufen(int fd, int index, const Arbeitsgrenzen& g,
                             const std::function<std::string(int)>& arbeit) {
  const rlim_t cpu = CpuSekunden(g);
  // The soft limit makes the kernel send SIGXCPU; one second later, the hard limit ends the child
  // with SIGKILL.
  const rlimit c{cpu, cpu + 1};
  setrlimit(RLIMIT_CPU, &c);
  if (AdressraumBegrenzen) {
    const rlimit a{g.bytes, g.bytes};
    setrlimit(RLIMIT_AS, &a);
  }
  // Stays 1 when arbeit throws anything other than bad_alloc, which the parent reports as Absturz.
  int code = 1;
  try {
    code = AllesSchreiben(fd, arbeit(index)) ? 0 : 1;
  } catch (const std::bad_alloc&) {
    code = SpeicherCode;
  } catch (...) {
  }
  // _exit ends the child without running the exit handlers or stream flushes inherited from the
  // parent.
  _exit(code);
}

Laufend Starten(int index, const Arbeitsgrenzen& g, const std::function<std::string(int)>& arbeit) {
  int p[2];
  if (pipe2(p, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const pid_t pid = fork();
  if (pid < 0) {
    const int e = errno;
    close(p[0]);
    close(p[1]);
    throw std::system_error(e, std::generic_category(), "fork");
  }
  // The child closes the unused read end and never returns from KindLaufen.
  if (pid == 0) {
    close(p[0]);
    KindLaufen(p[1], index, g, arbeit);
  }
  // The parent must close its write end; otherwise the pipe never reports end-of-file, even after
  // the child exits.
  close(p[1]);
  const auto frist = Uhr::now() + std::chrono::duration_cast<Uhr::duration>(
                                      std::chrono::duration<double>(g.sekunden));
  return {pid, p[0], index, frist, {}};
}

Auftragsergebnis Beenden(Laufend& l, bool abgebrochen, const Arbeitsgrenzen& g) {
  // abgebrochen means the deadline passed before end-of-file, so the child is killed before it is
  // waited for.
  if (abgebrochen) kill(l.pid, SIGKILL);
  close(l.fd);
  int status = 0;
  rusage verbrauch{};
  // Blocks until the child is reaped, retrying on EINTR; rusage supplies the child's CPU time for
  // the check below.
  while (wait4(l.pid, &status, 0, &verbrauch) < 0 && errno == EINTR) {
  }
  // The kernel kills at the hard CPU limit too; any other SIGKILL came from
  // outside, mostly from the out-of-memory killer.
  const bool cpuAusgeschoepft =
      verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec >= static_cast<time_t>(CpuSekunden(g));
  // Starts as Absturz. Any status not matched below keeps it, e.g. exit code 1 or a SIGSEGV.
  Auftragsergebnis e;
  if (abgebrochen)
    e.ende = Auftragsende::Zeitlimit;
  else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
    e = {Auftragsende::Fertig, std::move(l.daten)};
  else if (WIFEXITED(status) && WEXITSTATUS(status) == SpeicherCode)
    e.ende = Auftragsende::Speicherlimit;
  else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
    e.ende = Auftragsende::Zeitlimit;
  else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
    e.ende = cpuAusgeschoepft ? Auftragsende::Zeitlimit : Auftragsende::VomSystemBeendet;
  return e;
}

// Reads what is there; true once the job has closed its end.
bool Lesen(Laufend& l) {
  // At most 64 KiB per call and one call per poll round, so a large result takes several rounds.
  char puffer[65536];
  const ssize_t n = read(l.fd, puffer, sizeof puffer);
  if (n > 0) l.daten.append(puffer, static_cast<std::size_t>(n));
  // EINTR and EAGAIN are not the end; any other error counts as closed.
  return n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
}

}  // namespace

void AuftraegeAusfuehren(int anzahl, int gleichzeitig, const Arbeitsgrenzen& grenzen,
                         const std::function<std::string(int)>& arbeit,
                         const std::function<void(int, const Auftragsergebnis&)>& fertig) {
  std::vector<Laufend> laufend;
  int naechster = 0;
  // Runs until every job has started and every child has been reaped.
  while (naechster < anzahl || !laufend.empty()) {
    // max(1, ...) keeps a zero or negative `gleichzeitig` running one job at a time.
    while (naechster < anzahl && static_cast<int>(laufend.size()) < std::max(1, gleichzeitig))
      laufend.push_back(Starten(naechster++, grenzen, arbeit));
    std::vector<pollfd> fds;
    // laufend is never empty here: either a job was just started, or the loop condition held
    // because children are still running.
    Uhr::time_point frist = laufend.front().frist;
    for (const Laufend& l : laufend) {
      fds.push_back({l.fd, POLLIN, 0});
      frist = std::min(frist, l.frist);
    }
    // The time until the earliest deadline, rounded up to milliseconds and clamped to 0..60000. A
    // deadline already past gives 0, so poll returns at once.
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(frist - Uhr::now()).count();
    if (poll(fds.data(), fds.size(), static_cast<int>(std::clamp<long long>(rest, 0, 60000))) < 0 &&
        errno != EINTR)
      throw std::system_error(errno, std::generic_category(), "poll");
    const auto jetzt = Uhr::now();
    // Walks backwards, so erasing entry i leaves the lower indices aligned with fds.
    for (std::size_t i = laufend.size(); i-- > 0;) {
      Laufend& l = laufend[i];
      // POLLHUP and POLLERR also lead to Lesen, because a closed pipe may report only those. Lesen
      // runs only when poll flagged the pipe.
      const bool zuEnde = (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && Lesen(l);
      // A child that has not finished stays until its deadline. Past the deadline without
      // end-of-file, it is killed and reported as Zeitlimit.
      if (!zuEnde && jetzt < l.frist) continue;
      // The index is copied first, because l refers to the element erased below.
      const int index = l.index;
      const Auftragsergebnis e = Beenden(l, !zuEnde, grenzen);
      laufend.erase(laufend.begin() + static_cast<std::ptrdiff_t>(i));
      fertig(index, e);
    }
  }
}

int Kerne() {
  // sysconf returns -1 on failure; that case gives 1.
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace tessaro
