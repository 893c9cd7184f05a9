#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tolva::Capture {

// Apple Lossless encoding of 48 kHz mono sound at 24 bits, one packet per
// 4,096 frames, through FFmpeg's encoder. Not thread-safe; one per file.
class AlacEncoder {
 public:
  static constexpr std::int64_t framesPerPacket = 4096;

  // Throws std::system_error (ENOTSUP) when the encoder is not available.
  AlacEncoder();
  ~AlacEncoder();
  AlacEncoder(const AlacEncoder&) = delete;
  AlacEncoder& operator=(const AlacEncoder&) = delete;

  // The 24-byte ALACSpecificConfig that a CAF file keeps as its magic cookie.
  const std::vector<std::uint8_t>& magicCookie() const { return cookie_; }

  // Encodes `count` samples (at most framesPerPacket; fewer only for the last
  // packet of a file) into `packet`. Samples are clamped to [-1, 1) and
  // rounded to 24 bits; NaN encodes as silence. Throws std::system_error
  // with FFmpeg's code when the encoder fails.
  void encode(const float* samples, std::size_t count, std::vector<std::uint8_t>& packet);

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::vector<std::uint8_t> cookie_;
};

}  // namespace tolva::Capture
