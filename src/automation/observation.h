// What a program driving the game through --agent sees after each step, as JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class Engine;
}

namespace automation {

// The match as the trace gives it, at full precision, with each footballer's facing and
// speed, the user's footballer, the camera's axes (the stick is read along them), whether
// an advert or a prompt shows, and the buttons a tap would press.
nlohmann::ordered_json observation(platform::Engine& engine);

}  // namespace automation
