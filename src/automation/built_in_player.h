// The built-in players of the user's side, chosen by name on the command line: the expert,
// who reads the exact match every frame, and the newcomer, who plays as a person new to
// the game does, from the screen, late, with keys or a thumb.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace automation {

class BuiltInPlayer {
 public:
  virtual ~BuiltInPlayer() = default;
  // Before each frame, as a player's hands move between frames.
  virtual void beforeFrame(platform::Engine& engine) = 0;
};

// "expert" (the default), "newcomer" (keys or the touch stick, half each by the seed),
// "newcomer-keys" and "newcomer-touch".
const std::vector<std::string>& builtInPlayerNames();

// Null for a name not in the list. `seed` is the run's: the newcomer's own generator
// starts from it. `continueAfterEnd`: on an end screen, play on.
std::unique_ptr<BuiltInPlayer> makeBuiltInPlayer(const std::string& name, bool continueAfterEnd,
                                                 std::uint32_t seed);

}  // namespace automation
