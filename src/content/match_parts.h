// The pieces of the match scene that its builders hand each other.
#pragma once

#include <memory>

namespace platform {
struct Material;
class AudioSource;
class Engine;
class MeshFilter;
class SceneObject;
class Text;
}  // namespace platform

namespace game {
class Pass_Script;
class Shoot_Script;
}  // namespace game

namespace content {

struct GameData;
struct MatchSetup;

// One end of the pitch. Its frame sits on the middle of the goal line with +z pointing
// out of the pitch and +x to the left of the keeper who defends it.
struct PitchEnd {
  platform::SceneObject* frame = nullptr;
  platform::SceneObject* goal = nullptr;  // what the attackers of this end aim at
  platform::SceneObject* area = nullptr;
  platform::SceneObject* goalKickSpot = nullptr;
  platform::SceneObject* cornerSpots[2] = {nullptr, nullptr};
  platform::MeshFilter* net = nullptr;
  platform::SceneObject* keeper = nullptr;
  bool awayKeepersEnd = false;
};

struct MatchParts {
  platform::SceneObject* root = nullptr;  // everything of the match hangs from it
  platform::SceneObject* hud = nullptr;   // the match screen the controls go on
  platform::SceneObject* joystick = nullptr;
  platform::SceneObject* camera = nullptr;
  platform::SceneObject* center = nullptr;
  platform::SceneObject* ball = nullptr;
  PitchEnd homeEnd;  // defended by the home keeper, at -z
  PitchEnd awayEnd;  // defended by the away keeper, at +z
  platform::Text* playerScore = nullptr;
  platform::Text* opponentScore = nullptr;
  platform::SceneObject* goalBanner = nullptr;
  platform::SceneObject* replayLabel = nullptr;  // shown while a goal is shown again

  platform::AudioSource* goalSound = nullptr;
  game::Pass_Script* pass = nullptr;
  game::Shoot_Script* shoot = nullptr;
  // The shirt every home footballer wears; the match screen puts the chosen kit on it.
  std::shared_ptr<platform::Material> homeShirt;
};

void buildPitch(platform::Engine& engine, const MatchSetup& setup, MatchParts& parts);
// The pitch's look on a ground object, with grass well past it: the match's and the
// menus' backdrop.
void dressAsPitch(platform::Engine& engine, platform::SceneObject& ground, const MatchSetup& setup);
// The match's controls and signs on the match screen `parts.hud`, and the joystick.
void buildMatchControls(platform::Engine& engine, const MatchSetup& setup, MatchParts& parts);
// The set pieces' prompt and restart line and the camera button, on `parts.hud`; after the
// camera.
void buildSetPieceSigns(platform::Engine& engine, const GameData& data, MatchParts& parts);
void buildTeams(platform::Engine& engine, const GameData& data, MatchParts& parts);
// The volumes that watch the ball and the keepers; after the keepers exist.
void buildPitchVolumes(platform::Engine& engine, const MatchSetup& setup, MatchParts& parts);

}  // namespace content
