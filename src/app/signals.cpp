/*
 * Turns SIGTERM and SIGINT into a flag for the run to poll: the handler only stores the signal's
 * number, and the logging and exit status are left to ordinary code.
 */
#include "app/signals.h"

#include <csignal>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace app {

namespace {

// A type that a handler may write while other code reads it.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void rememberStop(int signal) {
  stopSignal = signal;
}

}  // namespace

void endRunOnStopSignals() {
  struct sigaction action {};
  action.sa_handler = rememberStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a write in progress carries on
  for (int signal : {SIGTERM, SIGINT})
    sigaction(signal, &action, nullptr);
}

bool stopRequested() {
  return stopSignal != 0;
}

int endStatus(platform::Engine& engine) {
  const int signal = stopSignal;
  if (signal == 0) return 0;
  engine.log().info(std::string("Stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
  // SIGINT is 2 and gives 130; SIGTERM is 15 and gives 143.
  return 128 + signal;
}

}  // namespace app
