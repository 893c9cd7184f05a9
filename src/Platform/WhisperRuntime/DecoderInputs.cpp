#include "Platform/WhisperRuntime/DecoderInputs.hpp"

namespace tolva::WhisperRuntime {

void DecoderInputs::advanceMasks(std::int64_t position) {
  if (position < 0 || position + 1 >= static_cast<std::int64_t>(cacheUpdateMask.size())) return;
  const auto next = static_cast<std::size_t>(position + 1);
  keyPaddingMask[next] = 0.0f;
  cacheUpdateMask[next - 1] = 0.0f;
  cacheUpdateMask[next] = 1.0f;
}

}  // namespace tolva::WhisperRuntime
