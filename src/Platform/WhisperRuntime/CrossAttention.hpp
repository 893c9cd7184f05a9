#pragma once
// A decoder position's attention over a window's encoded frames, head by
// head, on the runtime's threads.
#include <cstdint>
#include <span>

namespace tolva::WhisperRuntime {

// `keys` and `values` are [heads, frames, headDim], the query [heads ×
// headDim] already scaled. Writes each head's weighted sum of values to
// `attended` [heads × headDim], and the weights over the frames of the heads
// listed in `weighedHeads` (each below `heads`) to `weights` [listed heads,
// frames], in the listed order: the others' weights are not worked out to
// the end. The results do not depend on how many threads share the work.
void attendToFrames(const float* keys, const float* values, const float* query, std::int64_t heads, std::int64_t frames,
                    std::int64_t headDim, std::span<const std::int64_t> weighedHeads, float* weights, float* attended);
// The same over keys and values held in IEEE half precision.
void attendToFrames(const std::uint16_t* keys, const std::uint16_t* values, const float* query, std::int64_t heads,
                    std::int64_t frames, std::int64_t headDim, std::span<const std::int64_t> weighedHeads, float* weights,
                    float* attended);

}  // namespace tolva::WhisperRuntime
