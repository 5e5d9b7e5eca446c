// SIGTERM and SIGINT end the run between two frames, so that whatever the game is writing
// is written in full first.
#pragma once

namespace platform {
class Engine;
}

namespace app {

void endRunOnStopSignals();
// Whether a stop signal has come.
bool stopRequested();
// What the run ends with: 0, or 128 + the signal (said in the log) when one stopped it.
int endStatus(platform::Engine& engine);

}  // namespace app
