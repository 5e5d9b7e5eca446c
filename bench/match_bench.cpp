// The cost of the headless match: building the match scene, and one frame of play with
// both teams (1/60 s of game time, fixed steps included).
#include <benchmark/benchmark.h>

#include "content/game_content.h"
#include "platform/engine.h"

namespace {

std::unique_ptr<platform::Engine> matchEngine() {
  platform::EngineConfig config;
  config.seed = 11;
  config.assetRoot = PP_ASSET_DIR;
  auto engine = std::make_unique<platform::Engine>(std::move(config));
  content::registerGameContent(*engine);
  content::startAt(*engine, "match");
  return engine;
}

void BM_BuildMatchScene(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(matchEngine());
}
BENCHMARK(BM_BuildMatchScene)->Unit(benchmark::kMillisecond);

void BM_MatchFrame(benchmark::State& state) {
  auto engine = matchEngine();
  for (auto _ : state)
    engine->runFrame(1.0 / 60.0);
  state.SetLabel("one 1/60 s frame");
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
