#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "TolvaCore/PCMSource.hpp"

namespace tolva::AudioTriage {

inline constexpr std::int64_t blockFrames = 32768;

// Reads `source` from frame 0 to its frame count in blocks of 32,768
// frames, calling `body(block, framesRead)` after each block. A block that
// comes back empty ends the reading early (a source that reads short is
// measured over what it gave). Returns the frames read; read failures pass
// through unchanged.
template <typename Body>
std::int64_t readInBlocks(TolvaCore::PCMSource& source, Body body) {
  const std::int64_t total = source.frameCount();
  std::int64_t read = 0;
  while (read < total) {
    const std::vector<float> block = source.readFrames(read, std::min(read + blockFrames, total));
    if (block.empty()) break;
    read += static_cast<std::int64_t>(block.size());
    body(std::span<const float>(block), read);
  }
  return read;
}

}  // namespace tolva::AudioTriage
