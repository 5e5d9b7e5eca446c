// Files the run writes for whoever drives it. Every write is checked to the file's close,
// so a full disk or a missing folder is a failure that is said, never a silent success.
#pragma once

#include <cstdio>
#include <string>

namespace app {

// Writes all of `bytes` to `file`, replacing it; false with why in `error`.
bool writeWholeFile(const std::string& file, const std::string& bytes, std::string& error);

// A file written a line at a time as the run goes; the first failure is kept.
class LineFile {
 public:
  LineFile() = default;
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;
  ~LineFile();

  bool open(const std::string& file);
  bool isOpen() const { return file_ != nullptr; }
  void write(const std::string& line);
  // Flushes and closes; false when anything written did not reach the file.
  bool close();
  // "cannot write FILE: why", once something failed.
  const std::string& error() const { return error_; }

 private:
  void failed();

  std::FILE* file_ = nullptr;
  std::string name_;
  std::string error_;
};

}  // namespace app
