// The game's content registered for one run of the executable, as its command line asks.
#pragma once

#include "app/options.h"

namespace platform {
class Engine;
}

namespace app {

// The data files' scenes and designer values, with the interstitials switched off for the
// whole run by --ads off. False (and said in the log) when a data file is broken.
bool registerContentForRun(platform::Engine& engine, const Options& options);

}  // namespace app
