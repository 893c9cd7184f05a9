#pragma once
#include "Capture/CaptureSource.hpp"
#include "Capture/RecordingPipeline.hpp"
#include "Capture/StreamResampler.hpp"
#include "Capture/Teardown.hpp"
#include "Platform/AudioHost/AudioHost.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/WallClock.hpp"

#include <thread>

namespace tolva::Capture {

// Records the microphone into one track ("segment-" files and
// "recording.journal") and hands back the manifest when it stops. A run that
// stops delivering is restarted by a once-a-second stall check; one that
// never delivered is reported stalled and waits for the user. Time spent
// paused, interrupted or restarting becomes a gap. An actor: operations and
// inputs run one at a time on its own executor; the public operations block
// the caller until done. Records once: after stop it cannot start again.
class Recorder {
 public:
  struct Services {
    std::function<std::unique_ptr<CaptureSource>()> makeCapture;  // one per run
    std::function<bool()> requestPermission;
    const TolvaCore::Clock* continuousClock = nullptr;  // arrivals, activity, the stall check
    const TolvaCore::WallClock* wallClock = nullptr;     // the recording's start date
  };

  // The default input of `host`.
  static Services hostServices(Platform::AudioHost& host, const TolvaCore::Clock& continuousClock,
                               const TolvaCore::WallClock& wallClock, std::function<bool()> requestPermission);

  Recorder(RecorderConfiguration configuration, Services services);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The newest 1,024 unread events; readable from any thread. Ends after stop.
  TolvaCore::EventQueue<RecorderEvent>& events() { return *events_; }

  // Asks permission, opens the pipeline and starts the first run. Throws
  // RecorderError: invalidState unless idle, microphonePermissionDenied,
  // fileFailed when the pipeline cannot be made, engineFailed (or the
  // source's own RecorderError) when capture cannot start. A failed start
  // leaves the recorder idle; what was written stays in the folder.
  void start();
  // Ends the run and returns once its sound is handled. From interrupted it
  // only waits. Nothing in other states.
  void pause();
  // Starts a new run from paused, interrupted (emits resumed) or failed
  // (clears the pipeline's failure, emits resumed). Throws invalidState in
  // other states, or the start's RecorderError with the state unchanged.
  void resume();
  // A marker at the pipeline's current tick; before a start, tick 0 and kept
  // nowhere. Allowed in any state.
  TolvaCore::Marker addMarker(TolvaCore::Marker::Kind kind, std::optional<std::string> title);
  // Ends the recording and returns its one-track manifest. If sealing the
  // open segment fails, the recorder still stops, keeps the manifest of what
  // was sealed and throws the failure (RecorderError); every later stop
  // returns the kept manifest. invalidState in idle, starting or stopping,
  // and when the recorder stopped without a pipeline.
  TolvaCore::RecordingManifest stop();
  // Returns once every input queued so far has been handled.
  void drain();

 private:
  enum class State { idle, starting, recording, paused, interrupted, stopping, stopped, failed };

  template <class Operation>
  auto run(Operation operation) {
    return executor_.submit(std::move(operation)).get();
  }
  std::future<void> queueBarrier();
  Teardown detachInput();
  void startCapture();
  void endCaptureRun();
  void handle(const CaptureInput& input);
  void handleBlock(const CapturedBlock& block);
  void fail(const RecorderError& error);
  void handleSignal(const CaptureSignal& signal);
  void restartAfterInterruption();
  void startWatchdog();
  void checkForStall();
  void emit(RecorderEvent event) { events_->yield(std::move(event)); }
  double seconds(TolvaCore::Clock::Instant instant) const;

  const RecorderConfiguration configuration_;
  const Services services_;
  std::shared_ptr<TolvaCore::EventQueue<RecorderEvent>> events_;
  State state_ = State::idle;
  std::unique_ptr<RecordingPipeline> pipeline_;
  std::unique_ptr<CaptureSource> capture_;
  std::shared_ptr<CaptureStream> sink_;
  std::thread pump_;
  std::jthread watchdog_;
  std::optional<TolvaCore::RecordingManifest> finishedManifest_;
  // A failure of the pipeline while stopping, which the stop reports.
  std::optional<RecorderError> stopFailure_;
  std::int64_t runID_ = 0;
  std::optional<std::int64_t> storedRun_;
  std::int64_t storedBlocksInRun_ = 0;
  std::optional<TolvaCore::Clock::Instant> lastAudioEnd_;
  TolvaCore::Clock::Instant lastActivity_;
  std::optional<StreamResampler> resampler_;
  TolvaCore::SerialExecutor executor_;
};

}  // namespace tolva::Capture
