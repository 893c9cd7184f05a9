#include "Platform/WhisperRuntime/TimestampRulesFilter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolva::WhisperRuntime {
namespace {

constexpr float suppressed = -std::numeric_limits<float>::infinity();

void suppressRange(std::span<float> logits, std::int64_t from, std::int64_t to) {
  from = std::clamp<std::int64_t>(from, 0, static_cast<std::int64_t>(logits.size()));
  to = std::clamp<std::int64_t>(to, from, static_cast<std::int64_t>(logits.size()));
  std::fill(logits.begin() + from, logits.begin() + to, suppressed);
}

}  // namespace

std::optional<std::int64_t> TimestampRulesFilter::sampleBegin(const std::vector<std::int64_t>& tokens) const {
  if (!isModelMultilingual_) return sampleBegin_;
  const std::size_t head = std::min<std::size_t>(3, tokens.size());
  for (std::size_t i = 0; i < head; ++i) {
    if (tokens[i] == special_.transcribe || tokens[i] == special_.translate) {
      return std::max(static_cast<std::int64_t>(i) + 1, sampleBegin_);
    }
  }
  return std::nullopt;
}

void TimestampRulesFilter::filterLogits(std::span<float> logits, const std::vector<std::int64_t>& tokens) {
  const auto begin = sampleBegin(tokens);
  const auto count = static_cast<std::int64_t>(tokens.size());
  if (!begin || *begin > count) return;
  const std::int64_t timeBegin = special_.timeTokenBegin, size = static_cast<std::int64_t>(logits.size());
  if (special_.noTimestamps < size) logits[static_cast<std::size_t>(special_.noTimestamps)] = suppressed;

  const std::vector<std::int64_t> sampled(tokens.begin() + *begin, tokens.end());
  const bool lastWasTimestamp = !sampled.empty() && sampled.back() >= timeBegin;
  const bool penultimateWasTimestamp = sampled.size() < 2 || sampled[sampled.size() - 2] >= timeBegin;
  if (lastWasTimestamp) {
    if (penultimateWasTimestamp) {
      suppressRange(logits, timeBegin, size);  // a pair is complete: text must follow
    } else {
      suppressRange(logits, 0, special_.endToken);  // an open pair: close it or end
    }
  }
  const auto lastTimestamp = std::find_if(sampled.rbegin(), sampled.rend(), [&](auto t) { return t >= timeBegin; });
  if (lastTimestamp != sampled.rend()) {
    // Never go back in time; a closed segment must also have a length.
    const std::int64_t floor = lastWasTimestamp && !penultimateWasTimestamp ? *lastTimestamp : *lastTimestamp + 1;
    suppressRange(logits, timeBegin, floor);
  }
  if (count == *begin) {
    suppressRange(logits, 0, timeBegin);
    if (maxInitialTimestampIndex_) suppressRange(logits, timeBegin + *maxInitialTimestampIndex_ + 1, size);
  }

  // If the timestamps together outweigh the best text token, take a timestamp.
  const float top = *std::max_element(logits.begin(), logits.end());
  if (!std::isfinite(top)) return;
  double total = 0;
  for (const float value : logits) total += std::exp(static_cast<double>(value - top));
  const double logTotal = std::log(total);
  double timestampMass = 0;
  for (std::int64_t i = timeBegin; i < size; ++i) timestampMass += std::exp(static_cast<double>(logits[i] - top));
  if (timestampMass <= 0 || timeBegin <= 0) return;
  const double timestampLogProbability = std::log(timestampMass) - logTotal;
  const double bestText = static_cast<double>(*std::max_element(logits.begin(), logits.begin() + std::min(timeBegin, size)) - top) - logTotal;
  if (timestampLogProbability > bestText) suppressRange(logits, 0, timeBegin);
}

}  // namespace tolva::WhisperRuntime
