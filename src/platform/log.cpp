/*
 * Turns text into single-line log entries and hands them to the attached sinks. Log::write strips
 * colour tags and escapes control characters once, so the sinks receive the same finished LogLine,
 * in the order they were attached. StderrSink filters by level before printing, while CaptureSink
 * searches its stored lines for whole-text matches, so a search must use the text as it reads
 * after tags and control characters were dealt with.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

std::string messageLine(std::string_view text) {
  constexpr std::size_t kLongest = 300;
  // Cutting before escaping keeps the work small for a huge text. With 305 plain characters, 301
  // are escaped, the line is cut to 300, and the suffix reports 5 more.
  std::string line = oneLine(text.substr(0, kLongest + 1));
  if (text.size() <= kLongest) return line;
  line.resize(std::min(line.size(), kLongest));
  return line + "... (" + std::to_string(text.size() - kLongest) + " more characters)";
}

std::string oneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would be negative, count as
    // below 0x20 and break UTF-8 text into escapes.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      // High four bits first, then the low four: byte 0x1b gives digits 1 and b.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

namespace {
// The designer's rich-text colour tags ("<color=red>") mean nothing in a log.
std::string withoutColourTags(std::string_view text) {
  std::string out(text);
  // After an erase the search resumes at the same index, because the following text has slid into
  // it. A tag with no closing '>' ends the loop and stays in the text.
  for (std::size_t at = out.find("<color"); at != std::string::npos; at = out.find("<color", at)) {
    const std::size_t end = out.find('>', at);
    if (end == std::string::npos) break;
    out.erase(at, end - at + 1);
  }
  for (std::size_t at = out.find("</color>"); at != std::string::npos; at = out.find("</color>"))
    out.erase(at, 8);
  return out;
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  // A line of the log is one line, whatever a path or a message inside it holds.
  const LogLine line{level, oneLine(withoutColourTags(text))};
  for (LogSink* sink : sinks_)
    sink->write(line);
}

void Log::attach(LogSink& sink) {
  // Attaching a sink again changes nothing, so it gets each line once and a single detach is
  // enough.
  if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end()) sinks_.push_back(&sink);
}

void Log::detach(LogSink& sink) {
  std::erase(sinks_, &sink);
}

void StderrSink::write(const LogLine& line) {
  // Relies on LogLevel being declared from least to most severe; a line exactly at the minimum is
  // printed.
  if (static_cast<int>(line.level) < static_cast<int>(minimum_)) return;
  std::fprintf(stderr, "%s: %s\n", logLevelName(line.level), line.text.c_str());
}

bool CaptureSink::contains(std::string_view text) const {
  return count(text) > 0;
}

bool CaptureSink::contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.level == level && line.text == text; });
}

int CaptureSink::count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& line) { return line.text == text; }));
}

}  // namespace platform
