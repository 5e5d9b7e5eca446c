#include "platform/engine.h"

namespace platform {

Engine::Engine(const EngineConfig& config)
    : time_(log_),
      input_(log_),
      random_(config.seed),
      scheduler_(time_),
      scenes_(log_),
      resources_(*this),
      physics_(*this),
      screenUi_(*this),
      mobileAds_(adverts_),
      videoAds_(adverts_),
      world_(*this, scheduler_, time_) {
  for (LogSink* sink : config.logSinks)
    log_.attach(*sink);
  if (config.openStore) store_ = config.openStore(log_);
  if (!store_) store_ = std::make_unique<MemorySettingsStore>();
  store_->setWriteListener([this](std::string_view key, std::int32_t value, bool saved) {
    events_.emit("store", {{"key", std::string(key)}, {"value", value}, {"saved", saved}});
  });
  if (!config.assetRoot.empty()) resources_.setAssetRoot(config.assetRoot);
}

Engine::~Engine() = default;

void Engine::start() {
  if (scenes_.count() > 0) scenes_.load(*this, 0);
}

void Engine::advanceAdverts(float realSeconds) {
  // An advert on screen takes the fingers: a new touch taps it, and the game sees none.
  if (adverts_.showing()) {
    for (const Touch& touch : input_.uncoveredTouches()) {
      if (touch.phase == TouchPhase::Began) adverts_.tap();
    }
    // The keys that press a button or go back close it too, once it can be closed.
    auto closeBy = [&](const auto& keys) {
      for (Key key : keys) {
        if (!input_.keyPressed(key)) continue;
        input_.takeKey(key);
        adverts_.tap();
      }
    };
    closeBy(kPressKeys);
    closeBy(kBackKeys);
  }

  adverts_.advance(realSeconds);
  mobileAds_.advance(realSeconds);
  videoAds_.advance(realSeconds);
  input_.hideTouches(adverts_.showing());
}

void Engine::runFrame(double realFrameTime) {
  time_.beginFrame(realFrameTime);
  input_.beginFrame(time_.unscaledFrameTime());
  advanceAdverts(time_.unscaledFrameTime());
  screenUi_.update(input_, static_cast<float>(time_.unscaledFrameTime()));
  gui_.beginFrame(input_, screen_.height);
  audio_.advance(time_.unscaledFrameTime());

  world_.runPendingStarts();
  while (time_.takeFixedStep()) {
    world_.runPhase(Phase::FixedStep);
    physics_.step(time_.fixedStep());
  }
  time_.endFixedSteps();

  world_.runPendingStarts();
  world_.runPhase(Phase::Frame);
  scheduler_.runDue();
  tweens_.advance(time_.unscaledFrameTime());
  animations_.advance(time_.frameTime(), watched());
  world_.runPhase(Phase::LateFrame);
  for (GuiPass pass : {GuiPass::Layout, GuiPass::Repaint}) {
    gui_.beginPass(pass);
    world_.runPhase(Phase::Gui);
  }

  if (draw_) draw_();
  input_.endFrame();
  world_.flushDestroyed();
  scenes_.loadPending(*this);
}

}  // namespace platform
