// Timed routines: functions that pause in game time with `co_await waitSeconds(s)` or
// `co_await nextFrame()`. A component starts one with startRoutine(); the scheduler
// resumes it once per frame when its wait is over.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>  // the older libc++ of the web's compiler
#endif
#include <exception>
#include <utility>

namespace platform {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

class Routine {
 public:
  struct Wait {
    enum class Kind { None, Seconds, Frames } kind = Kind::None;
    double amount = 0.0;
  };

  struct promise_type {
    Wait wait;
    std::exception_ptr failure;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  const Wait& wait() const { return handle_.promise().wait; }
  // Runs the body up to its next wait; rethrows what the body threw.
  void resume() {
    handle_.promise().wait = {};
    handle_.resume();
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Pauses until `seconds` of game time have passed; frozen while the time scale is 0.
inline detail::WaitAwaiter waitSeconds(double seconds) {
  return {{Routine::Wait::Kind::Seconds, seconds}};
}
// Pauses until the next frame's routine step.
inline detail::WaitAwaiter nextFrame() {
  return {{Routine::Wait::Kind::Frames, 1.0}};
}

}  // namespace platform
