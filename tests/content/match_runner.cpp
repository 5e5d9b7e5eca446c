/*
 * Steps a headless match one fixed frame at a time and tallies what goes wrong. Each turn of the
 * loop in play() looks for the match until it is there, lets the bot set this frame's input, turns
 * down extra time, runs the engine for one frame and then inspects the result. The match end is
 * noticed in watch(), and the flag it sets there also stops the extra-time step and the open-play
 * counts. The baselines and per-footballer counters live in the runner rather than in the returned
 * faults, so they carry on from frame to frame.
 */
#include "content/match_runner.h"

#include "shell/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ball/sphere.h"
#include "content/content_config.h"
#include "content/game_content.h"
#include "match/in_game_state_script.h"
#include "platform/ads/advert_display.h"
#include "platform/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/settings_store.h"
#include "platform/time.h"
#include "platform/world.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "shell/app_constants.h"
#include "shell/game_manager.h"
#include "shell/timer.h"

namespace testing_support {

using game::GoalKeeper_State;
using game::InGameState;
using platform::Vec3;

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr float kHalfWidth = 32.0f;
constexpr float kHalfLength = 50.0f;

// The config keeps a pointer to the sink, so the sink has to outlive the engine built from it.
platform::EngineConfig quiet(std::uint32_t seed, platform::LogSink& sink) {
  platform::EngineConfig config = withAssets(seed);
  config.logSinks.push_back(&sink);
  return config;
}

bool holdsTheBall(GoalKeeper_State state) {
  return state == GoalKeeper_State::GET_BALL_DOWN || state == GoalKeeper_State::UP_WITH_BALL;
}

// Relies on the enum's order: JUMP_LEFT and every state declared after it count as a dive.
bool diving(GoalKeeper_State state) {
  return state >= GoalKeeper_State::JUMP_LEFT;
}

// A snapshot of the stored progress, taken as a map so that two moments can be compared whole with
// one !=.
std::map<std::string, int> progress(const platform::SettingsStore& store) {
  std::map<std::string, int> values;
  for (const char* key : {game::AppConstants::LEVEL, game::AppConstants::TOTAL_SCORE,
                          game::AppConstants::TOTAL_STARS})
    values[key] = store.getInt(key);
  values["stars"] = store.getInt(game::levelStarsKey(1));
  return values;
}

}  // namespace

// At 60 frames a second the limits are 2 s over a line and 3 s idle, with exactly 120 or 180
// frames still passing. Whether the match ended is not part of the verdict, so a caller who needs
// an ending checks `ended` as well.
bool MatchFaults::sound() const {
  return scoreChangesAfterEnd == 0 && statusChangesAfterEnd == 0 && storeChangesAfterEnd == 0 &&
         advertsAfterEnd == 0 && longestOutsideFrames <= 120 && longestHomeRestFrames <= 180 &&
         catchesDroppedIntoADive == 0 && ballsTakenFromAKeepersHands == 0 &&
         framesControllingAnOpponent == 0 && framesFrozenBallInOpenPlay == 0;
}

// log_ is declared before engine_ in the class, so it exists before its address goes into the
// config and is destroyed after the engine.
MatchRunner::MatchRunner(std::uint32_t seed, bool botPlays)
    : engine_(quiet(seed, log_)), botPlays_(botPlays) {
  engine_.screen() = {1280, 720};
  content::registerGameContent(engine_);
  content::startAt(engine_, "match");
}

void MatchRunner::findTheMatch() {
  referee_ = game::referee(engine_);
  manager_ = game::GameManager::Instance(engine_);
  ball_ = engine_.world().findComponent<game::Sphere>();
  players_.clear();
  for (game::Player_Script* player : engine_.world().findComponents<game::Player_Script>())
    players_.emplace_back(player);
  keepers_.clear();
  for (game::GoalKeeper_Script* keeper : engine_.world().findComponents<game::GoalKeeper_Script>())
    keepers_.emplace_back(keeper);
}

MatchFaults MatchRunner::play(double seconds) {
  MatchFaults faults;
  // Rounded, not truncated, so a quotient just under a whole number doesn't lose a frame: 90 s
  // gives 5400.
  const auto frames = static_cast<long>(std::lround(seconds / kFrameTime));
  for (long frame = 0; frame < frames; ++frame) {
    if (!referee_) findTheMatch();
    if (botPlays_) drive();
    declineExtraTime();
    engine_.runFrame(kFrameTime);
    watch(faults);
    // Emptied each frame so that the captured log doesn't grow over a long match.
    log_.clear();
  }
  faults.ended = ended_;
  return faults;
}

