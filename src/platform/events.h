// The game's event log: things that happen (a goal, a pass, a screen shown), each a type
// and named fields, handed to whoever listens. Nothing in the game reads it back; with
// nobody listening an emit costs one test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using EventValue = std::variant<std::int64_t, double, bool, std::string>;

struct EventField {
  std::string name;
  EventValue value;

  EventField(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  EventField(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  EventField(std::string n, bool v) : name(std::move(n)), value(v) {}
  EventField(std::string n, int v) : name(std::move(n)), value(std::int64_t{v}) {}
  EventField(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
  EventField(std::string n, float v) : name(std::move(n)), value(double{v}) {}
  EventField(std::string n, double v) : name(std::move(n)), value(v) {}
};

struct EventRecord {
  std::string type;
  std::vector<EventField> fields;
};

class EventLog {
 public:
  using Listener = std::function<void(const EventRecord&)>;

  // Callers with costly fields ask first.
  bool listened() const { return !listeners_.empty(); }
  void emit(std::string type, std::vector<EventField> fields = {});
  void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace platform
