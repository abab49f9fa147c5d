#pragma once
// Permission tests as an ordinary user would meet them. Root may write any
// file, so under root the step runs in a child process that has given up its
// rights; otherwise it runs here, with our own.

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace tessaro {

// The user the step runs as: "nobody" under root, else ourselves.
uid_t NutzerUid();
gid_t NutzerGid();

// Gives the path to the user of the step, with the mode given.
void NutzerGehoert(const std::string& pfad, mode_t modus);

// Runs the step as that user: its result, or nothing when the rights could
// not be given up (the caller skips).
std::optional<bool> AlsNutzer(const std::function<bool()>& schritt);

// A disk that is full after the given number of bytes of any file, for as long
// as the object lives: writes beyond it fail as on a full disk (EFBIG, the
// signal ignored).
class PlatteVoll {
 public:
  explicit PlatteVoll(rlim_t bytes);
  ~PlatteVoll();
  PlatteVoll(const PlatteVoll&) = delete;
  PlatteVoll& operator=(const PlatteVoll&) = delete;

 private:
  rlimit vorher_{};
  void (*signal_)(int) = nullptr;
};

}  // namespace tessaro
