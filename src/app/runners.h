// The two ways the game runs: headless at a fixed frame time, or in a desktop window.
#pragma once

#include <filesystem>
#include <optional>

#include "app/options.h"

namespace platform {
class Engine;
}

namespace app {

class Session;

inline constexpr double kHeadlessFrameTime = 1.0 / 60.0;

// The time every frame steps in a headless run, or a window run given --frame-time.
double fixedFrameTime(const Options& options);
// The frame budget that --frames and --seconds set, or -1 for no limit.
long long frameLimit(const Options& options);
// Loads where the run begins (--start), or the first scene of the build.
void startRun(platform::Engine& engine, const Options& options);

int runHeadless(platform::Engine& engine, const Options& options, Session& session);
// The step interface on standard input and output until close or the end of input.
int runAgent(const std::filesystem::path& assetRoot);

// `dataDir`, when there is one, keeps the window's size from one run to the next.
int runWindow(platform::Engine& engine, const Options& options, Session& session,
              const std::optional<std::filesystem::path>& dataDir);

}  // namespace app
