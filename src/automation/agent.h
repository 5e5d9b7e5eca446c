// The step interface for programs (--agent): one JSON request a line in, one JSON reply a
// line out. Requests:
//   {"op": "reset", "seed": 7, "level": 1, "team": 1, "difficulty": "Easy", "start": "match"}
//   {"op": "step", "frames": 6, "stick": [x, y], "pass": true, "shoot": false,
//    "touches": [{"finger": 0, "phase": "down", "x": 100, "y": 600}]}
//   {"op": "observe"}   {"op": "close"}
// Each reply to reset, step and observe holds the observation, the reward (goals for less
// goals against since the last step) and whether the match has ended; a bad request gets
// {"error": "..."} and changes nothing. Every field is described in docs/agent.md.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {
class Engine;
}

namespace automation {

class Agent {
 public:
  // Makes a fresh engine with this seed, its content registered, ready to start; null when
  // the game's data cannot be read.

  using EngineMaker = std::function<std::unique_ptr<platform::Engine>(std::uint32_t seed)>;

  explicit Agent(EngineMaker makeEngine);
  ~Agent();

  // The reply to one request line; `closed` turns true after a close.
  std::string handle(const std::string& request, bool& closed);

 private:
  struct Match;
  std::string reset(const nlohmann::ordered_json& request);
  std::string step(const nlohmann::ordered_json& request);

  std::unique_ptr<Match> match_;
  EngineMaker makeEngine_;
};

}  // namespace automation
