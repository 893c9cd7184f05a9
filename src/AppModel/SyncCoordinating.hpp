#pragma once
#include "AppModel/TranscriptStanding.hpp"
#include "DeviceCapacity/DeviceKind.hpp"
#include "SettingsUI/ServiceValues.hpp"
#include "SyncUI/SyncStatus.hpp"
#include "TolvaSync/TranscriptionGate.hpp"

#include "TolvaCore/Uuid.hpp"

#include <functional>
#include <memory>

class QObject;

namespace tolva::AppModel {

struct AppEnvironment;

// How a flow of turning sync on ended.
enum class SyncTurnOnOutcome { startedLibrary, joinedLibrary, notNow, withoutSync };

// What the application model asks of sync. Main thread; nothing fails to
// the caller, and a `done` given is called on the main thread once the step
// is over. Sync is not available in this build, so the standing coordinator
// is `NoSync`, which answers at once and does nothing visible.
class SyncCoordinating {
 public:
  virtual ~SyncCoordinating() = default;

  // What sync tells the application model; an empty one is dropped.
  struct Events {
    std::function<void()> libraryChanged;  // records arrived
    std::function<void()> jobsWaiting;     // sessions with unfinished jobs appeared
    std::function<void(const TolvaCore::Uuid& recording)> openRecording;  // an action leads to it
    std::function<void()> statusChanged;  // the status, and with it whether the library key is missing
    std::function<void()> marksChanged;   // some recording's `mark`
  };
  // Replaces the events; none arrives after they were replaced.
  virtual void setEvents(Events) {}
  // What the job center asks before transcribing; none without sync.
  virtual std::shared_ptr<TolvaSync::TranscriptionGate> transcriptionGate() const { return nullptr; }

  virtual void open(const AppEnvironment& environment, SettingsUI::BiometryKind biometry, std::function<void()> done) = 0;
  virtual void libraryUnlocked(std::function<void()> done) = 0;
  // The library was locked: stop working with it and cancel any pairing.
  virtual void libraryLocked() = 0;
  virtual void scheduleSync() = 0;
  virtual void syncNow() = 0;
  // Answers whether the recording's sound is on this device, fetching it
  // when it can.
  virtual void prepareSound(const TolvaCore::Uuid& recording, std::function<void(bool ready)> answer) = 0;
  // Marks the recording to be transcribed on this device and fetches its sound.
  virtual void transcribeHere(const TolvaCore::Uuid& recording, std::function<void()> done) = 0;
  virtual void setMentionsPatientFiles(bool mentions) = 0;
  virtual bool isAvailable() const = 0;
  virtual bool offersTurnOn() const = 0;
  // What sync says now; `SyncStatus::off()` while there is no sync.
  virtual SyncUI::SyncStatus status() const { return SyncUI::SyncStatus::off(); }
  // Sync is on and this device lacks the library key.
  virtual bool needsLibraryKey() const { return false; }
  // The recording's sync mark, read without waiting; none while there is
  // no sync or nothing to show for it.
  virtual std::optional<SyncUI::SyncRecordingMark> mark(const TolvaCore::Uuid&) const { return std::nullopt; }
  // The kind of device the marks and screens of sync are worded for.
  virtual DeviceCapacity::DeviceKind deviceKind() const { return DeviceCapacity::DeviceKind::mac; }
  // Whether another device is expected to transcribe the recording; none
  // when nothing is awaited.
  virtual void transcriptWait(const TolvaCore::Uuid&, std::function<void(std::optional<TranscriptWaiting>)> answer) {
    answer(std::nullopt);
  }
  // Takes sync down; nothing in the cloud changes.
  virtual void close(std::function<void()> done) { done(); }
  // A new flow of the sync screens for turning sync on, owned by `parent`;
  // none while sync is not built.
  virtual QObject* makeTurnOnModel(QObject* /*parent*/) { return nullptr; }
  // A new status model of the sync screens, owned by `parent`; none until
  // sync has been opened.
  virtual QObject* makeSyncModel(QObject* /*parent*/) { return nullptr; }
  // Whether this device transcribes recordings arriving from the others.
  virtual bool transcribesArrivals() const { return false; }
  virtual void setTranscribesArrivals(bool /*on*/) {}
  // Hands over how a flow ended (none: closed before its end): started or
  // joined runs sync once; otherwise a library begun and not committed is
  // forgotten, and without sync a running sync is turned off.
  virtual void finishTurnOn(std::optional<SyncTurnOnOutcome>, std::function<void()> done) { done(); }
};

class NoSync final : public SyncCoordinating {
 public:
  void open(const AppEnvironment&, SettingsUI::BiometryKind, std::function<void()> done) override { done(); }
  void libraryUnlocked(std::function<void()> done) override { done(); }
  void libraryLocked() override {}
  void scheduleSync() override {}
  void syncNow() override {}
  // Every recording of a library without sync is on this device.
  void prepareSound(const TolvaCore::Uuid&, std::function<void(bool)> answer) override { answer(true); }
  void transcribeHere(const TolvaCore::Uuid&, std::function<void()> done) override { done(); }
  void setMentionsPatientFiles(bool mentions) override { mentionsPatientFiles = mentions; }
  bool isAvailable() const override { return false; }
  bool offersTurnOn() const override { return false; }

  bool mentionsPatientFiles = false;
};

}  // namespace tolva::AppModel
