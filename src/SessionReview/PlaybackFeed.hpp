#pragma once
#include "SessionReview/SoundTimeline.hpp"
#include "SessionReview/TempoChange.hpp"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace tolva::SessionReview {

// Carries a timeline to the sound output: a reader thread decodes blocks
// ahead of the position into a small ring, and the output's rendering thread
// takes them, multiplies by the gain and bends peaks softly, without lock or
// allocation. At other speeds than 1 the reader passes the sound through a
// tempo change, so the pitch stays. A seek or a speed change starts a new
// generation: blocks of the old one are passed over. Control it from one thread.
class PlaybackFeed {
 public:
  // `gain` is applied only when it is worth applying (PlaybackGain::isApplied).
  PlaybackFeed(std::shared_ptr<SoundTimeline> timeline, float gain);
  ~PlaybackFeed();
  PlaybackFeed(const PlaybackFeed&) = delete;
  PlaybackFeed& operator=(const PlaybackFeed&) = delete;

  // Plays on from `seconds` at `rate` times the speed, at the same pitch.
  void restart(double seconds, double rate);
  // The rendering thread's call.
  void render(std::span<float> out);

  // The position in the sound of the last rendered sample, in seconds.
  double position() const;
  // Whether rendering has passed the end of the timeline since the last restart.
  bool hasEnded() const { return ended_.load(std::memory_order_acquire); }

 private:
  static constexpr std::size_t blockFrames = 1024;
  static constexpr std::size_t ringBlocks = 64;  // about 0.7 s ahead at 48 kHz
  struct Block {
    std::uint64_t generation = 0;
    double start = 0;  // timeline frame of the first sample
    double step = 1;   // timeline frames per output sample
    std::size_t count = 0;
    bool isLast = false;
    std::array<float, blockFrames> samples{};
  };

  // One generation's progress through the timeline.
  struct Reading {
    std::uint64_t generation = 0;
    double cursor = 0;       // timeline frame of the next output sample
    double step = 1;         // timeline frames per output sample
    std::int64_t fed = 0;    // next timeline frame for the tempo change
    std::unique_ptr<TempoChange> tempo;
  };

  void readAhead();
  // Fills the next ring block; answers whether it is the last one.
  bool produce(Reading& reading);
  std::size_t copy(Reading& reading, Block& block);
  std::size_t changeTempo(Reading& reading, Block& block);
  void read(std::int64_t first, std::span<float> out);

  std::shared_ptr<SoundTimeline> timeline_;
  float gain_;
  bool appliesGain_;
  std::array<Block, ringBlocks> ring_;
  std::atomic<std::size_t> head_{0};  // next block to render
  std::atomic<std::size_t> tail_{0};  // next block to fill
  std::size_t offset_ = 0;            // rendered samples of the head block
  std::atomic<std::uint64_t> generation_{1};
  std::atomic<double> position_{0};   // timeline frames
  std::atomic<bool> ended_{false};

  std::mutex lock_;  // the request, between the controlling and the reading thread
  std::condition_variable wake_;
  double requestedStart_ = 0;
  double requestedStep_ = 1;
  bool stopping_ = false;
  std::thread reader_;
};

}  // namespace tolva::SessionReview
