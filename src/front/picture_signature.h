// A fingerprint of what a frame would draw, so that a window whose picture has not changed
// (a menu standing still) keeps the one it shows instead of drawing it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace front {

class PictureSignature {
 public:
  void add(const void* data, std::size_t bytes) {
    const auto* at = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; at += 8, bytes -= 8) {
      std::uint64_t word;
      std::memcpy(&word, at, 8);
      mix(word);
    }
    std::uint64_t tail = bytes;
    if (bytes > 0) std::memcpy(&tail, at, bytes);
    mix(tail ^ (std::uint64_t{bytes} << 56));
  }
  template <class T>
  void add(const T& value) {
    add(&value, sizeof(T));
  }
  std::uint64_t value() const { return hash_; }

 private:
  void mix(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 29;
  }
  std::uint64_t hash_ = 0x243F6A8885A308D3ull;
};

}  // namespace front
