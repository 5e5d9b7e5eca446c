// The diagnostic log: debug, information, warning and error lines, sent to every attached
// sink.
// Tests attach a capture sink and read the exact lines back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Debug: what the game says for its own developers (a dive's angle, a widget stack).
enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

// `text` with its line breaks and other control characters written as escapes (\n, \x1b).
std::string oneLine(std::string_view text);
// A message for the terminal: on one line, and cut after 300 characters, saying how many
// more there were (a 2 MB token in a script is not repeated whole).
std::string messageLine(std::string_view text);

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogLine& line) = 0;
};

class Log {
 public:
  void debug(std::string_view text) { write(LogLevel::Debug, text); }
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // Sinks are not owned; detach one before it goes away.
  void attach(LogSink& sink);
  void detach(LogSink& sink);

 private:
  std::vector<LogSink*> sinks_;
};

// Writes "level: text" lines to standard error, those of `minimum` and above.
class StderrSink : public LogSink {
 public:
  explicit StderrSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
  void write(const LogLine& line) override;
  void setMinimum(LogLevel minimum) { minimum_ = minimum; }
  LogLevel minimum() const { return minimum_; }

 private:
  LogLevel minimum_;
};

// Keeps every line for tests to read.
class CaptureSink : public LogSink {
 public:
  void write(const LogLine& line) override { lines_.push_back(line); }
  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  bool contains(LogLevel level, std::string_view text) const;
  int count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
};

}  // namespace platform
