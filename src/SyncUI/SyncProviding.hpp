#pragma once
// The sync service as the sync screens reach it. The application core
// implements it over its sync engine; SampleSyncService answers from sample
// values. Every operation blocks its caller until the service has answered,
// so models call them off the main thread; all are safe from any thread.
#include "SettingsUI/SyncWording.hpp"
#include "SyncUI/SyncStatus.hpp"
#include "TolvaCore/EventQueue.hpp"

#include <exception>
#include <memory>
#include <string>

namespace tolva::SyncUI {

using SettingsUI::SyncDeletionScope;
using SettingsUI::SyncFailure;

// Thrown by the operations that fail with a SyncFailure.
struct SyncError : std::exception {
  SyncFailure failure;
  explicit SyncError(SyncFailure failure) : failure(failure) {}
  const char* what() const noexcept override { return "sync operation failed"; }
};

// Why a typed recovery key did not open the library; thrown by joinWithRecoveryKey.
struct RecoveryKeyRejection : std::exception {
  enum class Kind { mistyped, notThisLibrary, failed };
  Kind kind = Kind::failed;
  SyncFailure failure = SyncFailure::failed;  // for `failed` only
  RecoveryKeyRejection(Kind kind, SyncFailure failure = SyncFailure::failed) : kind(kind), failure(failure) {}
  const char* what() const noexcept override { return "recovery key rejected"; }
  bool operator==(const RecoveryKeyRejection& other) const {
    return kind == other.kind && (kind != Kind::failed || failure == other.failure);
  }
};

// Why a step of pairing by codes failed; thrown by the pairing operations.
struct PairingFailure : std::exception {
  enum class Kind { unreadable, expired, notForThisRequest, alreadyUsed, notThisLibrary, noKeyOnThisDevice, failed };
  Kind kind = Kind::failed;
  SyncFailure failure = SyncFailure::failed;  // for `failed` only
  PairingFailure(Kind kind, SyncFailure failure = SyncFailure::failed) : kind(kind), failure(failure) {}
  const char* what() const noexcept override { return "pairing failed"; }
};

struct PairingAnswer {
  std::string code;  // begins with "TOLVA-KEY1."
  TolvaCore::Date expires;
  bool operator==(const PairingAnswer&) const = default;
};

// One subscriber's statuses: the current one first, then every change; none
// is dropped. Dropping the stream unsubscribes it; closing the service
// finishes it.
using SyncStatusStream = std::shared_ptr<TolvaCore::EventQueue<SyncStatus>>;

class SyncProviding {
 public:
  virtual ~SyncProviding() = default;

  virtual SyncStatusStream statusUpdates() = 0;
  // Throws SyncError.
  virtual SyncLibraryLookup lookForLibrary() = 0;
  virtual SyncSizeEstimate sizeEstimate() = 0;
  // Stores the choices and begins a new library; gives its recovery key text
  // (8 groups of 4 joined by "-"). The status stays off until
  // setRecoveryKeySaved. Throws SyncError.
  virtual std::string turnOn(const SyncChoices& choices) = 0;
  virtual void setRecoveryKeySaved(bool saved) = 0;
  // Throws SyncError.
  virtual void joinWithKeyOnDevice() = 0;
  // Throws RecoveryKeyRejection.
  virtual void joinWithRecoveryKey(const std::string& key) = 0;
  // True when the key had arrived and the device joined. Throws SyncError.
  virtual bool joinIfKeyArrived() = 0;
  // A request code beginning with "TOLVA-ASK1.". Throws SyncError.
  virtual std::string makePairingRequest() = 0;
  // Throws PairingFailure.
  virtual void acceptPairingAnswer(const std::string& answer) = 0;
  // Throws PairingFailure.
  virtual PairingAnswer answerPairingRequest(const std::string& request) = 0;
  virtual void setChoices(const SyncChoices& choices) = 0;
  // Throws SyncError.
  virtual void turnOff(bool removingCloudCopy) = 0;
  // The current library key's recovery text again. Throws SyncError.
  virtual std::string recoveryKey() = 0;
  virtual void pauseTransfer() = 0;
  virtual void resumeTransfer() = 0;
  virtual void perform(const SyncProblemAction& action) = 0;
  // Throws SyncError (`cancelled` when the user refused to authenticate).
  virtual void deleteEverything(SyncDeletionScope scope) = 0;
};

}  // namespace tolva::SyncUI
