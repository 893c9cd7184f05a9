#include "Capture/TrackRecorder.hpp"

#include "Capture/InputCapture.hpp"
#include "Capture/InputPump.hpp"
#include "Capture/SystemSoundCapture.hpp"
#include "SystemAudio/AudioApp.hpp"
#include "SystemAudio/AudioDevices.hpp"
#include "SystemAudio/SystemAudioError.hpp"
#include "TolvaCore/Uuid.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::Capture {

using TolvaCore::Marker;
using TolvaCore::RecordingManifest;
using TolvaCore::RecordingTrack;

namespace {

RecorderError pipelineError() {
  return RecorderError::converting(std::current_exception(), RecorderError::Origin::pipeline);
}

}  // namespace

TrackRecorder::Services TrackRecorder::hostServices(Platform::AudioHost& host,
                                                    const TrackRecorderConfiguration& configuration,
                                                    const TolvaCore::Clock& continuousClock,
                                                    const TolvaCore::WallClock& wallClock,
                                                    std::function<bool()> requestPermission) {
  Services services;
  services.makeCapture = [&host, &continuousClock, configuration](Role role) -> std::unique_ptr<CaptureSource> {
    if (role == Role::system)
      return std::make_unique<SystemSoundCapture>(SystemAudio::SystemAudioTap::make(host, configuration.tapTarget),
                                                  host, continuousClock);
    std::optional<Platform::AudioObjectID> device;
    if (configuration.microphoneUID)
      if (const auto microphone = SystemAudio::AudioDevices::microphone(host, *configuration.microphoneUID))
        device = microphone->id;
    return std::make_unique<InputCapture>(host, continuousClock, device);
  };
  services.requestPermission = std::move(requestPermission);
  services.othersPlaying = [&host, target = configuration.tapTarget] {
    if (!target.appID) return SystemAudio::AudioApp::othersArePlaying(host);
    try {
      for (const auto& app : SystemAudio::AudioApp::all(host))
        if (app.id == *target.appID) return app.isPlayingSound();
    } catch (const SystemAudio::SystemAudioError&) {
      // An unreadable list: the application is not known to play.
    }
    return false;
  };
  services.now = [&host] { return host.hostSeconds(); };
  services.continuousClock = &continuousClock;
  services.wallClock = &wallClock;
  return services;
}

TrackRecorder::TrackRecorder(TrackRecorderConfiguration configuration, Services services)
    : configuration_(std::move(configuration)),
      services_(std::move(services)),
      roles_(trackRoles(configuration_.source)),
      events_(std::make_shared<TolvaCore::EventQueue<TrackRecorderEvent>>(TolvaCore::BufferingPolicy::newest(1024))),
      startedAt_(services_.wallClock->currentDate()) {}

TrackRecorder::~TrackRecorder() {
  Teardown teardown;
  try {
    teardown = run([this] { return detachTracks(); });
  } catch (const TolvaCore::ExecutorShutDown&) {
    // Nothing can be running on an executor that is already shut down.
  }
  teardown.finish();
  for (const auto& sink : sinks_) sink->finish();
  events_->finish();
  executor_.shutdown();
}

// ---- public operations

void TrackRecorder::start() {
  run([this] {
    if (state_ != State::idle) throw RecorderError::invalidState();
    state_ = State::starting;
  });
  const bool needsMicrophone = std::count(roles_.begin(), roles_.end(), Role::microphone) > 0;
  const bool granted = !needsMicrophone || services_.requestPermission();
  auto teardown = run([this, granted] {
    try {
      if (!granted) throw RecorderError::microphonePermissionDenied();
      startedAt_ = services_.wallClock->currentDate();
      alignment_ = TrackAlignment(services_.now());
      for (const auto role : roles_) openTrack(role);
      if (tracks_.count(Role::system))
        watchdog_.emplace(configuration_.watchdog, 0.0, services_.now());
      for (const auto role : roles_) startCapture(role);
      state_ = State::recording;
      startTimer();
      return Teardown{};
    } catch (...) {
      auto failed = detachTracks();
      failed.error = std::current_exception();
      tracks_.clear();
      watchdog_.reset();
      state_ = State::idle;
      return failed;
    }
  });
  teardown.finish();
  if (teardown.error) std::rethrow_exception(teardown.error);
}

