// Data given at once, or made the first time it is asked for: a run that never asks (a
// headless one, for sounds and images) never pays for making it.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class MadeOnce {
 public:
  using Maker = std::function<void(std::vector<T>&)>;

  MadeOnce() = default;
  explicit MadeOnce(std::vector<T> made) : value_(std::move(made)) {}
  explicit MadeOnce(Maker maker) : maker_(std::move(maker)) {}

  // Safe to ask from any thread; the first ask runs the maker.
  const std::vector<T>& get() const {
    std::call_once(made_, [this] {
      if (maker_) maker_(value_);
    });
    return value_;
  }

 private:
  Maker maker_;
  mutable std::once_flag made_;
  mutable std::vector<T> value_;
};

}  // namespace platform
