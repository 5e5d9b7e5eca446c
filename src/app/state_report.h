// The JSON state report that automation reads when a run ends: the referee, the ball and
// every footballer.
#pragma once

#include <string>

namespace platform {
class Engine;
}

namespace app {

std::string stateReport(platform::Engine& engine);
// Writes the report; on failure says why in `error`.
bool writeStateReport(platform::Engine& engine, const std::string& file, std::string& error);

}  // namespace app
