#pragma once
// A recorder whose answers a test sets: its events are what the test sends,
// and each operation answers or throws as told. Operations run on the
// controller's workers, so everything here is guarded.
#include "RecordingControl/RecorderDriving.hpp"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>

namespace tolva::RecordingControl::Testing {

class ScriptedRecorder final : public RecorderDriving {
 public:
  TolvaCore::EventQueue<Capture::RecorderEvent> queue;
  std::atomic<int> starts = 0, pauses = 0, resumes = 0, stops = 0, markerRequests = 0;

  void failStart(std::exception_ptr error) { set(startFailure_, error); }
  void failResume(std::exception_ptr error) { set(resumeFailure_, error); }
  // The next `count` stops throw.
  void failStops(int count) { stopFailures_ = count; }
  void setManifest(TolvaCore::RecordingManifest manifest) {
    std::lock_guard lock(mutex_);
    manifest_.emplace(std::move(manifest));
  }
  void setMarkerTick(TolvaCore::Ticks tick) { markerTick_ = tick; }

  TolvaCore::EventQueue<Capture::RecorderEvent>& events() override { return queue; }
  void start() override {
    ++starts;
    rethrow(startFailure_);
  }
  void pause() override { ++pauses; }
  void resume() override {
    ++resumes;
    rethrow(resumeFailure_);
  }
  TolvaCore::Marker addMarker(TolvaCore::Marker::Kind kind, std::optional<std::string> title) override {
    ++markerRequests;
    return {TolvaCore::Uuid::random(), kind, markerTick_, std::move(title)};
  }
  TolvaCore::RecordingManifest stop() override {
    ++stops;
    if (stopFailures_-- > 0) throw Capture::RecorderError::invalidState();
    std::lock_guard lock(mutex_);
    if (!manifest_) throw Capture::RecorderError::invalidState();
    return *manifest_;
  }

 private:
  void set(std::exception_ptr& slot, std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    slot = error;
  }
  void rethrow(const std::exception_ptr& slot) {
    std::lock_guard lock(mutex_);
    if (slot) std::rethrow_exception(slot);
  }

  std::mutex mutex_;
  std::exception_ptr startFailure_, resumeFailure_;
  std::atomic<int> stopFailures_ = 0;
  std::atomic<TolvaCore::Ticks> markerTick_ = 0;
  std::optional<TolvaCore::RecordingManifest> manifest_;
};

}  // namespace tolva::RecordingControl::Testing
