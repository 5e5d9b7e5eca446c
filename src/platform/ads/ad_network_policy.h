// How the stand-in networks behave: how long a load takes and whether it fills. Tests
// set it to make loads fail or come at once; the game keeps the defaults.
#pragma once

namespace platform {

struct AdNetworkPolicy {
  float loadSeconds = 0.5f;  // real time from a request to its answer
  bool fill = true;          // false: every load fails with "No fill"
};

}  // namespace platform