// The bot: the controlled footballer runs at the ball, carries it at the away goal and
// shoots from 20 units out; he tackles an opponent close by; home restarts go at once.
void MatchRunner::drive() {
  platform::Input& input = engine_.input();
  input.setAxis(platform::kAxisHorizontal, 0.0f);
  input.setAxis(platform::kAxisVertical, 0.0f);
  input.releaseKey(platform::Key::Space);
  // Keys are let go before the early returns below, so a shot or pass pressed in the last frame
  // isn't left held when play stops.
  if (shooting_) input.releaseKey(platform::Key::LeftControl);
  shooting_ = false;

  game::InGameState_Script* ref = referee_.get();
  game::Sphere* ball = ball_.get();
  // At an end screen a player reads it: his pass key would press its button.
  if (!ref || !ball || game::atAnEndScreen(engine_)) return;

  const bool homeTaker =
      ref->candidateTosaqueBanda && ref->candidateTosaqueBanda->hasTag(game::kHomeTeamTag);
  if ((ref->state == InGameState::SAQUE_BANDA_APUNTANDO ||
       ref->state == InGameState::CORNER_APUNTANDO) &&
      homeTaker) {
    input.pressKey(platform::Key::Space);
    return;
  }
  platform::SceneObject* me = ball->inputPlayer.get();
  if (ref->state != InGameState::PLAYING || !me) return;

  const Vec3 here = me->transform().position();
  const Vec3 ballAt = ball->transform().position();
  const bool mine = ball->owner == me;
  // Takes the footballer's own height, so the shooting distance is measured along the ground. From
  // x = 12, z = 35 it is about 19.2 and he shoots; from z = 34 it is exactly 20 and he runs on.
  const Vec3 goal(0.0f, here.y, kHalfLength);
  const Vec3 target = mine ? goal : ballAt;
  const Vec3 flat(target.x - here.x, 0.0f, target.z - here.z);
  const float length = std::sqrt(flat.x * flat.x + flat.z * flat.z);
  if (length > 0.2f) {
    const platform::Transform& view = ref->transform();
    const Vec3 right(view.right().x, 0.0f, view.right().z);
    const Vec3 forward(view.forward().x, 0.0f, view.forward().z);
    // The stick is relative to the camera, so the way to go is split along the view's right and
    // forward, both flattened to the ground. A tilted camera shortens the flattened forward, and
    // dividing by its squared length makes up for that; the floor of 1e-4 avoids dividing by zero
    // when it looks straight down.
    const float h = (flat.x * right.x + flat.z * right.z) / std::max(1e-4f, glm::dot(right, right));
    const float v =
        (flat.x * forward.x + flat.z * forward.z) / std::max(1e-4f, glm::dot(forward, forward));
    // Brings the larger axis to full deflection and keeps the direction: 3 and -6 become 0.5 and
    // -1.
    const float scale = std::max(std::abs(h), std::abs(v));
    input.setAxis(platform::kAxisHorizontal, h / scale);
    input.setAxis(platform::kAxisVertical, v / scale);
  }
  if (mine && platform::distance(here, goal) < 20.0f) {
    input.pressKey(platform::Key::LeftControl);
    shooting_ = true;
  }
  const bool theirs = ball->owner && ball->owner->hasTag(game::kAwayTeamTag);
  if (theirs && platform::distance(here, ballAt) < 2.0f) input.pressKey(platform::Key::Space);
}

// A drawn or lost match on time ends when the player turns down the offer of more time.
void MatchRunner::declineExtraTime() {
  game::Timer* clock = game::GameManager::shared(engine_).TIMER.get();
  const platform::SceneObject* offer = clock ? clock->WatchVideoButton.get() : nullptr;
  if (!ended_ && offer && offer->activeInHierarchy()) clock->CancleMissionFail();
}

