#include "AudioTriage/PeakTracker.hpp"

#include <algorithm>
#include <cmath>

#include "AudioTriage/Decibels.hpp"
#include "AudioTriage/Percentile.hpp"
#include "AudioTriage/TriageThresholds.hpp"
#include "AudioTriage/TruePeak.hpp"

namespace tolva::AudioTriage {

namespace {

void complete(PeakTracker::Candidate& candidate, std::span<const float> samples) {
  if (candidate.missing <= 0) return;
  const auto take = std::min<std::int64_t>(std::int64_t(samples.size()), candidate.missing);
  candidate.window.insert(candidate.window.end(), samples.begin(), samples.begin() + take);
  candidate.missing -= take;
}

}  // namespace

PeakTracker::PeakTracker(double sampleRate)
    : half_(std::max<std::int64_t>(std::int64_t(TriageThresholds::peakHalfWindowSeconds * sampleRate),
                                   TriageThresholds::minimumHalfWindow)),
      blockLength_(std::max<std::int64_t>(std::int64_t(TriageThresholds::peakBlockSeconds * sampleRate), 1)),
      minimumBlock_(std::int64_t(sampleRate)) {}

void PeakTracker::process(std::span<const float> x) {
  const auto n = std::int64_t(x.size());
  if (n <= 0) return;
  if (current_) complete(*current_, x);
  for (Candidate& candidate : finished_) complete(candidate, x);

  std::int64_t o = 0;
  while (true) {
    const std::int64_t block = (position_ + o) / blockLength_;
    const std::int64_t blockEnd = blockLength_ * (block + 1) - position_;
    const std::int64_t s = std::min(blockEnd, n);
    if (block != currentBlock_) {
      if (current_) finished_.push_back(std::move(*current_));
      currentBlock_ = block;
      current_.reset();
    }

    std::int64_t v = o;
    float loudest = -1;
    for (std::int64_t i = o; i < s; ++i) {
      const float magnitude = std::abs(x[std::size_t(i)]);
      if (magnitude > loudest) {
        loudest = magnitude;
        v = i;
      }
    }
    const std::int64_t counted = (current_ ? current_->blockSamples : 0) + (s - o);
    const float toBeat = current_ ? current_->value : -1.0f;
    if (loudest > toBeat) {
      Candidate candidate{.value = loudest, .window = {}, .missing = 0, .blockSamples = 0};
      if (v < half_) {
        const auto fromHistory = std::min<std::int64_t>(half_ - v, std::int64_t(history_.size()));
        candidate.window.assign(history_.end() - fromHistory, history_.end());
      }
      const std::int64_t windowEnd = std::min(v + half_, n);
      candidate.window.insert(candidate.window.end(), x.begin() + std::max<std::int64_t>(v - half_, 0),
                              x.begin() + windowEnd);
      candidate.missing = (v + half_) - windowEnd;
      current_ = std::move(candidate);
    }
    if (current_) current_->blockSamples = counted;
    if (blockEnd >= n) break;
    o = s;
  }

  position_ += n;
  if (n >= half_) {
    history_.assign(x.end() - half_, x.end());
  } else {
    history_.insert(history_.end(), x.begin(), x.end());
    if (std::int64_t(history_.size()) > half_) history_.erase(history_.begin(), history_.end() - half_);
  }
}

PeakTracker::Summary PeakTracker::finish() const {
  std::vector<const Candidate*> all;
  for (const Candidate& candidate : finished_) all.push_back(&candidate);
  if (current_) all.push_back(&*current_);
  std::vector<const Candidate*> counted;
  std::copy_if(all.begin(), all.end(), std::back_inserter(counted),
               [this](const Candidate* candidate) { return candidate->blockSamples >= minimumBlock_; });
  // A recording shorter than a second still has a peak.
  if (counted.empty()) counted = all;
  if (counted.empty()) return {};

  Summary summary;
  for (const Candidate* candidate : counted) {
    summary.levelsDB.push_back(magnitudeDB(truePeak(candidate->window)));
  }
  summary.truePeakDB = *std::max_element(summary.levelsDB.begin(), summary.levelsDB.end());
  const double median = percentile(summary.levelsDB, 50);
  summary.isolatedTransient = summary.truePeakDB - median > TriageThresholds::transientMarginDB &&
                              std::int64_t(counted.size()) >= TriageThresholds::minimumPeakBlocks;
  return summary;
}

}  // namespace tolva::AudioTriage