void TrackRecorder::pause() {
  auto barriers = run([this] {
    std::vector<std::future<void>> none;
    if (state_ != State::recording) return none;
    for (auto& [role, track] : tracks_) {
      if (track.state != TrackState::running) continue;
      stopCapture(role);
      track.state = TrackState::paused;
    }
    state_ = State::paused;
    return queueBarriers();
  });
  for (auto& barrier : barriers) barrier.wait();
}

void TrackRecorder::resume() {
  run([this] {
    if (state_ != State::recording && state_ != State::paused) throw RecorderError::invalidState();
    const bool wasRecording = state_ == State::recording;
    std::optional<RecorderError> firstError;
    for (const auto role : roles_) {
      const auto found = tracks_.find(role);
      if (found != tracks_.end() && found->second.state == TrackState::running) continue;
      try {
        startCapture(role);
        if (wasRecording) emit({TrackRecorderEvent::TrackResumed{role}});
      } catch (const RecorderError& error) {
        if (!firstError) firstError = error;
      }
    }
    state_ = State::recording;
    if (firstError) throw *firstError;
  });
}

Marker TrackRecorder::addMarker(Marker::Kind kind, std::optional<std::string> title) {
  return run([this, kind, title = std::move(title)] {
    // Before the first start there is no timeline: the marker lies at tick 0
    // and is kept nowhere, rather than at the host clock's age.
    if (state_ == State::idle || state_ == State::starting) return Marker{TolvaCore::Uuid::random(), kind, 0, title};
    Marker marker{TolvaCore::Uuid::random(), kind, alignment_.clampedTick(services_.now()), title};
    markers_.push_back(marker);
    if (const auto found = tracks_.find(roles_.front()); found != tracks_.end())
      found->second.pipeline->addMarker(marker);
    return marker;
  });
}

TolvaCore::RecordingManifest TrackRecorder::stop() {
  struct Begun {
    std::optional<RecordingManifest> kept;
    std::vector<std::future<void>> barriers;
  };
  auto begun = run([this] {
    Begun result;
    if (state_ == State::stopped) {
      if (!finishedManifest_) throw RecorderError::invalidState();
      result.kept = finishedManifest_;
      return result;
    }
    if (state_ != State::recording && state_ != State::paused && state_ != State::failed)
      throw RecorderError::invalidState();
    for (auto& [role, track] : tracks_)
      if (track.state == TrackState::running) stopCapture(role);
    state_ = State::stopping;
    result.barriers = queueBarriers();
    return result;
  });
  if (begun.kept) return *begun.kept;
  for (auto& barrier : begun.barriers) barrier.wait();
  auto teardown = run([this] { return detachTracks(); });
  teardown.finish();
  return run([this] {
    std::exception_ptr firstFailure;
    std::vector<RecordingTrack> tracks;
    for (const auto role : roles_) {
      const auto found = tracks_.find(role);
      if (found == tracks_.end()) continue;
      auto& pipeline = *found->second.pipeline;
      try {
        pipeline.finish();
      } catch (...) {
        if (!firstFailure) firstFailure = std::current_exception();
      }
      tracks.push_back(RecordingTrack{pipeline.role().value_or(Role::microphone), pipeline.sealedSegments(),
                                      pipeline.ledger().gaps});
    }
    finishedManifest_ = RecordingManifest(TolvaCore::RecordingSource::recordedInApp, std::move(tracks), markers_,
                                          std::nullopt, false, startedAt_);
    state_ = State::stopped;
    events_->finish();
    if (stopFailure_) throw *stopFailure_;
    if (firstFailure) throw RecorderError::converting(firstFailure, RecorderError::Origin::pipeline);
    return *finishedManifest_;
  });
}

void TrackRecorder::drain() {
  auto barriers = run([this] { return queueBarriers(); });
  for (auto& barrier : barriers) barrier.wait();
}

// ---- tracks and runs (on the executor)

