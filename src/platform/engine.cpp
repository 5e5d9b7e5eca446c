/*
 * Builds the engine's services and runs them in a fixed order each frame. runFrame starts the
 * clock and input, lets adverts claim touches, updates the interface and sound, then runs the
 * fixed steps, the frame hooks, routines, tweens and animations, the late hooks and the GUI
 * passes. Drawing follows, and only then are destroyed objects flushed and a pending scene loaded.
 */
#include "platform/engine.h"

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

// Services are handed references to one another, so the log, time, scheduler and adverts must
// exist before those that take them.
Engine::Engine(const EngineConfig& config)
    : log_(std::make_unique<Log>()),
      events_(std::make_unique<EventLog>()),
      time_(std::make_unique<Time>(*log_)),
      input_(std::make_unique<Input>(*log_)),
      random_(std::make_unique<Random>(config.seed)),
      scheduler_(std::make_unique<Scheduler>(*time_)),
      scenes_(std::make_unique<Scenes>(*log_)),
      globals_(std::make_unique<Globals>()),
      resources_(std::make_unique<Resources>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      animations_(std::make_unique<Animations>()),
      audio_(std::make_unique<Audio>()),
      screenUi_(std::make_unique<ScreenUi>(*this)),
      gui_(std::make_unique<ImmediateGui>()),
      adverts_(std::make_unique<AdvertDisplay>()),
      mobileAds_(std::make_unique<MobileAds>(*adverts_)),
      videoAds_(std::make_unique<VideoAds>(*adverts_)),
      tweens_(std::make_unique<Tweens>()),
      world_(std::make_unique<World>(*this, *scheduler_, *time_)) {
  // Sinks are attached before the store opens, so what the opener logs can reach them.
  for (LogSink* sink : config.logSinks)
    log_->attach(*sink);
  if (config.openStore) store_ = config.openStore(*log_);
  // With no opener, or one that returns null, settings go to the memory store, so store_ is set
  // from here on.
  if (!store_) store_ = std::make_unique<MemorySettingsStore>();
  store_->setWriteListener([this](std::string_view key, std::int32_t value, bool saved) {
    events_->emit("store", {{"key", std::string(key)}, {"value", value}, {"saved", saved}});
  });
  if (!config.assetRoot.empty()) resources_->setAssetRoot(config.assetRoot);
}

Engine::~Engine() = default;

GuiPass Engine::guiPass() const {
  return gui_->pass();
}

void Engine::start() {
  if (scenes_->count() > 0) scenes_->load(*this, 0);
}

void Engine::advanceAdverts(float realSeconds) {
  // An advert on screen takes the fingers: a new touch taps it, and the game sees none.
  if (adverts_->showing()) {
    for (const Touch& touch : input_->uncoveredTouches()) {
      if (touch.phase == TouchPhase::Began) adverts_->tap();
    }
    // The keys that press a button or go back close it too, once it can be closed.
    auto closeBy = [&](const auto& keys) {
      for (Key key : keys) {
        if (!input_->keyPressed(key)) continue;
        input_->takeKey(key);
        adverts_->tap();
      }
    };
    closeBy(kPressKeys);
    closeBy(kBackKeys);
  }

  adverts_->advance(realSeconds);
  mobileAds_->advance(realSeconds);
  videoAds_->advance(realSeconds);
  // Asked again after the tap and the advances, since any of them may have changed whether an
  // advert is showing.
  input_->hideTouches(adverts_->showing());
}

void Engine::runFrame(double realFrameTime) {
  time_->beginFrame(realFrameTime);
  input_->beginFrame(time_->unscaledFrameTime());
  // Runs before the screen UI and the GUI read input, so touches hidden by an advert are hidden
  // from them too.
  advanceAdverts(time_->unscaledFrameTime());
  screenUi_->update(*input_, static_cast<float>(time_->unscaledFrameTime()));
  gui_->beginFrame(*input_, screen_.height);
  audio_->advance(time_->unscaledFrameTime());

  world_->runPendingStarts();
  while (time_->takeFixedStep()) {
    // The hooks go before the physics step, so what they change counts in that same step. A frame
    // may run several steps or none.
    world_->runPhase(Phase::FixedStep);
    physics_->step(time_->fixedStep());
  }
  time_->endFixedSteps();

  // Fixed steps may have queued new starts; these run before the frame hooks.
  world_->runPendingStarts();
  world_->runPhase(Phase::Frame);
  scheduler_->runDue();
  tweens_->advance(time_->unscaledFrameTime());
  // Clips started by frame hooks or routines are posed in this same frame. Unwatched, only kept
  // bones are sampled.
  animations_->advance(time_->frameTime(), watched());
  world_->runPhase(Phase::LateFrame);
  // onGui hooks run twice a frame, first for layout and then for repaint, so they must not count
  // calls as frames.
  for (GuiPass pass : {GuiPass::Layout, GuiPass::Repaint}) {
    gui_->beginPass(pass);
    world_->runPhase(Phase::Gui);
  }

  if (draw_) draw_();
  input_->endFrame();
  world_->flushDestroyed();
  // Loading comes last, when no phase is still walking the world's components.
  scenes_->loadPending(*this);
}

}  // namespace platform
