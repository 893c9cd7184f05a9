#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolva::AudioTriage {

// Keeps the loudest moment of every five minutes with 50 ms of sound on each
// side, so that the true peak is measured by oversampling only there, and
// tells whether one such moment stands far above the others.
class PeakTracker {
 public:
  // The loudest sample of one block and the sound around it.
  struct Candidate {
    float value = 0;           // its magnitude
    std::vector<float> window; // `half` samples before it, the peak, half - 1 after
    std::int64_t missing = 0;  // samples still to come to complete the window
    std::int64_t blockSamples = 0;

    bool operator==(const Candidate&) const = default;
  };

  struct Summary {
    std::vector<double> levelsDB;  // true peak of every counted block, in order
    double truePeakDB = -120;
    bool isolatedTransient = false;

    bool operator==(const Summary&) const = default;
  };

  // `sampleRate` positive and finite.
  explicit PeakTracker(double sampleRate);

  // Takes samples in order.
  void process(std::span<const float> samples);

  // Only blocks of at least one second are counted, unless none is. The
  // true peak is the loudest counted block's; a transient is isolated when
  // more than two blocks are counted and the loudest lies more than 10 dB
  // above their median. No sound gives (no levels, -120, not isolated).
  Summary finish() const;

  std::int64_t half() const { return half_; }
  std::int64_t blockLength() const { return blockLength_; }
  std::int64_t minimumBlock() const { return minimumBlock_; }
  // The candidates of the blocks before the current one, in order.
  const std::vector<Candidate>& finished() const { return finished_; }
  const std::optional<Candidate>& current() const { return current_; }

 private:
  std::int64_t half_;
  std::int64_t blockLength_;
  std::int64_t minimumBlock_;
  std::vector<float> history_;  // the last `half` samples received
  std::int64_t position_ = 0;
  std::optional<Candidate> current_;
  std::int64_t currentBlock_ = 0;
  std::vector<Candidate> finished_;
};

}  // namespace tolva::AudioTriage
