#include "RecordingControl/RecorderController.hpp"

#include "Platform/SdBus/BusConnection.hpp"

#include <QPointer>

#include <utility>

namespace tolva::RecordingControl {

using Capture::RecorderError;
using Capture::RecorderEvent;

// Reads the recorder's events on a thread of its own and hands each to the
// controller on the main thread; a controller that is gone drops them.
struct RecorderController::Pump {
  std::jthread reader;
};

RecorderController::RecorderController(std::shared_ptr<RecorderDriving> recorder, FreeSpace freeSpace,
                                       ScreenRuntime::ScreenClock::Duration spaceCheckInterval,
                                       std::function<bool()> isCallInProgress, Services services, QObject* parent)
    : QObject(parent),
      recorder_(std::move(recorder)),
      freeSpace_(std::move(freeSpace)),
      spaceCheckInterval_(spaceCheckInterval),
      isCallInProgress_(std::move(isCallInProgress)),
      services_(std::move(services)) {}

RecorderController::~RecorderController() {
  stopSpaceWatch();
  stopPump();
}

TolvaCore::Date RecorderController::clockStart() const {
  return services_.wallClock->currentDate().advanced(-elapsedSeconds_);
}

// MARK: commands

void RecorderController::start() {
  if (phase_.value != Phase::Case::idle) return;
  assign(phase_, Phase::plain(Phase::Case::starting), &RecorderController::phaseChanged);
  startPump();
  auto recorder = recorder_;
  auto* keepAwake = services_.keepAwake;
  services_.calls->run(
      this, {},
      [recorder, keepAwake](TolvaCore::StopToken) {
        Platform::SleepHold awake;
        if (keepAwake) {
          try {
            awake = keepAwake->hold("Recording");
          } catch (const Platform::BusError&) {
            // Staying awake is a courtesy: without logind the recording still runs.
          }
        }
        recorder->start();
        return std::make_shared<Platform::SleepHold>(std::move(awake));
      },
      [this](ScreenRuntime::Outcome<std::shared_ptr<Platform::SleepHold>> outcome) {
        // A start that completes after finish() changes nothing: the
        // recording is over, and no free-space watch may outlive it.
        if (phase_.value == Phase::Case::finished) return;
        if (const auto error = outcome.error()) {
          try {
            std::rethrow_exception(error);
          } catch (const RecorderError& failure) {
            assign(phase_, Phase::failed(failure), &RecorderController::phaseChanged);
            record(Kind::recordingFailed, {}, {}, details(failure), diagnosticsState(failure));
          } catch (...) {
            const auto found = details(error);
            assign(phase_, Phase::failed(RecorderError::engineFailed(found.code)), &RecorderController::phaseChanged);
            record(Kind::recordingFailed, {}, {}, found, 2);
          }
          return;
        }
        awake_ = std::move(*outcome.value());
        if (phase_.value == Phase::Case::starting)
          assign(phase_, Phase::plain(Phase::Case::recording), &RecorderController::phaseChanged);
        raiseRevision();
        record(Kind::recordingStarted);
        startSpaceWatch();
      });
}

void RecorderController::addMarker(TolvaCore::Marker::Kind kind) {
  auto recorder = recorder_;
  services_.calls->run(
      this, {}, [recorder, kind](TolvaCore::StopToken) { return recorder->addMarker(kind, std::nullopt); },
      [this](ScreenRuntime::Outcome<TolvaCore::Marker> outcome) {
        // A marker the recorder could not make leaves the list as it was.
        if (!outcome.succeeded()) return;
        markers_.push_back(outcome.value());
        emit markersChanged();
        raiseRevision();
      });
}

void RecorderController::pause() {
  if (phase_.value != Phase::Case::recording || hold_.isHeld()) return;
  enterHold(RecordingHold::pausedByUser(), false);
  record(Kind::recordingPaused, elapsedSeconds_);
  auto recorder = recorder_;
  services_.calls->run(this, {}, [recorder](TolvaCore::StopToken) { recorder->pause(); },
                       [](ScreenRuntime::Outcome<void>) {});
}

void RecorderController::resume() {
  if (!hold_.isHeld() || phase_.value == Phase::Case::finished) return;
  const bool byUser = !std::holds_alternative<RecordingHold::Interrupted>(hold_.value);
  auto recorder = recorder_;
  services_.calls->run(
      this, {}, [recorder](TolvaCore::StopToken) { recorder->resume(); },
      [this, byUser](ScreenRuntime::Outcome<void> outcome) {
        if (outcome.succeeded()) {
          // The recorder's own `resumed` event may have ended the hold first:
          // one hold gives one pause.
          if (!hold_.isHeld()) return;
          endHold();
          if (phase_.value == Phase::Case::failed)
            assign(phase_, Phase::plain(Phase::Case::recording), &RecorderController::phaseChanged);
          record(Kind::recordingResumed, elapsedSeconds_, {}, {}, byUser ? 2 : 1);
          return;
        }
        record(Kind::recordingWaitingForUser, elapsedSeconds_, {}, details(outcome.error()));
        if (const auto* interrupted = std::get_if<RecordingHold::Interrupted>(&hold_.value)) {
          assign(hold_, RecordingHold::interrupted(interrupted->byCall, false), &RecorderController::holdChanged);
          raiseRevision();
        }
      });
}

void RecorderController::finish(std::function<void()> done) {
  if (phase_.value == Phase::Case::idle || phase_.value == Phase::Case::finished) {
    if (done) done();
    return;
  }
  if (done) finishWaiters_.push_back(std::move(done));
  // A second finish while the first stops the recorder waits for that one.
  if (finishing_) return;
  finishing_ = true;
  auto recorder = recorder_;
  services_.calls->run(
      this, {},
      [recorder](TolvaCore::StopToken) -> std::optional<TolvaCore::RecordingManifest> {
        // A failed stop is tried once more; a second failure ends the
        // recording without a manifest, like one without sound.
        for (int attempt = 0; attempt < 2; ++attempt) {
          try {
            return recorder->stop();
          } catch (const std::exception&) {
          }
        }
        return std::nullopt;
      },
      [this](ScreenRuntime::Outcome<std::optional<TolvaCore::RecordingManifest>> outcome) {
        auto manifest = std::move(outcome.value());
        if (manifest && manifest->segments().empty()) manifest.reset();
        assign(manifest_, std::move(manifest), &RecorderController::manifestChanged);
        stopPump();
        stopSpaceWatch();
        assign(phase_, Phase::plain(Phase::Case::finished), &RecorderController::phaseChanged);
        finishing_ = false;
        awake_.release();
        raiseRevision();
        record(Kind::recordingEnded, elapsedSeconds_, manifest_ ? std::int64_t(manifest_->segments().size()) : 0, {},
               std::int64_t(pauses_.size()));
        for (auto& waiter : std::exchange(finishWaiters_, {})) waiter();
      });
}

// MARK: recorder events

void RecorderController::startPump() {
  stopPump();
  pump_ = std::make_unique<Pump>();
  QPointer<RecorderController> controller(this);
  pump_->reader = std::jthread([controller, recorder = recorder_](std::stop_token stop) {
    while (auto event = recorder->events().next(stop)) {
      QMetaObject::invokeMethod(
          controller,
          [controller, event = std::move(*event)] {
            if (controller) controller->apply(event);
          },
          Qt::QueuedConnection);
    }
  });
}

void RecorderController::stopPump() {
  if (!pump_) return;
  pump_->reader.request_stop();
  pump_->reader.join();
  pump_.reset();
}

void RecorderController::apply(const RecorderEvent& event) {
  std::visit(
      [this](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, RecorderEvent::Level>) {
          assign(levelDB_, value.db, &RecorderController::levelDBChanged);
          assign(levelState_, levelState(value.state), &RecorderController::levelStateChanged);
        } else if constexpr (std::is_same_v<Value, RecorderEvent::Elapsed>) {
          assign(elapsedSeconds_, double(value.ticks) / 48'000.0, &RecorderController::elapsedSecondsChanged);
        } else if constexpr (std::is_same_v<Value, RecorderEvent::SegmentFileRefused>) {
          record(Kind::recordingSegmentRefused, elapsedSeconds_, {}, {}, value.code);
        } else if constexpr (std::is_same_v<Value, RecorderEvent::WaitingForUser>) {
          if (std::holds_alternative<RecordingHold::PausedByUser>(hold_.value)) return;
          if (const auto* interrupted = std::get_if<RecordingHold::Interrupted>(&hold_.value)) {
            assign(hold_, RecordingHold::interrupted(interrupted->byCall, false), &RecorderController::holdChanged);
          } else {
            const bool call = isCallInProgress_();
            enterHold(RecordingHold::interrupted(call, false), call);
          }
          raiseRevision();
          record(Kind::recordingWaitingForUser, elapsedSeconds_, {}, {}, value.code);
        } else if constexpr (std::is_same_v<Value, RecorderEvent::Failed>) {
          applyFailure(value.error);
        } else if constexpr (std::is_same_v<Value, RecorderEvent::Interrupted>) {
          const bool call = isCallInProgress_();
          enterHold(RecordingHold::interrupted(call, true), call);
          record(Kind::recordingInterrupted, elapsedSeconds_, {}, {}, call ? 1 : 0);
        } else if constexpr (std::is_same_v<Value, RecorderEvent::Resumed>) {
          endHold();
          if (phase_.value == Phase::Case::failed)
            assign(phase_, Phase::plain(Phase::Case::recording), &RecorderController::phaseChanged);
          record(Kind::recordingResumed, elapsedSeconds_);
        }
      },
      event.value);
}

void RecorderController::applyFailure(const RecorderError& error) {
  if (phase_.value == Phase::Case::finished) return;
  assign(phase_, Phase::failed(error), &RecorderController::phaseChanged);
  if (elapsedSeconds_ > 0) {
    if (!heldSince_) {
      assign(heldSince_, std::optional(services_.wallClock->currentDate()), &RecorderController::heldSinceChanged);
      heldAtSeconds_ = elapsedSeconds_;
    }
    assign(hold_, RecordingHold::stopped(stopReason(error)), &RecorderController::holdChanged);
    raiseRevision();
  }
  record(Kind::recordingFailed, elapsedSeconds_, {}, details(error), diagnosticsState(error));
}

RecordingLevelState RecorderController::levelState(Capture::LevelState state) {
  switch (state) {
    case Capture::LevelState::tooQuiet:
      return RecordingLevelState::tooQuiet;
    case Capture::LevelState::clipping:
      return RecordingLevelState::clipping;
    case Capture::LevelState::fine:
      break;
  }
  return RecordingLevelState::fine;
}

// MARK: holds

void RecorderController::enterHold(RecordingHold hold, bool isCall) {
  if (!heldSince_) {
    assign(heldSince_, std::optional(services_.wallClock->currentDate()), &RecorderController::heldSinceChanged);
    heldAtSeconds_ = elapsedSeconds_;
  }
  holdIsCall_ = holdIsCall_ || isCall;
  assign(hold_, std::move(hold), &RecorderController::holdChanged);
  raiseRevision();
}

void RecorderController::endHold() {
  if (heldSince_) {
    const double length = services_.wallClock->currentDate().secondsSince(*heldSince_);
    pauses_.push_back({heldAtSeconds_, length, holdIsCall_});
    emit pausesChanged();
  }
  assign(heldSince_, std::optional<TolvaCore::Date>(), &RecorderController::heldSinceChanged);
  holdIsCall_ = false;
  assign(hold_, RecordingHold::none(), &RecorderController::holdChanged);
  raiseRevision();
}

void RecorderController::raiseRevision() {
  ++outsideRevision_;
  emit outsideRevisionChanged();
  if (onOutsideChange_) onOutsideChange_();
}

// MARK: free space

RecorderController::Space RecorderController::condition(std::optional<std::int64_t> freeBytes) {
  return DeviceCapacity::RecordingSpace::condition(freeBytes);
}

void RecorderController::startSpaceWatch() {
  if (!freeSpace_ || spaceWatch_) return;
  spaceWatch_.emplace();
  checkSpace();
}

void RecorderController::checkSpace() {
  auto query = freeSpace_;
  spaceWatch_->query = TolvaCore::StopSource();
  services_.calls->run(
      this, spaceWatch_->query.get_token(), [query](TolvaCore::StopToken) { return query(); },
      [this](ScreenRuntime::Outcome<std::optional<std::int64_t>> outcome) {
        // A query that fails answers nothing, which reads as fine.
        const auto answer = outcome.succeeded() ? outcome.value() : std::nullopt;
        applySpace(condition(answer));
        if (!spaceWatch_) return;
        // The next check is one interval after this one ended.
        spaceWatch_->next = services_.clock->after(spaceCheckInterval_, this, [this] {
          if (spaceWatch_) checkSpace();
        });
      });
}

void RecorderController::stopSpaceWatch() {
  if (!spaceWatch_) return;
  spaceWatch_->query.request_stop();
  spaceWatch_->next.cancel();
  spaceWatch_.reset();
}

void RecorderController::applySpace(const Space& found) {
  if (stoppedForLackOfSpace() || phase_.value == Phase::Case::finished) return;
  if (found != space_) {
    space_ = found;
    emit spaceChanged();
    raiseRevision();
  }
  if (stoppedForLackOfSpace()) {
    stopSpaceWatch();
    record(Kind::recordingStoppedForSpace, elapsedSeconds_);
  }
}

// MARK: failures and diagnostics

RecordingStopReason RecorderController::stopReason(const RecorderError& error) {
  switch (error.kind()) {
    case RecorderError::Case::fileFailed:
      return RecordingStopReason::storage;
    case RecorderError::Case::noInputAvailable:
    case RecorderError::Case::stalled:
      return RecordingStopReason::noSound;
    case RecorderError::Case::sessionFailed:
    case RecorderError::Case::engineFailed:
    case RecorderError::Case::microphonePermissionDenied:
    case RecorderError::Case::invalidState:
      break;
  }
  return RecordingStopReason::microphone;
}

std::int64_t RecorderController::diagnosticsState(const RecorderError& error) {
  switch (error.kind()) {
    case RecorderError::Case::sessionFailed:
      return 1;
    case RecorderError::Case::engineFailed:
      return 2;
    case RecorderError::Case::fileFailed:
      return 3;
    case RecorderError::Case::noInputAvailable:
    case RecorderError::Case::stalled:
      return 4;
    case RecorderError::Case::microphonePermissionDenied:
      return 5;
    case RecorderError::Case::invalidState:
      break;
  }
  return 0;
}

AppServices::DiagnosticEvent::ErrorDetails RecorderController::details(const RecorderError& error) {
  switch (error.kind()) {
    case RecorderError::Case::sessionFailed:
    case RecorderError::Case::engineFailed:
    case RecorderError::Case::fileFailed:
      return {AppServices::DiagnosticEvent::ErrorSource::files, error.code()};
    default:
      return {AppServices::DiagnosticEvent::ErrorSource::files, 0};
  }
}

AppServices::DiagnosticEvent::ErrorDetails RecorderController::details(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const RecorderError& failure) {
    return details(failure);
  } catch (...) {
    return AppServices::DiagnosticEvent::errorDetails(error);
  }
}

void RecorderController::record(Kind kind, std::optional<double> seconds, std::optional<std::int64_t> count,
                                std::optional<AppServices::DiagnosticEvent::ErrorDetails> error,
                                std::optional<std::int64_t> state) {
  if (!services_.diagnostics) return;
  std::optional<AppServices::DiagnosticEvent::ErrorSource> source;
  std::optional<std::int64_t> code;
  if (error) {
    source = error->source;
    code = error->code;
  }
  services_.diagnostics(AppServices::DiagnosticEvent::make(kind, services_.wallClock->currentDate(), 0, {}, seconds, {},
                                                           count, source, code, state));
}

}  // namespace tolva::RecordingControl
