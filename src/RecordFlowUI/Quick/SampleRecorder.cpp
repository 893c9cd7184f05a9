#include "RecordFlowUI/Quick/SampleRecorder.hpp"

#include <chrono>
#include <cmath>

namespace tolva::RecordFlowUI {

using RecordingControl::RecordingHold;
using namespace std::chrono_literals;

SampleRecorder::SampleRecorder(Values values, bool ticking, ScreenRuntime::ScreenClock& clock, WallNow now,
                               QObject* parent)
    : RecordingControlling(parent),
      elapsedSeconds_(values.elapsedSeconds),
      levelDB_(values.levelDB),
      restingLevelDB_(values.levelDB),
      levelState_(values.levelState),
      hold_(values.hold ? *values.hold
                        : values.startsInterrupted ? RecordingHold::interrupted(false, true) : RecordingHold::none()),
      heldSince_(values.heldSince),
      pauses_(std::move(values.pauses)),
      markers_(std::move(values.markers)),
      space_(values.space),
      ticking_(ticking),
      clock_(clock),
      now_(std::move(now)) {
  if (ticking_) scheduleTick();
}

void SampleRecorder::scheduleTick() {
  ticker_ = clock_.after(100ms, this, [this] {
    advanceClock();
    scheduleTick();
  });
}

void SampleRecorder::advanceClock() {
  if (hold_.isHeld()) return;
  // A sum of tenths, not a reading of a clock.
  const double t = elapsedSeconds_ + 0.1;
  assign(elapsedSeconds_, t, &RecordingControlling::elapsedSecondsChanged);
  const auto waver = static_cast<float>(7 * std::sin(3.1 * t) + 4 * std::sin(7.7 * t));
  assign(levelDB_, restingLevelDB_ + waver, &RecordingControlling::levelDBChanged);
}

void SampleRecorder::addMarker(TolvaCore::Marker::Kind kind) {
  auto markers = markers_;
  markers.push_back({TolvaCore::Uuid::random(), kind, std::llround(elapsedSeconds_ * 48000), std::nullopt});
  assign(markers_, std::move(markers), &RecordingControlling::markersChanged);
}

void SampleRecorder::pause() {
  if (hold_.isHeld()) return;
  assign(hold_, RecordingHold::pausedByUser(), &RecordingControlling::holdChanged);
  assign(heldSince_, std::optional(now_()), &RecordingControlling::heldSinceChanged);
}

void SampleRecorder::resume() {
  if (!hold_.isHeld()) return;
  if (heldSince_) {
    auto pauses = pauses_;
    pauses.push_back(
        {elapsedSeconds_, now_().secondsSinceReferenceDate - heldSince_->secondsSinceReferenceDate, false});
    assign(pauses_, std::move(pauses), &RecordingControlling::pausesChanged);
  }
  assign(hold_, RecordingHold::none(), &RecordingControlling::holdChanged);
  assign(heldSince_, std::optional<TolvaCore::Date>(), &RecordingControlling::heldSinceChanged);
}

void SampleRecorder::finish(std::function<void()> done) {
  ticker_.cancel();
  ticking_ = false;
  finishing_ = clock_.after(400ms, this, [this, done = std::move(done)] {
    if (!isFinished_) {
      isFinished_ = true;
      emit finishedChanged();
    }
    if (done) done();
  });
}

}  // namespace tolva::RecordFlowUI
