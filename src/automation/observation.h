// What a program driving the game through --agent sees after each step, as JSON.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ref.h"

namespace platform {
class Engine;
}
namespace game {
class GoalKeeper_Script;
class Player_Script;
class SetPieceSigns;
class Sphere;
}  // namespace game

namespace automation {

class JsonWriter;

// The match as the trace gives it, at full precision, with each footballer's facing and
// speed, the user's footballer, the camera's axes (the stick is read along them), whether
// an advert or a prompt shows, and the buttons a tap would press: one JSON object. What
// it reads is looked up again only when the scene's hierarchy changes.
class Observer {
 public:
  void write(platform::Engine& engine, JsonWriter& out);

 private:
  void lookUp(platform::Engine& engine);
  void footballers(JsonWriter& out) const;

  std::uint64_t seenVersion_ = ~std::uint64_t{0};  // of the one engine it watches

  std::vector<platform::Ref<game::Player_Script>> players_;
  std::vector<platform::Ref<game::GoalKeeper_Script>> keepers_;
  platform::Ref<game::SetPieceSigns> signs_;
  platform::Ref<game::Sphere> ball_;
};

}  // namespace automation
