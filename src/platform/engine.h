// The engine: every service the game reaches, and the frame that steps them in the
// house order (input, fixed steps, per frame, routines, late, GUI passes, drawing, loads).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The services, each in its own header: a file includes those it calls.
class AdvertDisplay;
class Animations;
class Audio;
class EventLog;
class Globals;
class ImmediateGui;
class Input;
class Log;
class LogSink;
class MobileAds;
class Physics;
class Random;
class Resources;
class Scenes;
class Scheduler;
class ScreenUi;
class SettingsStore;
class Time;
class Tweens;
class VideoAds;
class World;
enum class GuiPass;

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

  Log& log() { return *log_; }
  Time& time() { return *time_; }
  Input& input() { return *input_; }
  Random& random() { return *random_; }
  Scheduler& scheduler() { return *scheduler_; }
  World& world() { return *world_; }
  Scenes& scenes() { return *scenes_; }
  SettingsStore& store() { return *store_; }
  Resources& resources() { return *resources_; }
  Globals& globals() { return *globals_; }
  Physics& physics() { return *physics_; }
  Screen& screen() { return screen_; }
  Animations& animations() { return *animations_; }
  Audio& audio() { return *audio_; }
  ScreenUi& screenUi() { return *screenUi_; }
  ImmediateGui& gui() { return *gui_; }
  AdvertDisplay& adverts() { return *adverts_; }
  MobileAds& mobileAds() { return *mobileAds_; }
  VideoAds& videoAds() { return *videoAds_; }
  Tweens& tweens() { return *tweens_; }
  EventLog& events() { return *events_; }
  GuiPass guiPass() const;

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
  std::unique_ptr<Log> log_;
  std::unique_ptr<EventLog> events_;
  std::unique_ptr<Time> time_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Scenes> scenes_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Globals> globals_;
  Screen screen_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Animations> animations_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<ScreenUi> screenUi_;
  std::unique_ptr<ImmediateGui> gui_;
  std::unique_ptr<AdvertDisplay> adverts_;
  std::unique_ptr<MobileAds> mobileAds_;
  std::unique_ptr<VideoAds> videoAds_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<World> world_;
  std::function<void()> draw_;
  bool watched_ = false;
};

}  // namespace platform
