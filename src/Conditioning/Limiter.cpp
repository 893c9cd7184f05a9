#include "Conditioning/Limiter.hpp"

#include <algorithm>
#include <cmath>

#include "Conditioning/ConditioningConstants.hpp"
#include "Conditioning/LimiterKernels.hpp"

namespace tolva::Conditioning {
namespace {

// A block is taken in steps of at most this many samples, so the buffer and
// the working space stay this size however long the block (a whole-file
// filter upstream may hand over an hour at once). Every sample away from the
// stream's ends sees its full look and hold in any step, so the output does
// not depend on the step.
constexpr std::size_t stepSamples = 1 << 16;

const LimiterKernels::Kernels& kernels() {
  static const LimiterKernels::Kernels chosen = LimiterKernels::chooseKernels();
  return chosen;
}

}  // namespace

Limiter::Limiter(double ceilingDBTP, double sampleRate)
    : ceiling_(float(std::pow(10.0, (ceilingDBTP - ConditioningConstants::limiterMarginDB) / 20))),
      look_(std::max<std::size_t>(1, std::size_t(sampleRate * ConditioningConstants::limiterLookSeconds))),
      hold_(std::max(look_, std::size_t(sampleRate * ConditioningConstants::limiterHoldSeconds))) {}

std::vector<float> Limiter::process(std::span<const float> block) {
  std::vector<float> out;
  out.reserve(block.size());
  for (std::size_t at = 0; at < block.size(); at += stepSamples) {
    const auto step = block.subspan(at, std::min(stepSamples, block.size() - at));
    buffer_.insert(buffer_.end(), step.begin(), step.end());
    emit(false, out);
  }
  return out;
}

std::vector<float> Limiter::flush() {
  std::vector<float> out;
  emit(true, out);
  return out;
}

void Limiter::emit(bool final, std::vector<float>& out) {
  const std::size_t context = look_ + hold_;
  const std::size_t candidates = buffer_.size() - history_;
  const std::size_t keep = final ? 0 : context;
  if (candidates <= keep) return;
  const std::size_t n = candidates - keep;

  const std::size_t emitted = out.size();
  const auto from = buffer_.begin() + std::ptrdiff_t(history_);
  out.insert(out.end(), from, from + std::ptrdiff_t(n));
  limitAroundPeaks(history_, n, out.data() + emitted);

  const std::size_t end = history_ + n;
  const std::size_t newHistory = std::min(end, context);
  buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(end - newHistory));
  history_ = newHistory;
}

std::size_t Limiter::nextPeak(std::size_t from) const {
  return kernels().firstAbove(buffer_.data(), from, buffer_.size(), ceiling_);
}

void Limiter::limitAroundPeaks(std::size_t start, std::size_t count, float* out) {
  // A sample's gain depends only on the samples within look + hold of it, so
  // away from every peak by more than that it is exactly 1 and the sample
  // passes as copied. Each run of peaks closer than that is limited apart.
  const std::size_t m = buffer_.size();
  const std::size_t reach = look_ + hold_;
  const std::size_t end = start + count;
  for (std::size_t peak = nextPeak(0); peak < m;) {
    const std::size_t from = peak > reach ? peak - reach : 0;
    std::size_t last = peak;
    for (;;) {
      if (last >= start && last < end) ++limitedSamples_;
      const std::size_t next = nextPeak(last + 1);
      if (next >= m || next - last > 2 * reach + 1) {
        peak = next;
        break;
      }
      last = next;
    }
    const std::size_t to = std::min(m, last + reach + 1);
    if (to > start && from < end) limit(from, to, start, count, out);
  }
}

void Limiter::limit(std::size_t from, std::size_t to, std::size_t start, std::size_t count,
                    float* out) {
  // Limits the buffer's samples [from, to), which hold every peak within
  // look + hold of them, and writes those among [start, start + count) to
  // out[k - start]. Outside [from, to) the held gain is 1.
  const std::size_t m = to - from;
  const float* x = buffer_.data() + from;
  need_.resize(m);
  kernels().needs(x, m, ceiling_, need_.data());

  // Sliding minimum over k - hold ... k + hold by van Herk and Gil-Werman:
  // blockwise prefix and suffix minima over blocks of the window's length,
  // in linear time. Positions outside the range count as 1, which never
  // lowers a minimum.
  const std::size_t window = 2 * hold_ + 1;
  const std::size_t padded = (m + 2 * hold_ + window - 1) / window * window;
  prefix_.assign(padded, 1.0f);
  std::copy(need_.begin(), need_.end(), prefix_.begin() + std::ptrdiff_t(hold_));
  suffix_.assign(prefix_.begin(), prefix_.end());
  for (std::size_t block = 0; block < padded; block += window) {
    kernels().minima(prefix_.data() + block, suffix_.data() + block, window);
  }

  // The held gains with look copies of the ends before and after: inside the
  // buffer the held gain beyond the range is 1, at its ends the end's own.
  // extended[k + look] is the held gain of sample k.
  extended_.resize(m + 2 * look_);
  float* held = extended_.data() + look_;
  kernels().lesser(suffix_.data(), prefix_.data() + window - 1, m, held);
  std::fill_n(extended_.begin(), look_, from == 0 ? held[0] : 1.0f);
  std::fill_n(extended_.end() - std::ptrdiff_t(look_), look_, to == buffer_.size() ? held[m - 1] : 1.0f);

  // Gains are the moving mean over 2 * look + 1 held values, never above the
  // sample's need.
  const std::size_t first = std::max(from, start) - from;
  const std::size_t last = std::min(to, start + count) - from;
  kernels().apply({x, need_.data(), extended_.data(), 2 * look_ + 1, ceiling_}, first, last,
                out + (from + first - start));
}

}  // namespace tolva::Conditioning