void TrackRecorder::openTrack(Role role) {
  std::unique_ptr<RecordingPipeline> pipeline;
  try {
    pipeline = std::make_unique<RecordingPipeline>(
        configuration_.recording, startedAt_, role, std::make_shared<SystemFileGate>(),
        [events = events_, role](const RecorderEvent& event) {
          if (const auto* level = std::get_if<RecorderEvent::Level>(&event.value))
            events->yield({TrackRecorderEvent::Level{role, level->db, level->peakDB, level->state}});
          else if (const auto* closed = std::get_if<RecorderEvent::SegmentClosed>(&event.value))
            events->yield({TrackRecorderEvent::SegmentClosed{role, closed->segment}});
        });
  } catch (...) {
    throw pipelineError();
  }
  auto sink = std::make_shared<CaptureStream>();
  Track track;
  track.role = role;
  track.pipeline = std::move(pipeline);
  track.sink = sink;
  track.pump = std::thread([this, role, sink] {
    pumpInputs(executor_, *sink, [this, role](CaptureInput& input) { handle(role, input); });
  });
  sinks_.push_back(sink);
  tracks_.insert_or_assign(role, std::move(track));
}

void TrackRecorder::startCapture(Role role) {
  const auto found = tracks_.find(role);
  if (found == tracks_.end()) throw RecorderError::invalidState();
  auto& track = found->second;
  const auto next = track.runID + 1;
  std::unique_ptr<CaptureSource> capture;
  try {
    capture = services_.makeCapture(role);
    capture->start(next, track.sink);
  } catch (...) {
    track.runID = next;
    throw RecorderError::converting(std::current_exception(), RecorderError::Origin::startingCaptureSource);
  }
  const double now = services_.now();
  track.capture = std::move(capture);
  track.runID = next;
  track.state = TrackState::running;
  track.blocksInRun = 0;
  track.lastActivity = now;
  track.framesSinceCheck = 0;
  track.heardSinceCheck = false;
  if (role == Role::system && watchdog_) watchdog_->restart(0, now);
}

void TrackRecorder::stopCapture(Role role) {
  const auto found = tracks_.find(role);
  if (found == tracks_.end()) return;
  auto& track = found->second;
  stopAndRelease(track.capture);
  track.sink->yield(EndRun{track.runID});
}

void TrackRecorder::restartTrack(Role role) {
  const auto found = tracks_.find(role);
  if (state_ != State::recording || found == tracks_.end() || found->second.state != TrackState::running) return;
  stopCapture(role);
  found->second.state = TrackState::paused;
  emit({TrackRecorderEvent::TrackInterrupted{role}});
  try {
    startCapture(role);
    emit({TrackRecorderEvent::TrackResumed{role}});
  } catch (const RecorderError& error) {
    found->second.state = TrackState::failed;
    emit({TrackRecorderEvent::TrackFailed{role, error}});
  }
}

std::vector<std::future<void>> TrackRecorder::queueBarriers() {
  std::vector<std::future<void>> waits;
  for (auto& [role, track] : tracks_) {
    auto barrier = std::make_shared<std::promise<void>>();
    waits.push_back(barrier->get_future());
    if (track.sink->yield(barrier) == TolvaCore::YieldResult::terminated) barrier->set_value();
  }
  return waits;
}

Teardown TrackRecorder::detachTracks() {
  Teardown teardown;
  teardown.timer = std::move(timer_);
  for (auto& [role, track] : tracks_) stopAndRelease(track.capture);
  for (auto& [role, track] : tracks_) {
    track.sink->finish();
    if (track.pump.joinable()) teardown.pumps.push_back(std::move(track.pump));
  }
  return teardown;
}

// ---- inputs (the pump hands each to the executor in stream order)

void TrackRecorder::handle(Role role, CaptureInput& input) {
  const auto found = tracks_.find(role);
  if (auto* block = std::get_if<CapturedBlock>(&input)) {
    handleBlock(role, *block);
  } else if (const auto* end = std::get_if<EndRun>(&input)) {
    if (found != tracks_.end() && found->second.storedRun == end->runID) closeRun(role);
  } else if (const auto* signal = std::get_if<CaptureSignal>(&input)) {
    if (signal->kind == CaptureSignal::Kind::configurationChanged && found != tracks_.end() &&
        found->second.runID == signal->runID)
      restartTrack(role);
  }
}

