// Runs a program to completion and hands back its status and output, for tests that
// drive the real executables.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

struct ProcessResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

ProcessResult runProcess(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& extraEnvironment = {});

// A program left running for the test to stop: its standard output goes nowhere, its
// errors to `errFile`, and it is killed when the object goes, if it still runs.
class RunningProcess {
 public:
  explicit RunningProcess(const std::vector<std::string>& argv,
                          const std::string& errFile = "/dev/null");
  ~RunningProcess();
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;

  bool started() const { return pid_ > 0; }
  void signal(int number);
  // Waits for the end: the exit status, or 128 + the signal that ended it.
  int wait();

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// The environment for a window run without a display: the offscreen video driver, no sound
// device, and in the sanitizer build what its leak check needs of the graphics stack.
std::map<std::string, std::string> windowRunEnvironment();

// Lines of text without their line ends; a trailing empty line is dropped.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace e2e
