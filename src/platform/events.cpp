/*
 * Builds one record per emit and hands that same record to each listener, in the order they were
 * added.
 */
#include "platform/events.h"

namespace platform {

void EventLog::emit(std::string type, std::vector<EventField> fields) {
  if (listeners_.empty()) return;
  const EventRecord event{std::move(type), std::move(fields)};
  for (const Listener& listener : listeners_)
    listener(event);
}

}  // namespace platform
