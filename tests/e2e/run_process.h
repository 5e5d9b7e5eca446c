// Runs a program to completion and hands back its status and output, for tests that
// drive the real executables.
#pragma once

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

// Lines of text without their line ends; a trailing empty line is dropped.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace e2e
