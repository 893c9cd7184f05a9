#pragma once
// The state of one window's decoding between decoder steps: the prompt, the
// token and position of the next step, the key/value cache and its two masks.
#include "Platform/WhisperRuntime/TextDecoder.hpp"

#include <cstdint>
#include <vector>

namespace tolva::WhisperRuntime {

struct DecoderInputs {
  std::vector<std::int64_t> initialPrompt;
  std::int64_t tokenId = 0;
  std::int64_t cacheLength = 0;
  KeyValueCache cache;
  std::vector<float> cacheUpdateMask;  // 1 at the position the next step writes
  std::vector<float> keyPaddingMask;   // 0 for positions attended to, -10000 for the rest

  // After a step at `position`: the next step writes position + 1 and may see it.
  // Past the end of the cache nothing changes.
  void advanceMasks(std::int64_t position);
};

}  // namespace tolva::WhisperRuntime
