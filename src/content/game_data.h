// What the designers' data files say, read once at start-up: the match set-up (pitch,
// ball, camera, joystick, the two teams), the footballers' animation clips, the shell's
// teams, levels and adverts, and the extras.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_pacing.h"
#include "ball/camera_framing.h"
#include "platform/animation/animation_clip.h"
#include "platform/math.h"
#include "players/footballer_types.h"
#include "shell/play_tuning.h"
#include "widgets/widget_database.h"

namespace platform {
class Resources;
class Log;
}  // namespace platform

namespace content {

struct PlayerSetup {
  std::string name;
  game::TypePlayer type = game::TypePlayer::MIDDLER;
  platform::Vec2 spot{0.0f};  // formation spot (x, z)
  float speed = 1.0f;
  float strong = 1.0f;
};

struct KeeperSetup {
  std::string name;
  platform::Vec3 kit{1.0f};
};

// How the keepers play, for both sides.
struct KeeperPlay {
  float catchHeight = 0.35f;
  float standReach = 0.0f;
  float parrySpeed = 0.0f;
  float throwSpace = 0.0f;
  float throwReach = 35.0f;
  float smother = 0.0f;
};

// How field footballers of both sides contest the ball.
struct FootballerPlay {
  float tackleCooldown = 0.0f;
  float shieldTime = 0.0f;
  float behindBonus = 0.0f;
  float minGap = 0.0f;
  float ballGap = 0.0f;
  float tackleReach = 0.0f;
  float chaseLead = 0.0f;
  float laneWidth = 0.0f;
  float pressureRange = 0.0f;
  float passLift = 0.2f;
  float controlHeight = 0.35f;
  float aimWidth = 0.0f;
  platform::Vec2 shiftShare{0.0f};
  float restlessAfter = 0.0f;
};

struct TeamSetup {
  platform::Vec3 kit{1.0f};
  std::vector<PlayerSetup> players;
  KeeperSetup keeper;
};

struct MatchSetup {
  float pitchLength = 100.0f;
  float pitchWidth = 64.0f;
  float groundHeight = 0.0f;
  float goalWidth = 7.32f;
  float goalHeight = 2.44f;
  float goalDepth = 2.0f;
  float areaWidth = 40.3f;
  float areaDepth = 16.5f;
  float goalKickSpot = 5.5f;  // from the goal line
  float ballRadius = 0.22f;
  float ballMass = 6.0f;
  float ballDrag = 0.5f;
  float ballAngularDrag = 0.5f;
  float ballBounciness = 0.45f;                     // the grass's own bounciness scales it
  platform::Vec3 cameraOffset{20.0f, 14.0f, 0.0f};  // of the view a match opens with
  platform::Vec3 cameraLookAhead{0.0f};
  float cameraLookAheadTurn = 20.0f;
  float cameraLookAcross = 0.0f;
  float cameraFieldOfView = 50.0f;
  game::UprightFraming cameraUpright;
  platform::Vec2 joystickAnchor{0.14f, 0.22f};
  float joystickSize = 180.0f;
  platform::Vec2 joystickDeadZone{0.1f};
  bool joystickNormalize = true;
  KeeperPlay keepers;
  bool concederKicksOff = false;
  float kickOffWait = 0.0f;
  FootballerPlay footballers;
  TeamSetup home;
  TeamSetup away;
  std::string awayName;  // the home side is named after the team the player chose
};

struct TeamLook {
  std::string name;
  platform::Vec3 shirt{1.0f};
  platform::Vec3 trim{1.0f};
  platform::Vec3 flag[3];
  int pace = 3;
  int power = 3;
};

struct LevelSetup {
  float time = 300.0f;
  float opponentSpeed = 1.0f;
  float opponentStrength = 1.0f;
  float keeperSkill = 1.0f;
};

struct AdIds {
  std::string appId, interstitialId, bannerId, rewardedId, videoGameId;
};

struct ShellSetup {
  std::string storePage;
  AdIds ads;
  game::AdPacing adPacing;
  std::vector<TeamLook> teams;     // exactly four
  std::vector<LevelSetup> levels;  // exactly ten
};

struct SkySetup {
  std::string name;
  platform::Vec3 colour{1.0f};
};

// The extras: the widget framework's panels and the small effects.
struct ExtrasSetup {
  std::vector<Orvix::Widget::WidgetData> widgets;
  std::string typewriterMessage;
  std::vector<SkySetup> skies;
};

using ClipList = std::vector<std::shared_ptr<const platform::AnimationClip>>;

struct GameData {
  MatchSetup match;
  ShellSetup shell;
  ClipList footballerClips;
  ClipList keeperClips;  // played together with the footballer clips, whose names they share
  ExtrasSetup extras;
  // The teams' ratings are filled in from `shell.teams`.
  game::PlayTuning play;
};

inline constexpr const char* kMatchFile = "match/match.json";
inline constexpr const char* kFootballerClipsFile = "animations/footballer.json";
inline constexpr const char* kKeeperClipsFile = "animations/goalkeeper.json";
inline constexpr const char* kShellFile = "shell/shell.json";
inline constexpr const char* kExtrasFile = "widgets/extras.json";
inline constexpr const char* kPlayFile = "shell/play.json";

// Reads every data file; a missing or broken one is reported, naming the file and what is
// wrong in it, and nothing is returned.
std::optional<GameData> loadGameData(platform::Resources& resources, platform::Log& log);

}  // namespace content
