#include "automation/screen_driver.h"

#include <cctype>

#include "automation/screen_elements.h"
#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "match/pitch_geometry.h"
#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/world.h"
#include "shell/ui_manager.h"

namespace automation {

namespace {

// A person needs a moment between two taps, and screens animate in.
constexpr float kSecondsBetweenTaps = 0.4f;
// Looking for what changed after a scene load, or for a panel that popped up over the
// match, is not needed every frame.
constexpr float kSecondsBetweenLooks = 0.25f;
constexpr float kSecondsBetweenScansInPlay = 0.5f;

bool visibleText(const std::vector<ScreenElement>& elements, std::string_view text) {
  for (const ScreenElement& element : elements) {
    if (element.text == text && element.kind == "text") return true;
  }
  return false;
}

bool usable(const std::vector<ScreenElement>& elements, std::string_view label) {
  for (const ScreenElement& element : elements) {
    if (element.usable && element.text == label) return true;
  }
  return false;
}

int levelNumber(const std::string& label) {
  if (label.empty() || label.size() > 2) return 0;
  for (char c : label) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  }
  return std::stoi(label);
}

// The furthest level that plays (a locked one is not usable); the first is always there.
std::string furthestOpenLevel(const std::vector<ScreenElement>& elements) {
  int best = 0;
  for (const ScreenElement& element : elements) {
    const int level = levelNumber(element.text);
    if (!element.usable || level == 0) continue;
    best = std::max(best, level);
  }

  return std::to_string(std::max(best, 1));
}

}  // namespace

void ScreenDriver::beforeFrame(platform::Engine& engine) {
  tap_.advance(engine.input());
  lookAround(engine);
}

bool ScreenDriver::inPlay(platform::Engine& engine) const {
  const game::UIManager* ui = screens_.get();
  return ui && ui->CurrentScreen() == game::SCREEN_NAME::GAME_PLAY &&
         engine.time().timeScale() > 0.0f;
}

const game::InGameState_Script* ScreenDriver::referee() const {
  return referee_.get();
}

const game::Sphere* ScreenDriver::ball() const {
  return ball_.get();
}

const game::PitchGeometry* ScreenDriver::pitch() const {
  return pitch_.get();
}

void ScreenDriver::lookAround(platform::Engine& engine) {
  sinceLook_ += engine.time().unscaledFrameTime();
  const bool lost = !screens_ || (!referee_ && !ball_);
  if (!lost || sinceLook_ < kSecondsBetweenLooks) return;
  sinceLook_ = 0.0f;
  screens_ = game::screens(engine);
  referee_ = game::referee(engine);
  ball_ = engine.world().findComponent<game::Sphere>();
  pitch_ = engine.world().findComponent<game::PitchGeometry>();
  awayKeeper_ = engine.world().findWithTag(game::kAwayKeeperTag);
}

bool ScreenDriver::closeAdvert(platform::Engine& engine, float reaction) {
  const platform::AdvertDisplay& adverts = engine.adverts();
  if (!adverts.showing()) return false;
  // A rewarded video is one he asked for, for what it gives: he watches it to its end.
  const bool forTheReward = adverts.current().kind == platform::AdvertDisplay::kRewardedVideo;
  if (!forTheReward && adverts.elapsed() >= adverts.current().closableAfter + reaction) {
    const platform::Screen& screen = engine.screen();
    tap_.start(engine.input(), {screen.width * 0.5f, screen.height * 0.5f});
    sinceTap_ = 0.0f;
  }
  return true;
}

void ScreenDriver::useScreens(platform::Engine& engine, float reaction, bool ahead) {
  const float dt = engine.time().unscaledFrameTime();
  sinceTap_ += dt;
  sinceScan_ += dt;
  wantedFor_ += dt;
  if (tap_.busy() || sinceTap_ < kSecondsBetweenTaps) return;
  if (closeAdvert(engine, reaction)) return;
  // A button it means to press is watched every frame until its moment comes.
  if (inPlay(engine) && sinceScan_ < kSecondsBetweenScansInPlay && !wanted_) return;
  sinceScan_ = 0.0f;
  const std::optional<std::string> label = buttonToPress(engine, ahead);
  if (!label) {
    wanted_.reset();
    return;
  }
  if (!reactedTo(*label, reaction)) return;
  const std::vector<ScreenElement> controls = usableControls(engine, *label);
  if (controls.empty()) return;
  tap_.start(engine.input(), tapPoint(engine, controls.front()));
  sinceTap_ = 0.0f;
  wanted_.reset();
}

bool ScreenDriver::reactedTo(const std::string& label, float reaction) {
  if (reaction <= 0.0f) return true;
  if (wanted_ != label) {
    wanted_ = label;
    wantedFor_ = 0.0f;
    return false;
  }
  return wantedFor_ >= reaction;
}

std::optional<std::string> ScreenDriver::buttonToPress(platform::Engine& engine, bool ahead) const {
  const std::vector<ScreenElement> elements = visibleElements(engine);
  // Whatever pops up over a screen first: notices, the instructions, the kick-off.
  for (const char* popUp : {"OK", "Tap to kick off"}) {
    if (usable(elements, popUp)) return popUp;
  }
  // Time is up: a leader waits for his win, anyone else takes the result.
  if (usable(elements, "No thanks") && !ahead) return "No thanks";
  const game::UIManager* ui = screens_.get();
  if (!ui) return usable(elements, "Back") ? std::optional<std::string>("Back") : std::nullopt;
  using game::SCREEN_NAME;
  switch (ui->CurrentScreen()) {
    case SCREEN_NAME::MAIN_MENU: return "Play";
    case SCREEN_NAME::SELECTION_MENU:
      // A team it does not own shows its lock: browse back towards the first team.
      return visibleText(elements, "LOCKED") ? "<" : "Play";
    case SCREEN_NAME::LEVEL_SELECTION: return furthestOpenLevel(elements);
    case SCREEN_NAME::PAUSE: return "Resume";
    case SCREEN_NAME::SETTINGS: return "Back";
    case SCREEN_NAME::GAME_OVER:
      return continueAfterEnd_ ? std::optional<std::string>("Retry") : std::nullopt;
    case SCREEN_NAME::LEVEL_COMPLETE:
      return continueAfterEnd_ ? std::optional<std::string>("Next") : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace automation