void MatchRunner::watch(MatchFaults& faults) {
  game::InGameState_Script* ref = referee_.get();
  game::GameManager* manager = manager_.get();
  game::Sphere* ball = ball_.get();
  if (!ref || !manager || !ball) return;
  const double now = engine_.time().gameTime();
  // Only the first fault is described; later ones still count.
  auto note = [&](const std::string& what, const platform::SceneObject* who) {
    if (!faults.where.empty()) return;
    std::ostringstream text;
    text << what << (who ? " (" + who->name() + ")" : "") << " at " << now << " s";
    faults.where = text.str();
  };

  const auto status = static_cast<int>(manager->gameStatus);
  // The frame in which the status leaves GAME_PLAY only records the baselines; comparing starts
  // with the next one.
  if (!ended_ && manager->gameStatus != game::GAME_STATUS::GAME_PLAY) {
    ended_ = true;
    endScoreHome_ = ref->score_Player;
    endScoreAway_ = ref->score_Opponent;
    endStatus_ = status;
    faults.goals = endScoreHome_ + endScoreAway_;
    faults.endedAt = now;
  } else if (ended_) {
    // The end screen comes once the deciding goal has had its moment; it stores the result
    // and asks for its advert in its first frames.
    const game::UIManager* ui = game::screens(engine_);
    const bool endScreen = ui && (ui->CurrentScreen() == game::SCREEN_NAME::GAME_OVER ||
                                  ui->CurrentScreen() == game::SCREEN_NAME::LEVEL_COMPLETE);
    // Once started, the count goes on even if another screen replaces the end screen.
    if (endScreen || sinceEnd_ > 0) ++sinceEnd_;
    // Half a second in, the store and the advert count become the baseline, and changes count from
    // frame 31.
    if (sinceEnd_ == 30) {
      endStore_ = progress(engine_.store());
      endAdverts_ = engine_.adverts().shownCount();
    }
    if (ref->score_Player != endScoreHome_ || ref->score_Opponent != endScoreAway_) {
      ++faults.scoreChangesAfterEnd;
      note("score changed after the end", nullptr);
      // The baseline moves to the new score, so one change is counted once and not again in every
      // later frame.
      endScoreHome_ = ref->score_Player;
      endScoreAway_ = ref->score_Opponent;
    }
    if (status != endStatus_) {
      ++faults.statusChangesAfterEnd;
      note("status changed after the end", nullptr);
      endStatus_ = status;
    }
    if (sinceEnd_ > 30) {
      if (progress(engine_.store()) != endStore_) {
        ++faults.storeChangesAfterEnd;
        note("progress stored after the end", nullptr);
        endStore_ = progress(engine_.store());
      }
      if (engine_.adverts().shownCount() != endAdverts_) {
        ++faults.advertsAfterEnd;
        note("advert after the end", nullptr);
        endAdverts_ = engine_.adverts().shownCount();
      }
    }
  }

  const bool openPlay = !ended_ && ref->state == InGameState::PLAYING;
  for (const platform::Ref<game::Player_Script>& entry : players_) {
    game::Player_Script* player = entry.get();
    if (!player) continue;
    const Vec3 at = player->transform().position();
    const bool out = std::abs(at.x) > kHalfWidth + 2.0f || std::abs(at.z) > kHalfLength + 2.0f;
    int& outFrames = outside_[player];
    // Out of open play the count is held, not cleared, while he is still out: 50 frames before a
    // throw-in resume at 51 after it. Coming back inside clears it.
    outFrames = out && openPlay ? outFrames + 1 : (out ? outFrames : 0);
    if (outFrames > 120) note("a footballer stays over a line", &player->object());
    faults.longestOutsideFrames = std::max(faults.longestOutsideFrames, outFrames);

    int& restFrames = resting_[player];
    const bool rests = openPlay && player->isHome() && player->state == game::Player_State::RESTING;
    restFrames = rests ? restFrames + 1 : 0;
    if (restFrames > 180) note("a home footballer stands idle", &player->object());
    faults.longestHomeRestFrames = std::max(faults.longestHomeRestFrames, restFrames);
  }

  const platform::RigidBody* body = ball->body();
  const bool held = body && body->isKinematic();
  bool inHands = false;
  for (game::GoalKeeper_Script* keeper :
       engine_.world().findComponents<game::GoalKeeper_Script>()) {
    const GoalKeeper_State state = keeper->state;
    // A keeper throwing the ball stays in PASS_HAND after letting go, so there he holds it only
    // while the body is kinematic.
    const bool holding = holdsTheBall(state) || (state == GoalKeeper_State::PASS_HAND && held);
    inHands = inHands || holding;
    bool& heldBefore = keeperHolding_[keeper];
    // Compares with the previous frame, so it has to run before heldBefore is updated below.
    if (diving(state) && heldBefore) {
      ++faults.catchesDroppedIntoADive;
      note("a keeper dives with the ball in his hands", &keeper->object());
    }
    if (holding && ball->owner) {
      ++faults.ballsTakenFromAKeepersHands;
      note("the ball is taken out of a keeper's hands", &keeper->object());
    }
    heldBefore = holding;
  }
  if (ball->inputPlayer && ball->inputPlayer->hasTag(game::kAwayTeamTag)) {
    ++faults.framesControllingAnOpponent;
    note("the user controls an opponent", ball->inputPlayer.get());
  }
  // Needs the whole keeper loop done first, since a kinematic ball is normal in a keeper's hands.
  if (openPlay && held && !inHands) {
    ++faults.framesFrozenBallInOpenPlay;
    note("the ball is frozen in open play", nullptr);
  }
}

}  // namespace testing_support
