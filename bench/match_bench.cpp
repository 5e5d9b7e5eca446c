// Whole headless matches, run through the executable's own headless loop: what a frame
// costs (median, p99, max), how often a frame allocates, how fast matches played by the
// built-in player go, the peak memory, and how long the match scene takes to build.
// Prints "label<TAB>value" rows for scripts/bench.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "allocation_counter.h"
#include "app/options.h"
#include "app/runners.h"
#include "app/session.h"
#include "content/game_content.h"
#include "platform/engine.h"
#include "platform/time.h"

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
// Each seed is played this often and the fastest run kept: on a shared machine the
// fastest is the one least slowed by its neighbours.
constexpr int kRunsPerSeed = 5;

// The run as the command line would ask for it: `--headless --start match --seed N
// --seconds 180`, with `--autoplay --until end` for the built-in player's matches.
app::Options matchOptions(std::uint32_t seed, bool autoplay) {
  app::Options options;
  options.headless = true;
  options.start = "match";
  options.seed = seed;
  options.seconds = kMatchSeconds;
  options.autoplay = autoplay;
  if (autoplay) options.until = "end";
  return options;
}

std::unique_ptr<platform::Engine> makeEngine(std::uint32_t seed) {
  platform::EngineConfig config;
  config.seed = seed;
  config.assetRoot = PP_ASSET_DIR;
  auto engine = std::make_unique<platform::Engine>(config);
  if (!content::registerGameContent(*engine)) {
    std::fprintf(stderr, "match_bench: the data files in %s are broken\n", PP_ASSET_DIR);
    std::exit(1);
  }
  return engine;
}

struct MatchCost {
  double seconds = 0.0;                    // the whole run, scene build included
  double gameSeconds = 0.0;                // game time played
  std::vector<double> frameSeconds;        // from the end of one frame's drawing to the next
  std::vector<std::uint64_t> allocations;  // heap allocations in each of those frames
};

// The draw hook marks the same point of every frame, so the gaps between its calls are
// whole frames.
MatchCost playMatch(std::uint32_t seed, bool autoplay) {
  const app::Options options = matchOptions(seed, autoplay);
  app::Session session(options);
  std::string problem;
  if (!session.prepare(false, problem)) {
    std::fprintf(stderr, "match_bench: %s\n", problem.c_str());
    std::exit(1);
  }
  auto engine = makeEngine(seed);
  session.attach(*engine);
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
  app::runHeadless(*engine, options, session);
  cost.seconds = secondsSince(start);
  cost.gameSeconds = engine->time().gameTime();
  session.finish();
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

MatchCost bestOfRuns(std::uint32_t seed, bool autoplay) {
  MatchCost cost = playMatch(seed, autoplay);
  for (int run = 1; run < kRunsPerSeed; ++run) {
    MatchCost again = playMatch(seed, autoplay);
    if (again.seconds < cost.seconds) cost = std::move(again);
  }
  return cost;
}

void measureMatches() {
  std::vector<double> matchSeconds;
  std::vector<double> frames;
  double steadyAllocations = 0.0;
  double steadyFrames = 0.0;
  double framesThatAllocate = 0.0;
  for (std::uint32_t seed : kSeeds) {
    const MatchCost cost = bestOfRuns(seed, false);
    matchSeconds.push_back(cost.seconds);
    frames.insert(frames.end(), cost.frameSeconds.begin(), cost.frameSeconds.end());
    for (std::size_t i = kWarmUpFrames; i < cost.allocations.size(); ++i) {
      steadyAllocations += static_cast<double>(cost.allocations[i]);
      framesThatAllocate += cost.allocations[i] > 0 ? 1.0 : 0.0;
      steadyFrames += 1.0;
    }
  }
  const double match = median(matchSeconds);
  row("Headless 180 s match, whole run (median of 3 seeds, best of 5)", "%.0f ms", match * 1e3);
  row("Headless speed", "%.0f× real time", kMatchSeconds / match);
  row("Headless frame, median", "%.0f µs", quantile(frames, 0.5) * 1e6);
  row("Headless frame, p99", "%.0f µs", quantile(frames, 0.99) * 1e6);
  row("Headless frame, max", "%.2f ms", quantile(frames, 1.0) * 1e3);
  row("Headless allocations per frame (after 5 s)", "%.1f",
      steadyFrames > 0 ? steadyAllocations / steadyFrames : 0.0);
  row("Headless frames that allocate (after 5 s)", "%.0f %%",
      steadyFrames > 0 ? 100.0 * framesThatAllocate / steadyFrames : 0.0);
}

// Matches as a player plays them: the built-in player, until the match ends.
void measureAutoplayMatches() {
  std::vector<double> speeds;
  std::vector<double> frames;
  for (std::uint32_t seed : kSeeds) {
    const MatchCost cost = bestOfRuns(seed, true);
    speeds.push_back(cost.gameSeconds / cost.seconds);
    frames.insert(frames.end(), cost.frameSeconds.begin(), cost.frameSeconds.end());
  }
  row("Autoplay match to its end, game seconds per wall second (median of 3 seeds)", "%.0f",
      median(speeds));
  row("Autoplay frame, median", "%.0f µs", quantile(frames, 0.5) * 1e6);
  row("Autoplay frame, p99", "%.0f µs", quantile(frames, 0.99) * 1e6);
}

void measurePeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  row("Peak memory (resident, whole benchmark)", "%.0f MB",
      static_cast<double>(usage.ru_maxrss) / 1024.0);
}

void measureSceneBuild() {
  std::vector<double> builds;
  for (int i = 0; i < kSceneBuilds; ++i) {
    auto engine = makeEngine(1);
    const Clock::time_point start = Clock::now();
    app::startRun(*engine, matchOptions(1, false));
    builds.push_back(secondsSince(start));
  }
  row("Match scene build (median of 10)", "%.1f ms", median(builds) * 1e3);
}

}  // namespace

int main() {
  measureMatches();
  measureAutoplayMatches();
  measureSceneBuild();
  measurePeakMemory();
  return 0;
}
