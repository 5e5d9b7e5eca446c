// The JSON the game writes for those who drive it from outside: the state report, the
// trace's snapshots, the event log's lines, and the script's expectations checked against
// the state report.
#pragma once

#include <optional>
#include <string>

namespace platform {
class Engine;
struct EventRecord;
}  // namespace platform

namespace automation {

// Pretty-printed, ending in a newline.
std::string stateReport(platform::Engine& engine);
// One line: the referee, score, clock, ball and every footballer; empty with no match.
std::string traceLine(platform::Engine& engine);
// One line: the event with the frame and the game time it happened at.
std::string eventLine(platform::Engine& engine, const platform::EventRecord& event);
// Compares the value at `path` (as /ball/owner, /footballers/Ruiz/state or
// /footballers/0/state) of the state report with `valueJson`: why not, or nothing.
std::optional<std::string> failedExpectation(platform::Engine& engine, const std::string& path,
                                             const std::string& op, const std::string& valueJson);

}  // namespace automation
