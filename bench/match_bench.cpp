// Whole headless matches, run through the executable's own headless loop: what a frame
// costs (median, p99, max), how often a frame allocates, and how long the match scene
// takes to build. Prints "label<TAB>value" rows for scripts/bench.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "app/options.h"
#include "app/runners.h"
#include "content/game_content.h"
#include "platform/engine.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr std::uint32_t kSeeds[] = {1, 7, 42};
constexpr double kMatchSeconds = 180.0;
// Allocations are counted once the match has settled in.
constexpr std::size_t kWarmUpFrames = 300;
constexpr int kSceneBuilds = 10;
// Each seed is played this often and the fastest run kept: the machine is shared.
constexpr int kRunsPerSeed = 2;

// The run as the command line would ask for it. Options the command line gains (a
// built-in player for the home side, say) are set here to measure with them.
app::Options matchOptions(std::uint32_t seed) {
  app::Options options;
  options.headless = true;
  options.start = "match";
  options.seed = seed;
  options.seconds = kMatchSeconds;
  return options;
}

std::unique_ptr<platform::Engine> makeEngine(std::uint32_t seed) {
  platform::EngineConfig config;
  config.seed = seed;
  config.assetRoot = PP_ASSET_DIR;
  auto engine = std::make_unique<platform::Engine>(std::move(config));
  if (!content::registerGameContent(*engine)) {
    std::fprintf(stderr, "match_bench: the data files in %s are broken\n", PP_ASSET_DIR);
    std::exit(1);
  }
  return engine;
}

struct MatchCost {
  double seconds = 0.0;                    // the whole run, scene build included
  std::vector<double> frameSeconds;        // from the end of one frame's drawing to the next
  std::vector<std::uint64_t> allocations;  // heap allocations in each of those frames
};

// The draw hook marks the same point of every frame, so the gaps between its calls are
// whole frames.
MatchCost playMatch(std::uint32_t seed) {
  auto engine = makeEngine(seed);
  MatchCost cost;
  Clock::time_point last{};
  std::uint64_t lastCount = 0;
  engine->setDrawHook([&] {
    const Clock::time_point now = Clock::now();
    if (last != Clock::time_point{}) {
      cost.frameSeconds.push_back(std::chrono::duration<double>(now - last).count());
      cost.allocations.push_back(bench::allocationCount() - lastCount);
    }
    last = now;
    lastCount = bench::allocationCount();
  });
  cost.frameSeconds.reserve(static_cast<std::size_t>(kMatchSeconds * 60.0) + 1);
  cost.allocations.reserve(cost.frameSeconds.capacity());
  const Clock::time_point start = Clock::now();
  app::runHeadless(*engine, matchOptions(seed));
  cost.seconds = secondsSince(start);
  return cost;
}

double quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

double median(std::vector<double> values) {
  return quantile(std::move(values), 0.5);
}

void row(const char* label, const char* format, double value) {
  std::printf("%s\t", label);
  std::printf(format, value);
  std::printf("\n");
}

void measureMatches() {
  std::vector<double> matchSeconds;
  std::vector<double> frames;
  double steadyAllocations = 0.0;
  double steadyFrames = 0.0;
  double framesThatAllocate = 0.0;
  for (std::uint32_t seed : kSeeds) {
    MatchCost cost = playMatch(seed);
    for (int run = 1; run < kRunsPerSeed; ++run) {
      MatchCost again = playMatch(seed);
      if (again.seconds < cost.seconds) cost = std::move(again);
    }
    matchSeconds.push_back(cost.seconds);
    frames.insert(frames.end(), cost.frameSeconds.begin(), cost.frameSeconds.end());
    for (std::size_t i = kWarmUpFrames; i < cost.allocations.size(); ++i) {
      steadyAllocations += static_cast<double>(cost.allocations[i]);
      framesThatAllocate += cost.allocations[i] > 0 ? 1.0 : 0.0;
      steadyFrames += 1.0;
    }
  }
  const double match = median(matchSeconds);
  row("Headless 180 s match, whole run (median of 3 seeds, best of 2)", "%.0f ms", match * 1e3);
  row("Headless speed", "%.0f× real time", kMatchSeconds / match);
  row("Headless frame, median", "%.0f µs", quantile(frames, 0.5) * 1e6);
  row("Headless frame, p99", "%.0f µs", quantile(frames, 0.99) * 1e6);
  row("Headless frame, max", "%.2f ms", quantile(frames, 1.0) * 1e3);
  row("Headless allocations per frame (after 5 s)", "%.1f",
      steadyFrames > 0 ? steadyAllocations / steadyFrames : 0.0);
  row("Headless frames that allocate (after 5 s)", "%.0f %%",
      steadyFrames > 0 ? 100.0 * framesThatAllocate / steadyFrames : 0.0);
}

void measureSceneBuild() {
  std::vector<double> builds;
  for (int i = 0; i < kSceneBuilds; ++i) {
    auto engine = makeEngine(1);
    const Clock::time_point start = Clock::now();
    content::startAt(*engine, "match");
    builds.push_back(secondsSince(start));
  }
  row("Match scene build (median of 10)", "%.1f ms", median(builds) * 1e3);
}

}  // namespace

namespace app {

// The executable's start of a run (main.cpp), which the headless loop calls.
void startRun(platform::Engine& engine, const Options& options) {
  if (options.start.empty() || !content::startAt(engine, options.start)) engine.start();
}

}  // namespace app

int main() {
  measureMatches();
  measureSceneBuild();
  return 0;
}
