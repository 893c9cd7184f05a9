#pragma once
#include "Capture/CaptureSource.hpp"
#include "Capture/RecordingPipeline.hpp"
#include "Capture/StreamResampler.hpp"
#include "Capture/Teardown.hpp"
#include "Capture/TrackAlignment.hpp"
#include "Capture/TrackRecorderConfiguration.hpp"
#include "Capture/TrackRecorderEvent.hpp"
#include "Platform/AudioHost/AudioHost.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/WallClock.hpp"

#include <map>
#include <thread>

namespace tolva::Capture {

// Records one desktop recording: the microphone, the sound of other
// applications, or both, each as its own track with its own pipeline, on one
// tick timeline that begins at the start (host time). A track is rebuilt or
// failed while the others go on; the system track is judged by the tap
// watchdog on every health tick. An actor: every operation and every input
// runs one at a time on its own executor. The public operations block the
// caller until done and may be called from any thread except the
// recorder's own handlers.
class TrackRecorder {
 public:
  using Role = TolvaCore::RecordingTrackRole;

  // What the recorder is built on; tests pass their own.
  struct Services {
    std::function<std::unique_ptr<CaptureSource>(Role)> makeCapture;
    std::function<bool()> requestPermission;  // may the microphone be recorded
    std::function<bool()> othersPlaying;      // is what the tap should hear playing
    std::function<double()> now;              // host seconds
    const TolvaCore::Clock* continuousClock = nullptr;  // paces the health tick
    const TolvaCore::WallClock* wallClock = nullptr;     // the recording's start date
  };

  // The real sources on `host`: the chosen microphone (the default input
  // when none is chosen or it is gone) and a system sound tap of the target.
  static Services hostServices(Platform::AudioHost& host, const TrackRecorderConfiguration& configuration,
                               const TolvaCore::Clock& continuousClock, const TolvaCore::WallClock& wallClock,
                               std::function<bool()> requestPermission);

  TrackRecorder(TrackRecorderConfiguration configuration, Services services);
  // Stops the health tick and every source, ends the input streams and the
  // event stream.
  ~TrackRecorder();
  TrackRecorder(const TrackRecorder&) = delete;
  TrackRecorder& operator=(const TrackRecorder&) = delete;

  // The newest 1,024 unread events; readable from any thread. Ends after stop.
  TolvaCore::EventQueue<TrackRecorderEvent>& events() { return *events_; }

  // Opens every track and starts its capture. Throws RecorderError:
  // invalidState outside idle, microphonePermissionDenied, fileFailed when a
  // pipeline cannot be made, engineFailed (or the source's RecorderError)
  // when a capture cannot start; the recorder is then idle again and the
  // journals already begun stay in the folder.
  void start();
  // Ends every running track's run and returns once their open segments are
  // closed. Does nothing outside recording.
  void pause();
  // Starts every track that is not running (after a pause, or a track that
  // failed). The recorder records afterwards even when it throws the first
  // start failure (RecorderError); invalidState outside recording and paused.
  void resume();
  // A marker at the clock's current tick (never before 0), kept for the
  // manifest and journaled on the first track. Allowed in any state; before
  // a start it lies at tick 0 and is kept nowhere.
  TolvaCore::Marker addMarker(TolvaCore::Marker::Kind kind, std::optional<std::string> title);
  // Ends the recording and returns its manifest: one track per role with
  // what was sealed and the marked gaps. If sealing a last segment fails,
  // the manifest is still made and kept and the failure is thrown
  // (RecorderError); a later stop returns the kept manifest, which holds
  // every segment sealed before the failure. invalidState in idle, starting
  // or stopping.
  TolvaCore::RecordingManifest stop();
  // Returns once every input queued so far on every track has been handled.
  void drain();

 private:
  enum class State { idle, starting, recording, paused, stopping, stopped, failed };
  enum class TrackState { running, paused, failed };

  struct Track {
    Role role = Role::microphone;
    std::unique_ptr<RecordingPipeline> pipeline;
    std::shared_ptr<CaptureStream> sink;
    std::thread pump;
    TrackState state = TrackState::paused;
    std::unique_ptr<CaptureSource> capture;
    std::int64_t runID = 0;
    std::optional<std::int64_t> storedRun;
    std::int64_t blocksInRun = 0;
    double lastActivity = 0;
    std::optional<StreamResampler> resampler;
    std::int64_t framesSinceCheck = 0;
    bool heardSinceCheck = false;
  };

  template <class Operation>
  auto run(Operation operation) {
    return executor_.submit(std::move(operation)).get();
  }

  void openTrack(Role role);
  void startCapture(Role role);
  void stopCapture(Role role);
  void restartTrack(Role role);
  std::vector<std::future<void>> queueBarriers();
  Teardown detachTracks();
  void handle(Role role, CaptureInput& input);
  void handleBlock(Role role, CapturedBlock& block);
  void closeRun(Role role);
  void fail(const RecorderError& error);
  void startTimer();
  void tick();
  void checkMicrophoneStall();
  void checkSystemTap();
  void emit(TrackRecorderEvent event) { events_->yield(std::move(event)); }

  const TrackRecorderConfiguration configuration_;
  const Services services_;
  const std::vector<Role> roles_;
  std::shared_ptr<TolvaCore::EventQueue<TrackRecorderEvent>> events_;
  State state_ = State::idle;
  std::map<Role, Track> tracks_;
  std::vector<std::shared_ptr<CaptureStream>> sinks_;
  TrackAlignment alignment_;
  TolvaCore::Date startedAt_;
  std::vector<TolvaCore::Marker> markers_;
  std::optional<SystemAudio::TapWatchdog> watchdog_;
  SystemAudio::TapWatchdog::Hearing hearing_ = SystemAudio::TapWatchdog::Hearing::waiting;
  std::jthread timer_;
  std::optional<TolvaCore::RecordingManifest> finishedManifest_;
  // A failure of the pipeline while stopping, which the stop reports.
  std::optional<RecorderError> stopFailure_;
  TolvaCore::SerialExecutor executor_;
};

}  // namespace tolva::Capture
