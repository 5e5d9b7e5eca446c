// Preloaded into the real window executable (LD_PRELOAD), it wraps SDL_GL_SwapWindow to
// time every frame, count the game thread's heap allocations and the page faults per
// frame, and the CPU time the whole process (GL driver threads included) spends per wall
// second. Frames before PP_FRAME_PROBE_WARMUP (default 120) are left out. At exit it
// writes "label<TAB>value" rows to PP_FRAME_PROBE_OUT (or stderr).
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "allocation_counter.h"

namespace {

constexpr int kMaxFrames = 1 << 17;

struct Sample {
  double wall = 0.0;
  double cpu = 0.0;
  long faults = 0;
  std::uint64_t allocations = 0;
  std::uint64_t allAllocations = 0;
};

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Sample sample() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return {now(), seconds(usage.ru_utime) + seconds(usage.ru_stime),
          usage.ru_minflt + usage.ru_majflt, bench::allocationCount(),
          bench::allocationCountAllThreads()};
}

// Filled without allocating, so the probe does not count itself.
double frameSeconds[kMaxFrames];
int frames = 0;
int warmUp = 120;
Sample first;
Sample last;
double lastSwap = 0.0;

void report() {
  const int measured = frames - warmUp;
  FILE* out = stderr;
  if (const char* file = std::getenv("PP_FRAME_PROBE_OUT")) out = std::fopen(file, "w");
  if (!out) return;
  if (measured < 2) {
    std::fprintf(out, "Window frames measured\ttoo few (%d)\n", frames);
  } else {
    const int timed = std::min(measured, kMaxFrames);
    std::sort(frameSeconds, frameSeconds + timed);
    const double wall = last.wall - first.wall;
    const double perFrame = 1.0 / static_cast<double>(measured);
    std::fprintf(out, "Window frames per second\t%.1f\n", measured / wall);
    std::fprintf(out, "Window frame, p99\t%.1f ms\n", frameSeconds[timed * 99 / 100] * 1e3);
    std::fprintf(out, "Window CPU cores busy per wall second\t%.2f\n",
                 (last.cpu - first.cpu) / wall);
    std::fprintf(out, "Window CPU time per frame, all threads\t%.1f ms\n",
                 (last.cpu - first.cpu) * perFrame * 1e3);
    std::fprintf(out, "Window allocations per frame, game thread\t%.1f\n",
                 static_cast<double>(last.allocations - first.allocations) * perFrame);
    std::fprintf(out, "Window allocations per frame, all threads\t%.1f\n",
                 static_cast<double>(last.allAllocations - first.allAllocations) * perFrame);
    std::fprintf(out, "Window page faults per frame\t%.1f\n",
                 static_cast<double>(last.faults - first.faults) * perFrame);
  }
  if (out != stderr) std::fclose(out);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  if (frames == 0) {
    bench::countOnlyThisThread();
    if (const char* text = std::getenv("PP_FRAME_PROBE_WARMUP")) warmUp = std::atoi(text);
    std::atexit(report);
  }
  real(window);
  const double swapped = now();
  if (frames > warmUp && frames - warmUp <= kMaxFrames)
    frameSeconds[frames - warmUp - 1] = swapped - lastSwap;
  lastSwap = swapped;
  if (frames == warmUp) first = sample();
  if (frames >= warmUp) last = sample();
  ++frames;
}
