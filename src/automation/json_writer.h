// A small JSON writer for replies written many thousand times a second (the step
// interface's observations), straight into one growing string: no document is built.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <version>

namespace automation {

class JsonWriter {
 public:
  std::string& text() { return out_; }
  void clear() {
    out_.clear();
    first_ = true;
  }

  JsonWriter& beginObject() { return open('{'); }
  JsonWriter& endObject() { return close('}'); }
  JsonWriter& beginArray() { return open('['); }
  JsonWriter& endArray() { return close(']'); }
  // The next value's key, inside an object.
  JsonWriter& key(std::string_view name) {
    separate();
    string(name);
    out_ += ':';
    first_ = true;
    return *this;
  }
  JsonWriter& value(std::string_view text) {
    separate();
    string(text);
    return *this;
  }
  JsonWriter& value(const char* text) { return text ? value(std::string_view(text)) : null(); }
  JsonWriter& value(bool yes) {
    separate();
    out_ += yes ? "true" : "false";
    return *this;
  }
  JsonWriter& value(int number) {
    separate();
    out_ += std::to_string(number);
    return *this;
  }
  JsonWriter& value(unsigned long long number) {
    separate();
    out_ += std::to_string(number);
    return *this;
  }
  // Nine digits read back as the same float; seventeen as the same double.
  JsonWriter& value(float number) { return real(static_cast<double>(number), 9); }
  JsonWriter& value(double number) { return real(number, 17); }
  JsonWriter& null() {
    separate();
    out_ += "null";
    return *this;
  }

 private:
  JsonWriter& open(char bracket) {
    separate();
    out_ += bracket;
    first_ = true;
    return *this;
  }
  JsonWriter& close(char bracket) {
    out_ += bracket;
    first_ = false;
    return *this;
  }
  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  JsonWriter& real(double number, int digits) {
    separate();
    if (number != number || number - number != 0.0) {  // JSON has no NaN or infinity
      out_ += "null";
      return *this;
    }
    char text[32];
#if __cpp_lib_to_chars >= 201611L
    // The shortest text that reads back as the same number, and fast.
    const auto written = digits == 9
                             ? std::to_chars(text, text + sizeof text, static_cast<float>(number))
                             : std::to_chars(text, text + sizeof text, number);
    out_.append(text, written.ptr);
#else  // the web's libc++ writes no floats
    std::snprintf(text, sizeof text, "%.*g", digits, number);
    out_ += text;
#endif
    return *this;
  }
  void string(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
        out_ += escaped;
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }

  std::string out_;
  bool first_ = true;
};

}  // namespace automation
