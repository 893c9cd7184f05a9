#include "Platform/WhisperRuntime/CrossAttention.hpp"

#include "Platform/WhisperRuntime/ParallelRows.hpp"
#include "Platform/WhisperRuntime/VectorKernels.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

// Each head's frames in a fixed number of chunks, so a step has several
// parts per thread (a model's 8, 12 or 20 heads do not share evenly over 8
// threads) and the sums do not depend on the thread count.
constexpr std::int64_t chunksPerHead = 4;
// The least bytes of keys and values worth a thread of its own, in floats.
constexpr std::int64_t floatsPerThread = 1 << 15;

template <class Value>
void attend(const Value* keys, const Value* values, const float* query, std::int64_t heads, std::int64_t frames,
            std::int64_t headDim, std::span<const std::int64_t> weighedHeads, float* weights, float* attended) {
  const std::int64_t parts = heads * chunksPerHead;
  // Each chunk's softmax is left unnormalised: its largest score, its sum of
  // exponentials and its weighted sum of values combine exactly afterwards.
  // Kept by the calling thread; the parts write through plain pointers, as a
  // helper thread has buffers of its own under the same names.
  thread_local std::vector<float> topsKept, totalsKept, sharesKept, sumsKept, exponentialsKept;
  topsKept.resize(parts);
  totalsKept.resize(parts);
  sharesKept.resize(parts);
  sumsKept.resize(parts * headDim);
  exponentialsKept.resize(heads * frames);
  float* tops = topsKept.data();
  float* totals = totalsKept.data();
  float* shares = sharesKept.data();
  float* sums = sumsKept.data();
  float* exponentials = exponentialsKept.data();
  auto chunkStart = [&](std::int64_t chunk) { return frames * chunk / chunksPerHead; };
  const std::int64_t chunkCost = (frames + chunksPerHead - 1) / chunksPerHead * headDim * 2 * sizeof(Value) / sizeof(float);
  parallelRows(parts, chunkCost, floatsPerThread, [&](std::int64_t firstPart, std::int64_t lastPart) {
    for (std::int64_t part = firstPart; part < lastPart; ++part) {
      const std::int64_t head = part / chunksPerHead, chunk = part % chunksPerHead;
      const std::int64_t first = chunkStart(chunk), count = chunkStart(chunk + 1) - first;
      const std::int64_t block = (head * frames + first) * headDim;
      float* chunkWeights = exponentials + head * frames + first;
      multiplyRows(keys + block, headDim, count, query + head * headDim, headDim, chunkWeights);
      if (count == 0) {  // fewer frames than chunks: the chunk weighs nothing
        tops[part] = -std::numeric_limits<float>::infinity();
        totals[part] = 0.0f;
        std::fill_n(sums + part * headDim, headDim, 0.0f);
        continue;
      }
      const float top = *std::max_element(chunkWeights, chunkWeights + count);
      tops[part] = top;
      totals[part] = exponentiate(chunkWeights, count, top);
      weighRows(values + block, headDim, count, chunkWeights, headDim, sums + part * headDim);
    }
  });
  // Each chunk's share of its head, from the chunks' largest scores and sums.
  for (std::int64_t head = 0; head < heads; ++head) {
    const std::int64_t firstPart = head * chunksPerHead;
    const float top = *std::max_element(tops + firstPart, tops + firstPart + chunksPerHead);
    float total = 0;
    for (std::int64_t part = firstPart; part < firstPart + chunksPerHead; ++part) {
      shares[part] = std::exp(tops[part] - top);
      total += shares[part] * totals[part];
    }
    for (std::int64_t part = firstPart; part < firstPart + chunksPerHead; ++part) shares[part] /= total;
    float* sum = attended + head * headDim;
    std::fill_n(sum, headDim, 0.0f);
    for (std::int64_t part = firstPart; part < firstPart + chunksPerHead; ++part) {
      const float* chunkSum = sums + part * headDim;
      for (std::int64_t i = 0; i < headDim; ++i) sum[i] += shares[part] * chunkSum[i];
    }
  }
  // Only the weights asked for: scaling every head's would read back what
  // the other threads wrote, one core waiting while the rest stand idle.
  for (std::size_t listed = 0; listed < weighedHeads.size(); ++listed) {
    const std::int64_t head = weighedHeads[listed];
    for (std::int64_t chunk = 0; chunk < chunksPerHead; ++chunk) {
      const std::int64_t first = chunkStart(chunk), count = chunkStart(chunk + 1) - first;
      const float share = shares[head * chunksPerHead + chunk];
      const float* from = exponentials + head * frames + first;
      float* to = weights + static_cast<std::int64_t>(listed) * frames + first;
      for (std::int64_t f = 0; f < count; ++f) to[f] = from[f] * share;
    }
  }
}

}  // namespace

void attendToFrames(const float* keys, const float* values, const float* query, std::int64_t heads, std::int64_t frames,
                    std::int64_t headDim, std::span<const std::int64_t> weighedHeads, float* weights, float* attended) {
  attend(keys, values, query, heads, frames, headDim, weighedHeads, weights, attended);
}

void attendToFrames(const std::uint16_t* keys, const std::uint16_t* values, const float* query, std::int64_t heads,
                    std::int64_t frames, std::int64_t headDim, std::span<const std::int64_t> weighedHeads, float* weights,
                    float* attended) {
  attend(keys, values, query, heads, frames, headDim, weighedHeads, weights, attended);
}

}  // namespace tolva::WhisperRuntime
