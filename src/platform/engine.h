// The engine: every service the game reaches, and the frame that steps them in the
// house order (input, fixed steps, per frame, routines, late, GUI passes, drawing, loads).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ads/advert_display.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/video_ads.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/events.h"
#include "platform/globals.h"
#include "platform/gui/immediate_gui.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/scheduler.h"
#include "platform/settings_store.h"
#include "platform/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/screen_ui.h"
#include "platform/world.h"

namespace platform {

struct Screen {
  int width = 1280;
  int height = 720;
};

struct EngineConfig {
  std::uint32_t seed = 1;
  // Attached before anything else, so that start-up problems are seen too.
  std::vector<LogSink*> logSinks;
  // Opens the settings store, reporting through the engine's log; in memory when unset.
  std::function<std::unique_ptr<SettingsStore>(Log&)> openStore;
  std::filesystem::path assetRoot;
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Log& log() { return log_; }
  Time& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  World& world() { return world_; }
  Scenes& scenes() { return scenes_; }
  SettingsStore& store() { return *store_; }
  Resources& resources() { return resources_; }
  Globals& globals() { return globals_; }
  Physics& physics() { return physics_; }
  Screen& screen() { return screen_; }
  Animations& animations() { return animations_; }
  Audio& audio() { return audio_; }
  ScreenUi& screenUi() { return screenUi_; }
  ImmediateGui& gui() { return gui_; }
  AdvertDisplay& adverts() { return adverts_; }
  MobileAds& mobileAds() { return mobileAds_; }
  VideoAds& videoAds() { return videoAds_; }
  Tweens& tweens() { return tweens_; }
  EventLog& events() { return events_; }
  GuiPass guiPass() const { return gui_.pass(); }

  // Loads the first scene of the build, if there is one.
  void start();
  // One frame of `realFrameTime` seconds.
  void runFrame(double realFrameTime);
  // Time for the stand-in ad networks and the advert on screen, which run in real time.
  void advanceAdverts(float realSeconds);
  // The window draws here, after the GUI passes and before scene loads.
  void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
  // Somebody watches: a window or a page draws the game, or a headless run asked for what
  // is there only to be seen (--replays). Unwatched, the game skips that work.
  void setWatched(bool watched) { watched_ = watched; }
  bool watched() const { return watched_; }

 private:
  // Declaration order is destruction order reversed: the world goes first, while the
  // services its destruction hooks may use still exist.
  Log log_;
  EventLog events_;
  Time time_;
  Input input_;
  Random random_;
  Scheduler scheduler_;
  Scenes scenes_;
  std::unique_ptr<SettingsStore> store_;
  Globals globals_;
  Screen screen_;
  Resources resources_;
  Physics physics_;
  Animations animations_;
  Audio audio_;
  ScreenUi screenUi_;
  ImmediateGui gui_;
  AdvertDisplay adverts_;
  MobileAds mobileAds_;
  VideoAds videoAds_;
  Tweens tweens_;
  World world_;
  std::function<void()> draw_;
  bool watched_ = false;
};

}  // namespace platform