void TrackRecorder::handleBlock(Role role, CapturedBlock& block) {
  if (state_ == State::stopped || state_ == State::failed) return;
  const auto found = tracks_.find(role);
  if (found == tracks_.end()) return;
  auto& track = found->second;
  if (track.storedRun && block.runID < *track.storedRun) return;
  bool opensRun = false;
  if (!track.storedRun || block.runID > *track.storedRun) {
    track.storedRun = block.runID;
    track.resampler.reset();
    track.blocksInRun = 0;
    opensRun = true;
  }
  const double now = services_.now();
  const double start =
      block.hostSeconds ? *block.hostSeconds : now - double(block.samples.size()) / block.sampleRate;
  const auto samples = atRecordingRate(track.resampler, block.samples, block.sampleRate);
  track.blocksInRun += 1;
  track.lastActivity = now;
  if (role == Role::system) {
    if (track.blocksInRun == 1 && watchdog_) watchdog_->restart(block.sampleRate, now);
    track.framesSinceCheck += std::int64_t(block.samples.size());
    track.heardSinceCheck = track.heardSinceCheck ||
                            std::any_of(block.samples.begin(), block.samples.end(), [](float s) { return s != 0; });
  }
  try {
    alignment_.place(*track.pipeline, start, samples, opensRun);
  } catch (...) {
    fail(pipelineError());
  }
}

void TrackRecorder::closeRun(Role role) {
  try {
    tracks_.at(role).pipeline->closeOpenSegment();
  } catch (...) {
    fail(pipelineError());
  }
}

void TrackRecorder::fail(const RecorderError& error) {
  // Sealing the last segments happens while stopping: a failure there is the
  // stop's to report, not to drop.
  if (state_ == State::stopping && !stopFailure_) stopFailure_ = error;
  if (state_ == State::stopping || state_ == State::stopped || state_ == State::failed) return;
  for (auto& [role, track] : tracks_) {
    stopAndRelease(track.capture);
    track.state = TrackState::failed;
  }
  state_ = State::failed;
  emit({TrackRecorderEvent::Failed{error}});
}

// ---- health checks

void TrackRecorder::startTimer() {
  const auto period = std::chrono::duration_cast<TolvaCore::Clock::Duration>(
      std::chrono::duration<double>(configuration_.watchdogIntervalSeconds));
  // Deadlines follow each other at whole periods from the start, so ticks do
  // not drift however late each one runs.
  const auto& clock = *services_.continuousClock;
  timer_ = std::jthread([this, period, &clock, deadline = clock.now() + period](std::stop_token stop) mutable {
    try {
      for (;; deadline += period) {
        clock.sleepUntil(deadline, stop);
        run([this] { tick(); });
      }
    } catch (const TolvaCore::CancellationError&) {
      // stopped by the recorder
    } catch (const TolvaCore::ExecutorShutDown&) {
      // the recorder is going away
    }
  });
}

void TrackRecorder::tick() {
  if (state_ != State::recording) return;
  emit({TrackRecorderEvent::Elapsed{alignment_.clampedTick(services_.now())}});
  if (const auto found = tracks_.find(Role::microphone);
      found != tracks_.end() && found->second.state == TrackState::running)
    checkMicrophoneStall();
  if (const auto found = tracks_.find(Role::system);
      found != tracks_.end() && found->second.state == TrackState::running)
    checkSystemTap();
}

void TrackRecorder::checkMicrophoneStall() {
  const double timeout = configuration_.recording.stallTimeoutSeconds;
  if (!(timeout > 0)) return;
  auto& track = tracks_.at(Role::microphone);
  if (!(services_.now() - track.lastActivity > timeout)) return;
  if (track.blocksInRun == 0) {
    stopCapture(Role::microphone);
    track.state = TrackState::failed;
    emit({TrackRecorderEvent::TrackFailed{Role::microphone, RecorderError::stalled()}});
  } else {
    restartTrack(Role::microphone);
  }
}

void TrackRecorder::checkSystemTap() {
  if (!watchdog_) return;
  auto& track = tracks_.at(Role::system);
  const auto decision = watchdog_->observe(
      {services_.now(), track.framesSinceCheck, track.heardSinceCheck, services_.othersPlaying()});
  track.framesSinceCheck = 0;
  track.heardSinceCheck = false;
  if (decision.hearing != hearing_) {
    hearing_ = decision.hearing;
    emit({TrackRecorderEvent::SystemHearing{hearing_}});
  }
  if (decision.rebuild) restartTrack(Role::system);
}

}  // namespace tolva::Capture
