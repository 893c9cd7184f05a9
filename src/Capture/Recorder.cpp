#include "Capture/Recorder.hpp"

#include "Capture/BlockTiming.hpp"
#include "Capture/InputCapture.hpp"
#include "Capture/InputPump.hpp"
#include "Capture/SegmentGaps.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cmath>

namespace tolva::Capture {

using TolvaCore::Marker;
using TolvaCore::RecordingManifest;

namespace {

RecorderError pipelineError() {
  return RecorderError::converting(std::current_exception(), RecorderError::Origin::pipeline);
}

}  // namespace

Recorder::Services Recorder::hostServices(Platform::AudioHost& host, const TolvaCore::Clock& continuousClock,
                                          const TolvaCore::WallClock& wallClock,
                                          std::function<bool()> requestPermission) {
  Services services;
  services.makeCapture = [&host, &continuousClock]() -> std::unique_ptr<CaptureSource> {
    return std::make_unique<InputCapture>(host, continuousClock, std::nullopt);
  };
  services.requestPermission = std::move(requestPermission);
  services.continuousClock = &continuousClock;
  services.wallClock = &wallClock;
  return services;
}

Recorder::Recorder(RecorderConfiguration configuration, Services services)
    : configuration_(std::move(configuration)),
      services_(std::move(services)),
      events_(std::make_shared<TolvaCore::EventQueue<RecorderEvent>>(TolvaCore::BufferingPolicy::newest(1024))),
      lastActivity_(services_.continuousClock->now()) {}

Recorder::~Recorder() {
  Teardown teardown;
  try {
    teardown = run([this] { return detachInput(); });
  } catch (const TolvaCore::ExecutorShutDown&) {
    // Nothing can be running on an executor that is already shut down.
  }
  teardown.finish();
  events_->finish();
  executor_.shutdown();
}

double Recorder::seconds(TolvaCore::Clock::Instant instant) const {
  return std::chrono::duration<double>(instant.time_since_epoch()).count();
}

// ---- public operations

void Recorder::start() {
  run([this] {
    if (state_ != State::idle) throw RecorderError::invalidState();
    state_ = State::starting;
  });
  const bool granted = services_.requestPermission();
  auto detached = run([this, granted] {
    try {
      if (!granted) throw RecorderError::microphonePermissionDenied();
      try {
        pipeline_ = std::make_unique<RecordingPipeline>(configuration_, services_.wallClock->currentDate(),
                                                        std::nullopt, std::make_shared<SystemFileGate>(),
                                                        [events = events_](const RecorderEvent& event) {
                                                          events->yield(event);
                                                        });
      } catch (...) {
        throw pipelineError();
      }
      sink_ = std::make_shared<CaptureStream>();
      pump_ = std::thread([this, sink = sink_] {
        pumpInputs(executor_, *sink, [this](const CaptureInput& input) { handle(input); });
      });
      startCapture();
      state_ = State::recording;
      startWatchdog();
      return Teardown{};
    } catch (...) {
      auto failed = detachInput();
      failed.error = std::current_exception();
      pipeline_.reset();
      state_ = State::idle;
      return failed;
    }
  });
  detached.finish();
  if (detached.error) std::rethrow_exception(detached.error);
}

void Recorder::pause() {
  auto barrier = run([this] {
    std::optional<std::future<void>> wait;
    if (state_ == State::recording) endCaptureRun();
    if (state_ != State::recording && state_ != State::interrupted) return wait;
    state_ = State::paused;
    wait = queueBarrier();
    return wait;
  });
  if (barrier) barrier->wait();
}

void Recorder::resume() {
  run([this] {
    switch (state_) {
      case State::paused:
        startCapture();
        state_ = State::recording;
        return;
      case State::failed:
        if (pipeline_) pipeline_->clearFailure();
        [[fallthrough]];
      case State::interrupted:
        startCapture();
        state_ = State::recording;
        emit({RecorderEvent::Resumed{}});
        return;
      default:
        throw RecorderError::invalidState();
    }
  });
}

Marker Recorder::addMarker(Marker::Kind kind, std::optional<std::string> title) {
  return run([this, kind, title = std::move(title)] {
    Marker marker{TolvaCore::Uuid::random(), kind, pipeline_ ? pipeline_->ledger().position : 0, title};
    if (pipeline_) pipeline_->addMarker(marker);
    return marker;
  });
}

RecordingManifest Recorder::stop() {
  struct Begun {
    std::optional<RecordingManifest> kept;
    std::optional<std::future<void>> barrier;
  };
  auto begun = run([this] {
    Begun result;
    if (state_ == State::stopped) {
      if (!finishedManifest_) throw RecorderError::invalidState();
      result.kept = finishedManifest_;
      return result;
    }
    if (state_ == State::idle || state_ == State::starting || state_ == State::stopping)
      throw RecorderError::invalidState();
    if (state_ == State::recording) endCaptureRun();
    state_ = State::stopping;
    result.barrier = queueBarrier();
    return result;
  });
  if (begun.kept) return *begun.kept;
  begun.barrier->wait();
  auto detached = run([this] { return detachInput(); });
  detached.finish();
  return run([this] {
    state_ = State::stopped;
    events_->finish();
    if (!pipeline_) throw RecorderError::invalidState();
    std::exception_ptr closeFailure;
    try {
      pipeline_->finish();
    } catch (...) {
      closeFailure = std::current_exception();
    }
    const auto& sealed = pipeline_->sealedSegments();
    finishedManifest_ = RecordingManifest::singleTrack(TolvaCore::RecordingSource::recordedInApp, sealed, gaps(sealed),
                                                       pipeline_->markers(), std::nullopt, false,
                                                       pipeline_->startedAt());
    if (stopFailure_) throw *stopFailure_;
    if (closeFailure) throw RecorderError::converting(closeFailure, RecorderError::Origin::pipeline);
    return *finishedManifest_;
  });
}

void Recorder::drain() {
  auto barrier = run([this] { return queueBarrier(); });
  barrier.wait();
}

// ---- runs and input (on the executor)

void Recorder::startCapture() {
  if (!sink_) throw RecorderError::invalidState();
  runID_ += 1;
  std::unique_ptr<CaptureSource> capture;
  try {
    capture = services_.makeCapture();
    capture->start(runID_, sink_);
  } catch (...) {
    throw RecorderError::converting(std::current_exception(), RecorderError::Origin::startingCaptureSource);
  }
  capture_ = std::move(capture);
  lastActivity_ = services_.continuousClock->now();
}

void Recorder::endCaptureRun() {
  stopAndRelease(capture_);
  if (sink_) sink_->yield(EndRun{runID_});
}

std::future<void> Recorder::queueBarrier() {
  auto barrier = std::make_shared<std::promise<void>>();
  auto wait = barrier->get_future();
  if (!sink_ || sink_->yield(barrier) == TolvaCore::YieldResult::terminated) barrier->set_value();
  return wait;
}

Teardown Recorder::detachInput() {
  Teardown detached;
  detached.timer = std::move(watchdog_);
  stopAndRelease(capture_);
  if (sink_) {
    sink_->finish();
    sink_.reset();
  }
  if (pump_.joinable()) detached.pumps.push_back(std::move(pump_));
  return detached;
}

void Recorder::handle(const CaptureInput& input) {
  if (const auto* block = std::get_if<CapturedBlock>(&input)) {
    handleBlock(*block);
  } else if (const auto* end = std::get_if<EndRun>(&input)) {
    if (storedRun_ != end->runID || !pipeline_) return;
    try {
      pipeline_->closeOpenSegment();
    } catch (...) {
      fail(pipelineError());
    }
  } else if (const auto* signal = std::get_if<CaptureSignal>(&input)) {
    handleSignal(*signal);
  }
}

void Recorder::handleBlock(const CapturedBlock& block) {
  if (!pipeline_ || state_ == State::stopped || state_ == State::failed) return;
  if (storedRun_ && block.runID < *storedRun_) return;
  lastActivity_ = services_.continuousClock->now();
  try {
    if (!storedRun_ || *storedRun_ != block.runID) {
      pipeline_->closeOpenSegment();
      if (lastAudioEnd_) {
        // A rate that places the block nowhere records no gap.
        const auto gap = BlockTiming::gapBeforeBlock(seconds(*lastAudioEnd_), seconds(block.arrival),
                                                     std::int64_t(block.samples.size()), block.sampleRate);
        pipeline_->markGap(gap.value_or(0));
      }
      storedRun_ = block.runID;
      storedBlocksInRun_ = 0;
      resampler_.reset();
    }
    pipeline_->append(atRecordingRate(resampler_, block.samples, block.sampleRate));
  } catch (...) {
    fail(pipelineError());
    return;
  }
  storedBlocksInRun_ += 1;
  lastAudioEnd_ = block.arrival;
}

void Recorder::fail(const RecorderError& error) {
  // Sealing the last segment happens while stopping: its failure is the
  // stop's to report, not to drop.
  if (state_ == State::stopping && !stopFailure_) stopFailure_ = error;
  if (state_ == State::stopping || state_ == State::stopped || state_ == State::failed) return;
  stopAndRelease(capture_);
  state_ = State::failed;
  emit({RecorderEvent::Failed{error}});
}

void Recorder::handleSignal(const CaptureSignal& signal) {
  using Kind = CaptureSignal::Kind;
  const auto interrupt = [this] {
    endCaptureRun();
    state_ = State::interrupted;
    emit({RecorderEvent::Interrupted{}});
  };
  switch (signal.kind) {
    case Kind::resumptionRecommended:
      if (state_ != State::interrupted) return;
      if (!signal.recommended) {
        emit({RecorderEvent::WaitingForUser{}});
        return;
      }
      restartAfterInterruption();
      return;
    case Kind::configurationChanged:
      if (state_ != State::recording || signal.runID != runID_) return;
      interrupt();
      restartAfterInterruption();
      return;
    case Kind::interruptedBySystem:
      if (state_ == State::recording) interrupt();
      return;
    case Kind::mediaServicesReset:
      if (state_ == State::recording) interrupt();
      if (state_ == State::interrupted) emit({RecorderEvent::WaitingForUser{}});
      return;
  }
}

void Recorder::restartAfterInterruption() {
  if (state_ != State::interrupted) return;
  try {
    startCapture();
    state_ = State::recording;
    emit({RecorderEvent::Resumed{}});
  } catch (const RecorderError& error) {
    emit({RecorderEvent::WaitingForUser{error.caseNumber()}});
  }
}

void Recorder::startWatchdog() {
  if (!(configuration_.stallTimeoutSeconds > 0)) return;
  const auto& clock = *services_.continuousClock;
  watchdog_ = std::jthread([this, &clock, deadline = clock.now()](std::stop_token stop) mutable {
    try {
      for (;;) {
        deadline += std::chrono::seconds(1);
        clock.sleepUntil(deadline, stop);
        run([this] { checkForStall(); });
      }
    } catch (const TolvaCore::CancellationError&) {
      // stopped by the recorder
    } catch (const TolvaCore::ExecutorShutDown&) {
      // the recorder is going away
    }
  });
}

void Recorder::checkForStall() {
  if (state_ != State::recording) return;
  const double silent = seconds(services_.continuousClock->now()) - seconds(lastActivity_);
  if (!(silent > configuration_.stallTimeoutSeconds)) return;
  const bool delivered = storedRun_ == runID_ && storedBlocksInRun_ > 0;
  endCaptureRun();
  state_ = State::interrupted;
  emit({RecorderEvent::Interrupted{}});
  if (delivered)
    restartAfterInterruption();
  else
    emit({RecorderEvent::Failed{RecorderError::stalled()}});
}

}  // namespace tolva::Capture
