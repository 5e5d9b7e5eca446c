/*
 * Starts child programs with posix_spawn, their output sent to files, and turns the way they end
 * into a number. Both ways to run a program go through spawn: runProcess blocks until the end and
 * reads the output back from temporary files, while RunningProcess keeps the process id for later
 * signals. Output goes to files, not pipes, so a talkative child cannot block on a full pipe while
 * the parent waits.
 */
#include "e2e/run_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace e2e {

namespace {

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the program with the extra environment, its output to the given files (or
// nowhere); the process id, or -1.
pid_t spawn(const std::vector<std::string>& argv,
            const std::map<std::string, std::string>& extraEnvironment, const std::string& outFile,
            const std::string& errFile) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text(*entry);
    const std::string name = text.substr(0, text.find('='));
    // An inherited entry gives way to an extra one of the same name, so the child never gets both.
    if (!extraEnvironment.contains(name)) environment.push_back(text);
  }
  for (const auto& [name, value] : extraEnvironment)
    environment.push_back(name + "=" + value);

  // These arrays hold bare pointers into argv and environment, so both must stay unchanged until
  // posix_spawn returns. That is why the pointers are taken only after environment is complete:
  // growing it could move its strings.
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (std::string& entry : environment)
    env.push_back(entry.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so args[0] has to be a path. It returns an error number on
  // failure and may leave pid unspecified, hence the reset to -1.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& extraEnvironment) {
  namespace fs = std::filesystem;
  // The process id keeps parallel test processes apart, the counter the threads within one.
  static std::atomic<int> counter{0};  // tests may run several programs at once
  const fs::path base = fs::temp_directory_path() /
                        ("pp-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  const std::string outFile = base.string() + ".out";
  const std::string errFile = base.string() + ".err";
  ProcessResult result;
  const pid_t pid = spawn(argv, extraEnvironment, outFile, errFile);
  if (pid > 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal, or never started, leaves exitCode at -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  // If the start failed, a file may not exist: it then reads as empty text, and removing it is no
  // error.
  result.out = readAll(outFile);
  result.err = readAll(errFile);
  fs::remove(outFile);
  fs::remove(errFile);
  return result;
}

RunningProcess::RunningProcess(const std::vector<std::string>& argv, const std::string& errFile)
    : pid_(spawn(argv, {}, "/dev/null", errFile)) {}

RunningProcess::~RunningProcess() {
  // Waiting after the kill reaps the child, so no zombie stays behind.
  if (pid_ > 0 && status_ < 0) {
    signal(SIGKILL);
    wait();
  }
}

void RunningProcess::signal(int number) {
  // Once wait has reaped the child, the system may give its id to another process; and kill with
  // -1 would signal every process it may reach.
  if (pid_ > 0 && status_ < 0) ::kill(pid_, number);
}

int RunningProcess::wait() {
  // A second call returns the stored status, and a program that never started gives -1. An end by
  // SIGKILL, signal 9, gives 128 + 9 = 137.
  if (pid_ <= 0 || status_ >= 0) return status_;
  int status = 0;
  waitpid(pid_, &status, 0);
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

std::map<std::string, std::string> windowRunEnvironment() {
  // The software rasteriser draws on the game's own thread: the suite runs tests side by
  // side, where its helper threads would only contend, and cost half as much time again.
  std::map<std::string, std::string> environment{
      {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "0"}};
#ifdef PP_WINDOW_PRELOAD
  environment["LD_PRELOAD"] = PP_WINDOW_PRELOAD;
  // This entry replaces the inherited one in spawn, so the caller's options are carried over,
  // joined by a colon.
  const char* asked = std::getenv("LSAN_OPTIONS");
  environment["LSAN_OPTIONS"] = std::string(asked ? asked : "") + (asked ? ":" : "") +
                                "suppressions=" PP_LEAK_SUPPRESSIONS ":print_suppressions=0";
#endif
  return environment;
}

// "a\n\nb\n" gives "a", "" and "b"; empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

}  // namespace e2e
