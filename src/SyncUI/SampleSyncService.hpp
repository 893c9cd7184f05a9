#pragma once
// An in-memory sync service over sample values, for the gallery and tests:
// it keeps a status and publishes it to its streams, can be armed to fail
// once, and records what it was asked. It answers at once. Safe from any
// thread: one lock serialises its operations.
#include "SyncUI/SyncProviding.hpp"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace tolva::SyncUI {

class SampleSyncService : public SyncProviding {
 public:
  // 32 key symbols in 8 groups of 4.
  static constexpr const char* sampleRecoveryKey = "K7PQ-M2XD-9RTH-4WNB-C8FJ-V3LS-Y6GE-ZA5U";
  static constexpr const char* sampleRequestCode = "TOLVA-ASK1.c2FtcGxlLXJlcXVlc3Q";
  static constexpr const char* sampleAnswerCode = "TOLVA-KEY1.c2FtcGxlLWFuc3dlcg";

  SampleSyncService(SyncStatus status, SyncLibraryLookup lookup, SyncSizeEstimate estimate, bool keyArrives,
                    std::function<TolvaCore::Date()> now);
  // Finishes every open stream.
  ~SampleSyncService() override;

  // Arms (or with none, disarms) a failure for the next operation that can fail.
  void failNextCall(std::optional<SyncFailure> failure);
  // Stores the status and gives it to every open stream.
  void publish(const SyncStatus& status);

  // What it was asked, for tests.
  SyncStatus status() const;
  std::optional<SyncChoices> startedWith() const;
  std::optional<bool> recoveryKeySaved() const;
  bool joined() const;
  std::vector<SyncProblemAction> performed() const;
  std::optional<SyncDeletionScope> deleted() const;
  std::optional<bool> turnedOffRemovingCloudCopy() const;
  bool soundPaused() const;
  // Calls of the operations that can fail, counted whether or not they did.
  int callCount() const;

  SyncStatusStream statusUpdates() override;
  SyncLibraryLookup lookForLibrary() override;
  SyncSizeEstimate sizeEstimate() override;
  std::string turnOn(const SyncChoices& choices) override;
  void setRecoveryKeySaved(bool saved) override;
  void joinWithKeyOnDevice() override;
  void joinWithRecoveryKey(const std::string& key) override;
  bool joinIfKeyArrived() override;
  std::string makePairingRequest() override;
  void acceptPairingAnswer(const std::string& answer) override;
  PairingAnswer answerPairingRequest(const std::string& request) override;
  void setChoices(const SyncChoices& choices) override;
  void turnOff(bool removingCloudCopy) override;
  std::string recoveryKey() override;
  void pauseTransfer() override;
  void resumeTransfer() override;
  void perform(const SyncProblemAction& action) override;
  void deleteEverything(SyncDeletionScope scope) override;

 private:
  // Counts the call; throws the armed failure once.
  void throwIfArmed();
  void publishLocked(const SyncStatus& status);
  void joinLocked();

  mutable std::mutex mutex_;
  SyncStatus status_;
  SyncLibraryLookup lookup_;
  SyncSizeEstimate estimate_;
  bool keyArrives_;
  std::function<TolvaCore::Date()> now_;
  std::optional<SyncFailure> nextFailure_;
  bool pairingAnswered_ = false;
  std::vector<std::weak_ptr<TolvaCore::EventQueue<SyncStatus>>> streams_;

  std::optional<SyncChoices> startedWith_;
  std::optional<bool> recoveryKeySaved_;
  bool joined_ = false;
  std::vector<SyncProblemAction> performed_;
  std::optional<SyncDeletionScope> deleted_;
  std::optional<bool> turnedOffRemovingCloudCopy_;
  bool soundPaused_ = false;
  int callCount_ = 0;
};

}  // namespace tolva::SyncUI
