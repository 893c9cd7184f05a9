#pragma once
#include <cstdint>
#include <limits>

namespace tolva::Vault {

// The index of the next frame a writer seals. Indexes are 32 bits wide and
// part of each frame's nonce, so a counter that wrapped would seal two frames
// under one nonce: it refuses instead.
class FrameCounter {
 public:
  explicit FrameCounter(std::uint32_t first = 0) : next_(first) {}

  // The index for the last frame.
  std::uint32_t finalIndex() const { return next_; }
  // The index for a frame that is not the last, then moves on. Throws
  // VaultError::malformed when no index would be left for the last frame.
  std::uint32_t takeForInnerFrame();

 private:
  std::uint32_t next_;
};

}  // namespace tolva::Vault
