#pragma once
// Live sound entering a recording: a capture source puts timestamped blocks
// and now and then a signal into the input stream of a recorder's track.
#include "TolvaCore/Clock.hpp"
#include "TolvaCore/EventQueue.hpp"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tolva::Capture {

struct CapturedBlock {
  std::vector<float> samples;  // mono, full scale 1.0
  double sampleRate = 0;       // as captured, not yet converted
  std::int64_t runID = 0;
  TolvaCore::Clock::Instant arrival{};  // on the continuous clock, when the block was made
  std::optional<double> hostSeconds;    // host time of the first sample
};

struct CaptureSignal {
  enum class Kind { resumptionRecommended, configurationChanged, interruptedBySystem, mediaServicesReset };
  Kind kind = Kind::configurationChanged;
  bool recommended = false;  // resumptionRecommended
  std::int64_t runID = 0;    // configurationChanged: the run whose sound can no longer be trusted
  bool operator==(const CaptureSignal&) const = default;

  static CaptureSignal configurationChanged(std::int64_t runID) { return {Kind::configurationChanged, false, runID}; }
};

// The end of a run, put in by a recorder behind the run's last block.
struct EndRun {
  std::int64_t runID = 0;
};

// Resolved by the stream's reader when it reaches it, so whoever put it in
// can wait until every earlier input has been handled.
using Barrier = std::shared_ptr<std::promise<void>>;

using CaptureInput = std::variant<CapturedBlock, EndRun, CaptureSignal, Barrier>;

// The unbounded input stream of one track. Putting in never waits.
using CaptureStream = TolvaCore::EventQueue<CaptureInput>;

// A live source of sound. A recorder makes a fresh one for every run and
// calls start and stop one at a time; the source's threads only put inputs
// into the stream.
class CaptureSource {
 public:
  virtual ~CaptureSource() = default;
  // Starts delivering blocks stamped with `runID` into `stream`. Throws
  // when the source cannot start; nothing runs afterwards.
  virtual void start(std::int64_t runID, std::shared_ptr<CaptureStream> stream) = 0;
  // Stops delivering; safe at any time and more than once.
  virtual void stop() = 0;
};

// Stops `capture`, if any, and lets go of it.
inline void stopAndRelease(std::unique_ptr<CaptureSource>& capture) {
  if (!capture) return;
  capture->stop();
  capture.reset();
}

}  // namespace tolva::Capture
