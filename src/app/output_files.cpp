/*
 * Writes files through C stdio and turns a failure into text taken from errno. One function writes
 * a whole buffer at once; LineFile stays open across many writes, remembers its first failure and
 * reports it from close.
 */
#include "app/output_files.h"

#include <cerrno>
#include <cstring>

namespace app {

namespace {
std::string lastError() {
  return std::strerror(errno);
}
}  // namespace

bool writeWholeFile(const std::string& file, const std::string& bytes, std::string& error) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = lastError();
    return false;
  }
  // fwrite may only have filled stdio's buffer, so the flush brings a full disk to light here.
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
  if (!written) error = lastError();
  // The file is closed even after a failed write, but the earlier reason is then kept.
  if (std::fclose(out) != 0 && written) {
    error = lastError();
    return false;
  }
  return written;
}

LineFile::~LineFile() {
  if (file_) std::fclose(file_);
}

bool LineFile::open(const std::string& file) {
  name_ = file;
  file_ = std::fopen(file.c_str(), "wb");
  if (!file_) error_ = "cannot write " + file + ": " + lastError();
  return file_ != nullptr;
}

void LineFile::failed() {
  if (error_.empty()) error_ = "cannot write " + name_ + ": " + lastError();
}

void LineFile::write(const std::string& line) {
  // After the first failure later lines are dropped.
  if (!file_ || !error_.empty()) return;
  if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF) failed();
}

bool LineFile::close() {
  if (!file_) return error_.empty();
  if (std::fflush(file_) != 0) failed();
  if (std::fclose(file_) != 0) failed();
  file_ = nullptr;
  return error_.empty();
}

}  // namespace app
