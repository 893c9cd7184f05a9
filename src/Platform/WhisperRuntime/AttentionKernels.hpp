#pragma once
// The encoder's self-attention for a block of one head's query rows, in the
// same builds as the other kernels. A block's scores stay in its core's
// cache between the two products: for a whole head over 1,500 frames they
// would take 9 MB, written out to memory and read back.
#include <cstdint>

namespace tolva::WhisperRuntime {

// Keys are laid out by column in rows padded to a multiple of this.
inline constexpr std::int64_t keyPadding = 64;

struct HeadBlock {
  const float* queries;  // rows × width, row r at r × queryStride
  std::int64_t queryStride;
  // width × keyStride: key j's value in column c at c × keyStride + j, zero
  // past the last key; keyStride a multiple of keyPadding.
  const float* keysByColumn;
  std::int64_t keyStride;
  const float* values;  // keys × width, key j at j × valueStride
  std::int64_t valueStride;
  std::int64_t rows, keys, width;
  float scale;     // applied to each query-key product
  float* scores;   // scratch: rows × keyStride
  float* out;      // rows × width, row r at r × outStride
  std::int64_t outStride;
};

// out_r = Σ_j softmax_j(scale × q_r · k_j) v_j for each of the block's rows.
void attendHeadBlock(const HeadBlock& block);

}  // namespace tolva::WhisperRuntime
