#include "SessionReview/PlaybackFeed.hpp"

#include "SessionExport/PlaybackGain.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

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
    const bool isEnd = block.isLast && offset_ == block.count;
    // The last sample played is the end of the sound, whatever rounding the
    // tempo change did on the way.
    const double at = block.start + static_cast<double>(offset_) * block.step;
    position_.store(isEnd ? static_cast<double>(timeline_->frameCount()) : at, std::memory_order_release);
    if (offset_ == block.count) {
      if (block.isLast) ended_.store(true, std::memory_order_release);
      offset_ = 0;
      head_.store(head + 1, std::memory_order_release);
    }
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), 0.0f);
}

void PlaybackFeed::readAhead() {
  Reading reading;
  bool finished = false;
  std::size_t fresh = 0;  // blocks made for the current generation
  std::unique_lock guard(lock_);
  while (!stopping_) {
    const auto current = generation_.load(std::memory_order_acquire);
    if (current != reading.generation) {
      // Whole frames, so that a tempo change is fed the same samples a
      // normal-speed play would give.
      reading = {current, std::floor(requestedStart_), requestedStep_,
                 static_cast<std::int64_t>(std::floor(requestedStart_)), nullptr};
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
    finished = produce(reading);
    ++fresh;
    guard.lock();
  }
}

bool PlaybackFeed::produce(Reading& reading) {
  Block& block = ring_[tail_.load(std::memory_order_relaxed) % ringBlocks];
  block.generation = reading.generation;
  block.start = reading.cursor;
  if (reading.step != 1 && !reading.tempo) {
    try {
      reading.tempo = std::make_unique<TempoChange>(timeline_->sampleRate(), reading.step);
    } catch (const std::exception&) {
      // Without the filter the sound plays on at normal speed rather than not at all.
      reading.step = 1;
    }
  }
  block.step = reading.step;
  block.count = reading.tempo ? changeTempo(reading, block) : copy(reading, block);
  block.isLast = block.count < blockFrames;
  reading.cursor += static_cast<double>(block.count) * reading.step;
  tail_.fetch_add(1, std::memory_order_release);
  return block.isLast;
}

std::size_t PlaybackFeed::copy(Reading& reading, Block& block) {
  const auto first = static_cast<std::int64_t>(reading.cursor);
  const auto count = static_cast<std::size_t>(
      std::clamp<std::int64_t>(timeline_->frameCount() - first, 0, static_cast<std::int64_t>(blockFrames)));
  read(first, std::span(block.samples.data(), count));
  return count;
}

// Takes what the tempo change gives and feeds it a block of the timeline
// whenever it runs dry, until the block is full or the sound has run out.
std::size_t PlaybackFeed::changeTempo(Reading& reading, Block& block) {
  std::size_t count = 0;
  std::array<float, blockFrames> source;
  try {
    while (count < blockFrames) {
      const auto taken = reading.tempo->take(std::span(block.samples).subspan(count));
      count += taken;
      if (count == blockFrames) break;
      const auto left = timeline_->frameCount() - reading.fed;
      if (left > 0) {
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(left, blockFrames));
        read(reading.fed, std::span(source.data(), n));
        reading.tempo->push(std::span(source.data(), n));
        reading.fed += static_cast<std::int64_t>(n);
      } else if (!reading.tempo->isFinished()) {
        reading.tempo->finish();
      } else if (taken == 0) {
        break;
      }
    }
  } catch (const std::exception&) {
    // A filter that fails ends this play here instead of sounding wrong.
  }
  return count;
}

void PlaybackFeed::read(std::int64_t first, std::span<float> out) {
  try {
    timeline_->read(first, out);
  } catch (const std::exception&) {
    // A read that fails plays as silence; the next block tries again.
    std::fill(out.begin(), out.end(), 0.0f);
  }
}

}  // namespace tolva::SessionReview
