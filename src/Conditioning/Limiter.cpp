#include "Conditioning/Limiter.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "Conditioning/ConditioningConstants.hpp"

namespace tolva::Conditioning {

Limiter::Limiter(double ceilingDBTP, double sampleRate)
    : ceiling_(float(std::pow(10.0, (ceilingDBTP - ConditioningConstants::limiterMarginDB) / 20))),
      look_(std::max<std::size_t>(1, std::size_t(sampleRate * ConditioningConstants::limiterLookSeconds))),
      hold_(std::max(look_, std::size_t(sampleRate * ConditioningConstants::limiterHoldSeconds))) {}

std::vector<float> Limiter::process(std::span<const float> block) {
  buffer_.insert(buffer_.end(), block.begin(), block.end());
  return emit(false);
}

std::vector<float> Limiter::flush() { return emit(true); }

std::vector<float> Limiter::emit(bool final) {
  const std::size_t context = look_ + hold_;
  const std::size_t candidates = buffer_.size() - history_;
  const std::size_t keep = final ? 0 : context;
  if (candidates <= keep) return {};
  const std::size_t n = candidates - keep;

  float peak = 0;
  for (float x : buffer_) peak = std::max(peak, std::abs(x));
  std::vector<float> out(n);
  if (peak <= ceiling_) {
    std::copy_n(buffer_.begin() + std::ptrdiff_t(history_), n, out.begin());
  } else {
    limit(history_, n, out.data());
  }

  const std::size_t end = history_ + n;
  const std::size_t newHistory = std::min(end, context);
  buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(end - newHistory));
  history_ = newHistory;
  return out;
}

void Limiter::limit(std::size_t start, std::size_t count, float* out) {
  const std::size_t m = buffer_.size();
  std::vector<float> need(m);
  for (std::size_t k = 0; k < m; ++k) {
    const float magnitude = std::abs(buffer_[k]);
    need[k] = magnitude > ceiling_ ? ceiling_ / magnitude : 1.0f;
  }
  for (std::size_t i = start; i < start + count; ++i) {
    if (need[i] < 1.0f) ++limitedSamples_;
  }

  // Sliding minimum over k - hold ... k + hold (positions outside count as 1,
  // which never lowers a minimum), with a monotone queue: linear time.
  std::vector<float> held(m);
  std::deque<std::size_t> queue;
  std::size_t next = 0;
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t last = std::min(m - 1, k + hold_);
    for (; next <= last; ++next) {
      while (!queue.empty() && need[queue.back()] >= need[next]) queue.pop_back();
      queue.push_back(next);
    }
    while (queue.front() + hold_ < k) queue.pop_front();
    held[k] = need[queue.front()];
  }

  // Moving mean over 2 * look + 1 held values, the ends extended by copies.
  const auto extended = [&](std::ptrdiff_t k) {
    return double(held[std::size_t(std::clamp<std::ptrdiff_t>(k, 0, std::ptrdiff_t(m) - 1))]);
  };
  const auto look = std::ptrdiff_t(look_);
  const double span = double(2 * look_ + 1);
  double sum = 0;
  const auto first = std::ptrdiff_t(start);
  for (std::ptrdiff_t k = first - look; k <= first + look; ++k) sum += extended(k);
  for (std::size_t i = 0; i < count; ++i) {
    const auto k = first + std::ptrdiff_t(i);
    if (i > 0) sum += extended(k + look) - extended(k - look - 1);
    const float gain = std::min(need[std::size_t(k)], float(sum / span));
    out[i] = buffer_[std::size_t(k)] * gain;
  }
}

}  // namespace tolva::Conditioning
