// A list of handlers bound to one event, as designers bind them to a button or a widget.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id add(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void remove(Id id) {
    std::erase_if(handlers_, [&](const Entry& entry) { return entry.id == id; });
  }
  void clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }

  // Calls every handler bound when the invocation began, in the order they were bound.
  void invoke(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& entry : snapshot)
      entry.handler(args...);
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Id nextId_ = 1;
};

}  // namespace platform
