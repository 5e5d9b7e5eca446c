/*
 * Runs the game without a window, as a plain loop of fixed-time frames. The session acts before
 * and after each engine frame and can end the run at either point, as can a quit, a stop signal or
 * the frame limit.
 */
#include <algorithm>
#include <cmath>

#include "app/runners.h"
#include "app/session.h"
#include "app/signals.h"
#include "content/game_content.h"
#include "platform/engine.h"
#include "platform/scenes.h"

namespace app {

double fixedFrameTime(const Options& options) {
  return options.frameTime.value_or(kHeadlessFrameTime);
}

long long frameLimit(const Options& options) {
  // Negative means no limit. With both --frames and --seconds the smaller count wins.
  long long limit = -1;
  if (options.frames) limit = *options.frames;
  if (options.seconds) {
    // A part frame counts as a whole one. At 1/60 s, 0.11 s is 6.6 frames and gives 7. The small
    // subtraction keeps rounding noise just above 60 from becoming 61.
    const auto fromSeconds =
        static_cast<long long>(std::ceil(*options.seconds / fixedFrameTime(options) - 1e-9));
    limit = limit < 0 ? fromSeconds : std::min(limit, fromSeconds);
  }
  return limit;
}

void startRun(platform::Engine& engine, const Options& options) {
  content::StartChoice choice;
  choice.level = options.level.value_or(1);
  choice.team = options.team.value_or(1);
  if (options.start.empty() || !content::startAt(engine, options.start, choice)) engine.start();
}

int runHeadless(platform::Engine& engine, const Options& options, Session& session) {
  const long long limit = frameLimit(options);
  if (options.windowSize) engine.screen() = {options.windowSize->width, options.windowSize->height};
  startRun(engine, options);
  for (long long frame = 0; limit < 0 || frame < limit; ++frame) {
    if (engine.scenes().quitRequested() || stopRequested()) break;
    session.beforeFrame(engine);
    if (session.finished()) break;
    engine.runFrame(session.frameTime(fixedFrameTime(options)));
    session.afterFrame(engine);
    if (session.finished()) break;
  }
  return endStatus(engine);
}

}  // namespace app
