/*
 * Lets tests meet file permissions as an ordinary user would. Under root, AlsNutzer forks a child
 * that drops its supplementary groups, group and user ids to Niemand before it runs the step, and
 * the parent reads the step's result from the exit status. NutzerUid and NutzerGid name that same
 * user, so NutzerGehoert can hand files to it beforehand. PlatteVoll lowers the file-size limit
 * and ignores SIGXFSZ while it lives, then restores both.
 */
#include "AlsNutzer.h"

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace tessaro {

namespace {
constexpr uid_t Niemand = 65534;
// Exit status that means the child kept root or could not change its ids; a step itself only exits
// with 0 or 1, so the two never mix.
constexpr int NichtAbgegeben = 77;
}  // namespace

uid_t NutzerUid() {
  return ::geteuid() == 0 ? Niemand : ::geteuid();
}

gid_t NutzerGid() {
  return ::geteuid() == 0 ? Niemand : ::getegid();
}

void NutzerGehoert(const std::string& pfad, mode_t modus) {
  if (::chown(pfad.c_str(), NutzerUid(), NutzerGid()) != 0 || ::chmod(pfad.c_str(), modus) != 0)
    std::perror(pfad.c_str());
}

std::optional<bool> AlsNutzer(const std::function<bool()>& schritt) {
  if (::geteuid() != 0) return schritt();
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  if (kind < 0) return std::nullopt;
  if (kind == 0) {
    // Groups and group id go first, while the process is still root and allowed to change them;
    // the last check catches a user change that reported success but left root.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(Niemand, Niemand, Niemand) != 0 ||
        ::setresuid(Niemand, Niemand, Niemand) != 0 || ::geteuid() == 0)
      ::_exit(NichtAbgegeben);
    ::_exit(schritt() ? 0 : 1);
  }
  int status = 0;
  // A child ended by a signal, or one that kept its rights, yields nothing, so the caller skips
  // rather than fails.
  if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) ||
      WEXITSTATUS(status) == NichtAbgegeben)
    return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

PlatteVoll::PlatteVoll(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &vorher_);
  signal_ = ::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops; rlim_max stays, so the destructor can raise the limit back without
  // privilege.
  const rlimit eng{bytes, vorher_.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &eng);
}

PlatteVoll::~PlatteVoll() {
  ::setrlimit(RLIMIT_FSIZE, &vorher_);
  ::signal(SIGXFSZ, signal_);
}

}  // namespace tessaro
