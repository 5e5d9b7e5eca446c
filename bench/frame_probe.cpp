// Preloaded into the real window executable (LD_PRELOAD), it wraps SDL_PollEvent to find
// where each frame of the loop begins (the poll that finds no more events) and
// SDL_GL_SwapWindow to count the pictures drawn, a frame whose picture did not change
// drawing none. It times every frame, counts the game thread's heap allocations and the
// page faults per frame, the CPU time the whole process (GL driver threads included)
// spends per wall second, the time from start to the first picture and the peak resident
// memory. Frames before PP_FRAME_PROBE_WARMUP (default 120) are left out. At exit it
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
double lastFrame = 0.0;
int pictures = 0;           // swaps after the warm-up
double loaded = now();      // about when the process started
double firstPicture = 0.0;  // its first swap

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
    std::fprintf(out, "Window pictures drawn per second\t%.1f\n", pictures / wall);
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
  std::fprintf(out, "Window first picture after start\t%.2f s\n", firstPicture - loaded);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(out, "Window peak memory (resident)\t%ld MB\n", usage.ru_maxrss / 1024);
  if (out != stderr) std::fclose(out);
}

}  // namespace

// A poll that finds nothing ends the frame's events: the loop's frames begin there.
extern "C" int SDL_PollEvent(SDL_Event* event) {
  using Poll = int (*)(SDL_Event*);
  static const Poll real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  const int more = real(event);
  if (more) return more;
  if (frames == 0) {
    bench::countOnlyThisThread();
    if (const char* text = std::getenv("PP_FRAME_PROBE_WARMUP")) warmUp = std::atoi(text);
    std::atexit(report);
  }
  const double begun = now();
  if (frames > warmUp && frames - warmUp <= kMaxFrames)
    frameSeconds[frames - warmUp - 1] = begun - lastFrame;
  lastFrame = begun;
  if (frames == warmUp) first = sample();
  if (frames >= warmUp) last = sample();
  ++frames;
  return more;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  real(window);
  if (firstPicture == 0.0) firstPicture = now();
  if (frames > warmUp) ++pictures;
}
