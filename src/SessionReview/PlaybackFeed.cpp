#include "SessionReview/PlaybackFeed.hpp"

#include "SessionExport/PlaybackGain.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <vector>

namespace tolva::SessionReview {

PlaybackFeed::PlaybackFeed(std::shared_ptr<SoundTimeline> timeline, float gain)
    : timeline_(std::move(timeline)), gain_(gain), appliesGain_(SessionExport::PlaybackGain::isApplied(gain)) {
  reader_ = std::thread([this] { readAhead(); });
}

PlaybackFeed::~PlaybackFeed() {
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  reader_.join();
}

void PlaybackFeed::restart(double seconds, double rate) {
  const double start = std::max(seconds, 0.0) * timeline_->sampleRate();
  {
    std::lock_guard guard(lock_);
    requestedStart_ = start;
    requestedStep_ = rate > 0 ? rate : 1;
    position_.store(start, std::memory_order_release);
    ended_.store(false, std::memory_order_release);
    generation_.fetch_add(1, std::memory_order_acq_rel);
  }
  wake_.notify_all();
}

double PlaybackFeed::position() const {
  return position_.load(std::memory_order_acquire) / timeline_->sampleRate();
}

void PlaybackFeed::render(std::span<float> out) {
  const auto generation = generation_.load(std::memory_order_acquire);
  std::size_t written = 0;
  while (written < out.size()) {
    const auto head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) break;  // the reader is behind: silence
    const Block& block = ring_[head % ringBlocks];
    if (block.generation > generation) break;  // a restart raced this call
    if (block.generation < generation) {
      offset_ = 0;
      head_.store(head + 1, std::memory_order_release);
      continue;
    }
    const auto n = std::min(block.count - offset_, out.size() - written);
    for (std::size_t i = 0; i < n; ++i) {
      const float sample = block.samples[offset_ + i];
      out[written + i] = appliesGain_ ? SessionExport::PlaybackGain::limited(gain_ * sample) : sample;
    }
    written += n;
    offset_ += n;
    position_.store(block.start + static_cast<double>(offset_) * block.step, std::memory_order_release);
    if (offset_ == block.count) {
      if (block.isLast) ended_.store(true, std::memory_order_release);
      offset_ = 0;
      head_.store(head + 1, std::memory_order_release);
    }
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), 0.0f);
}

void PlaybackFeed::readAhead() {
  std::uint64_t generation = 0;
  double cursor = 0;
  double step = 1;
  bool finished = false;
  std::size_t fresh = 0;  // blocks made for the current generation
  std::unique_lock guard(lock_);
  while (!stopping_) {
    const auto current = generation_.load(std::memory_order_acquire);
    if (current != generation) {
      generation = current;
      cursor = requestedStart_;
      step = requestedStep_;
      finished = false;
      fresh = 0;
    }
    // Only half the ring is filled ahead, so that after a restart the new
    // generation's blocks fit behind the old ones at once.
    const auto inRing = tail_.load(std::memory_order_relaxed) - head_.load(std::memory_order_acquire);
    const bool full = inRing >= ringBlocks || std::min(fresh, inRing) >= ringBlocks / 2;
    if (finished || full) {
      // The renderer never signals, so a full ring is looked at again shortly.
      wake_.wait_for(guard, std::chrono::milliseconds(2));
      continue;
    }
    guard.unlock();
    finished = produce(generation, cursor, step);
    ++fresh;
    guard.lock();
  }
}

bool PlaybackFeed::produce(std::uint64_t generation, double& cursor, double step) {
  Block& block = ring_[tail_.load(std::memory_order_relaxed) % ringBlocks];
  const auto total = static_cast<double>(timeline_->frameCount());
  const auto count = static_cast<std::size_t>(
      std::clamp(std::ceil((total - cursor) / step), 0.0, static_cast<double>(blockFrames)));
  block.generation = generation;
  block.start = cursor;
  block.step = step;
  block.count = count;
  block.isLast = cursor + static_cast<double>(count) * step >= total;
  const auto first = static_cast<std::int64_t>(std::floor(cursor));
  const auto span = static_cast<std::int64_t>(std::ceil(static_cast<double>(count) * step)) + 2;
  std::vector<float> source(static_cast<std::size_t>(std::max<std::int64_t>(span, 0)));
  try {
    timeline_->read(first, source);
  } catch (const std::exception&) {
    // A read that fails plays as silence; the next block tries again.
    std::fill(source.begin(), source.end(), 0.0f);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const double at = cursor + static_cast<double>(i) * step - static_cast<double>(first);
    const auto index = static_cast<std::size_t>(at);
    const auto fraction = static_cast<float>(at - static_cast<double>(index));
    block.samples[i] = source[index] + fraction * (source[index + 1] - source[index]);
  }
  cursor += static_cast<double>(count) * step;
  tail_.fetch_add(1, std::memory_order_release);
  return block.isLast;
}

}  // namespace tolva::SessionReview
