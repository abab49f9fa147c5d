#pragma once
// A cycle's expansion as a resumable routine. It pauses after every hole and
// every stroke, so the interpreter hands on a bounded number of elements at a
// time however many holes or strokes the program asks for.

#include <utility>

#include "Koroutine.h"

namespace tessaro {

// `co_await Pause;` hands the elements built so far to the next stage.
inline constexpr koroutine::suspend_always Pause{};

class Zyklusablauf {
 public:
  struct promise_type {
    Zyklusablauf get_return_object() {
      return Zyklusablauf(koroutine::coroutine_handle<promise_type>::from_promise(*this));
    }
    koroutine::suspend_always initial_suspend() noexcept { return {}; }
    koroutine::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { throw; }
  };

  Zyklusablauf() = default;
  Zyklusablauf(Zyklusablauf&& a) noexcept : h_(std::exchange(a.h_, {})) {}
  Zyklusablauf& operator=(Zyklusablauf&& a) noexcept {
    if (this != &a) {
      Beenden();
      h_ = std::exchange(a.h_, {});
    }
    return *this;
  }
  Zyklusablauf(const Zyklusablauf&) = delete;
  Zyklusablauf& operator=(const Zyklusablauf&) = delete;
  ~Zyklusablauf() { Beenden(); }

  // Runs to the next pause; false once the expansion has ended.
  bool Weiter() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    return !h_.done();
  }
  bool Laeuft() const { return h_ && !h_.done(); }
  void Beenden() {
    if (h_) h_.destroy();
    h_ = {};
  }

 private:
  explicit Zyklusablauf(koroutine::coroutine_handle<promise_type> h) : h_(h) {}
  koroutine::coroutine_handle<promise_type> h_;
};

}  // namespace tessaro
