#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "AppServices/DiagnosticEvent.hpp"
#include "Capture/RecorderError.hpp"
#include "Capture/RecorderEvent.hpp"
#include "DeviceCapacity/RecordingSpace.hpp"
#include "Platform/SleepInhibitor/SleepInhibitor.hpp"
#include "RecordingControl/FlowValues.hpp"
#include "RecordingControl/RecorderDriving.hpp"
#include "RecordingControl/RecordingHold.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "ScreenRuntime/ScreenClock.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaCore/WallClock.hpp"
#endif

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace tolva::RecordingControl {

// Runs one single-track recording for the recording screens: publishes the
// recorder's events as state (phase, elapsed time, level, hold, pauses,
// markers, free-space condition), carries the user's commands to the
// recorder off the main thread, watches the free space while the recording
// runs, keeps the machine awake from start to finish, and writes one
// diagnostics event for each step of the recording's life.
//
// Lives on the main thread and is used there only. Never throws to its
// callers: failures show as `phase` failed, a stopped or waiting hold, and
// diagnostics. Each property's signal fires only when its value changes.
class RecorderController : public QObject {
  Q_OBJECT

 public:
  using Space = DeviceCapacity::RecordingSpace::Condition;
  using FreeSpace = std::function<std::optional<std::int64_t>()>;
  using Diagnostics = std::function<void(const AppServices::DiagnosticEvent&)>;

  struct Phase {
    enum class Case { idle, starting, recording, finished, failed };
    Case value = Case::idle;
    std::optional<Capture::RecorderError> error;  // set for failed only

    static Phase plain(Case value) { return {value, std::nullopt}; }
    static Phase failed(Capture::RecorderError error) { return {Case::failed, error}; }
    bool operator==(const Phase&) const = default;
  };

  // What the controller runs on; each must outlive it.
  struct Services {
    ScreenRuntime::EngineCalls* calls = nullptr;    // blocking recorder calls and the free-space query
    ScreenRuntime::ScreenClock* clock = nullptr;    // paces the free-space checks
    const TolvaCore::WallClock* wallClock = nullptr;  // when holds begin and end
    Platform::SleepInhibitor* keepAwake = nullptr;  // none: the machine may sleep
    Diagnostics diagnostics;                        // none: nothing is written
  };

  // `freeSpace` none: no free-space watch. It runs off the main thread.
  RecorderController(std::shared_ptr<RecorderDriving> recorder, FreeSpace freeSpace,
                     ScreenRuntime::ScreenClock::Duration spaceCheckInterval, std::function<bool()> isCallInProgress,
                     Services services, QObject* parent = nullptr);
  // Stops the event pump and the free-space watch; work still running for
  // the recorder delivers nothing.
  ~RecorderController() override;

  const Phase& phase() const { return phase_; }
  double elapsedSeconds() const { return elapsedSeconds_; }
  float levelDB() const { return levelDB_; }
  RecordingLevelState levelState() const { return levelState_; }
  const RecordingHold& hold() const { return hold_; }
  std::optional<TolvaCore::Date> heldSince() const { return heldSince_; }
  const std::vector<RecordingPause>& pauses() const { return pauses_; }
  const std::vector<TolvaCore::Marker>& markers() const { return markers_; }
  // The finished recording, from finish(); none when the recorder gave none
  // or its first track has no segments.
  const std::optional<TolvaCore::RecordingManifest>& manifest() const { return manifest_; }
  const Space& space() const { return space_; }
  std::int64_t outsideRevision() const { return outsideRevision_; }

  bool isInterrupted() const { return std::holds_alternative<RecordingHold::Interrupted>(hold_.value); }
  bool stoppedForLackOfSpace() const { return std::holds_alternative<Space::Full>(space_.value); }
  bool hasAudio() const { return elapsedSeconds_ > 0; }
  TolvaCore::Date clockStart() const;
  // Whether the free-space watch is still running.
  bool isWatchingSpace() const { return spaceWatch_.has_value(); }

  // Called on every raise of `outsideRevision`; may be set at any time.
  void setOnOutsideChange(std::function<void()> hook) { onOutsideChange_ = std::move(hook); }

  // Starts the event pump and the recorder; once idle only. Completes later
  // on the main thread: `recording`, or `failed` with the start's error.
  void start();
  // Asks the recorder for a marker of `kind`; it joins `markers` when the
  // recorder answers, also while held.
  void addMarker(TolvaCore::Marker::Kind kind);
  // A user pause, while recording and not held.
  void pause();
  // Asks the recorder to carry on, while held and not finished.
  void resume();
  // Stops the recorder (a second attempt if the first fails) and calls
  // `done` on the main thread once the recording has ended, also when
  // another finish is already stopping it. Nothing happens while idle or
  // finished (`done` is called at once).
  void finish(std::function<void()> done = {});

  // The condition of a free-space answer.
  static Space condition(std::optional<std::int64_t> freeBytes);
  // The stop reason and diagnostics state of a recorder failure.
  static RecordingStopReason stopReason(const Capture::RecorderError& error);
  static std::int64_t diagnosticsState(const Capture::RecorderError& error);
  static RecordingLevelState levelState(Capture::LevelState state);

 signals:
  void phaseChanged();
  void elapsedSecondsChanged();
  void levelDBChanged();
  void levelStateChanged();
  void holdChanged();
  void heldSinceChanged();
  void pausesChanged();
  void markersChanged();
  void manifestChanged();
  void spaceChanged();
  void outsideRevisionChanged();

 private:
  struct Pump;
  using Kind = AppServices::DiagnosticEvent::Kind;

  void apply(const Capture::RecorderEvent& event);
  void applyFailure(const Capture::RecorderError& error);
  void applySpace(const Space& condition);
  void enterHold(RecordingHold hold, bool isCall);
  void endHold();
  void raiseRevision();
  void startPump();
  void stopPump();
  void startSpaceWatch();
  void checkSpace();
  void stopSpaceWatch();
  void record(Kind kind, std::optional<double> seconds = {}, std::optional<std::int64_t> count = {},
              std::optional<AppServices::DiagnosticEvent::ErrorDetails> error = {},
              std::optional<std::int64_t> state = {});
  static AppServices::DiagnosticEvent::ErrorDetails details(const Capture::RecorderError& error);
  static AppServices::DiagnosticEvent::ErrorDetails details(const std::exception_ptr& error);

  template <class Value>
  void assign(Value& field, Value value, void (RecorderController::*changed)()) {
    if (field == value) return;
    field = std::move(value);
    emit(this->*changed)();
  }

  Phase phase_;
  double elapsedSeconds_ = 0;
  float levelDB_ = -60;
  RecordingLevelState levelState_ = RecordingLevelState::fine;
  RecordingHold hold_ = RecordingHold::none();
  std::optional<TolvaCore::Date> heldSince_;
  std::vector<RecordingPause> pauses_;
  std::vector<TolvaCore::Marker> markers_;
  std::optional<TolvaCore::RecordingManifest> manifest_;
  Space space_{Space::Fine{}};
  std::int64_t outsideRevision_ = 0;
  std::function<void()> onOutsideChange_;

  const std::shared_ptr<RecorderDriving> recorder_;
  const FreeSpace freeSpace_;
  const ScreenRuntime::ScreenClock::Duration spaceCheckInterval_;
  const std::function<bool()> isCallInProgress_;
  const Services services_;
  std::unique_ptr<Pump> pump_;
  // The running watch: its next check's timer and the query under way.
  struct SpaceWatch {
    ScreenRuntime::ScreenTimer next;
    TolvaCore::StopSource query;
  };
  std::optional<SpaceWatch> spaceWatch_;
  double heldAtSeconds_ = 0;
  bool holdIsCall_ = false;
  bool finishing_ = false;
  std::vector<std::function<void()>> finishWaiters_;
  Platform::SleepHold awake_;
};

}  // namespace tolva::RecordingControl
