#pragma once
// A decoder position's attention over a window's encoded frames, head by
// head, on the runtime's threads.
#include <cstdint>

namespace tolva::WhisperRuntime {

// `keys` and `values` are [heads, frames, headDim], the query [heads ×
// headDim] already scaled. Writes each head's weighted sum of values to
// `attended` [heads × headDim] and its weights over the frames to `weights`
// [heads, frames]. The results do not depend on how many threads share the work.
void attendToFrames(const float* keys, const float* values, const float* query, std::int64_t heads, std::int64_t frames,
                    std::int64_t headDim, float* weights, float* attended);
// The same over keys and values held in IEEE half precision.
void attendToFrames(const std::uint16_t* keys, const std::uint16_t* values, const float* query, std::int64_t heads,
                    std::int64_t frames, std::int64_t headDim, float* weights, float* attended);

}  // namespace tolva::WhisperRuntime
