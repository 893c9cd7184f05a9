#pragma once
#include "Records/RecordsStore.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/WallClock.hpp"
#include "TolvaSync/CloudDatabase.hpp"
#include "TolvaSync/LibraryLookup.hpp"
#include "TolvaSync/ReviewNotes.hpp"
#include "TolvaSync/SyncProblem.hpp"
#include "TolvaSync/SyncStart.hpp"
#include "TolvaSync/SyncStateMachine.hpp"
#include "TolvaSync/SyncStream.hpp"
#include "TolvaSync/TwoDeviceChange.hpp"
#include "Vault/LibraryKeyStore.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace tolva::TolvaSync {

// An empty element of the arrival stream: fetched records were applied.
struct Arrival {
  bool operator==(const Arrival&) const = default;
};

// Runs library sync on one device: the state machine, the exchange of
// sealed records with the cloud database, the user-visible problem, the
// recordings changed on two devices, finding, starting, joining and leaving
// a library.
//
// An actor: every operation runs on the engine's own executor, one at a
// time, and blocks its caller until it is done. The cloud database may call
// back into the engine (as its delegate) from inside an operation the engine
// asked of it; such a call runs at once, in place, as a nested operation.
// Failures are the store's, the key store's or the cloud's errors, passed on
// unchanged, or Records::SyncError; the actions that follow a state change
// and the record exchange never fail and drop store failures (the pending
// changes and held records in the store carry every retry).
class SyncEngine final : public CloudDatabaseDelegate, public std::enable_shared_from_this<SyncEngine> {
 public:
  using RemoveFiles = std::function<void(const std::vector<Records::SessionFiles>&)>;

  // Starts nothing.
  static std::shared_ptr<SyncEngine> make(std::shared_ptr<Records::RecordsStore> store,
                                          std::shared_ptr<Vault::LibraryKeyStore> keys,
                                          std::shared_ptr<CloudDatabase> database,
                                          std::shared_ptr<const TolvaCore::WallClock> clock, RemoveFiles removeFiles);
  ~SyncEngine() override;

  // --- state and observers ---------------------------------------------------

  SyncState state();
  std::optional<SyncProblem> problem();
  std::vector<TwoDeviceChange> twoDeviceChanges();
  // The last successful apply or send.
  std::optional<TolvaCore::Date> lastSyncDate();

  // Each yields the current value first, then every change.
  SyncStream<SyncState> states();
  SyncStream<std::optional<SyncProblem>> problems();
  SyncStream<std::vector<TwoDeviceChange>> twoDeviceChangeUpdates();
  // One element after each apply of fetched records; keeps only the newest unread.
  SyncStream<Arrival> arrivals();

  // The user's two choices when another account is signed in.
  void keepLibraryWithoutSync();
  void moveLibraryToNewAccount();
  // Whether the sound transfer met a full cloud; the problem follows.
  void soundStorage(bool isFull);

  // --- lifecycle -------------------------------------------------------------

  // At the first unlock of a run: the zone-deletion watch, the state from the
  // store and the key store, the cloud database started with its saved state.
  void start();
  // joined with the key here; needsKey when the cloud holds a library whose
  // key is not here; started with a new key when the cloud holds none.
  SyncStart turnOn();
  // Joins with a key brought from elsewhere. SyncError::wrongLibraryKey when
  // the cloud's key check says it is another library's (nothing stored).
  void join(const Vault::LibraryKey& key);
  // Whether the library key is on this device now; when it is, sync goes on
  // (or is turned on) with it.
  bool checkForLibraryKey();
  // Unless off: stores the key check when needed, fetches, then sends.
  void sync();
  void send();
  void localChangesWaiting();
  // At later unlocks: retries held records while syncing. Never fails.
  void vaultUnlocked();
  // Keeps the local library and the key; with `removingCloudCopy` first
  // deletes the cloud library (its failure leaves sync on).
  void turnOff(bool removingCloudCopy);
  // Erases the library database. everywhere: also the key and the cloud
  // library (a cloud failure is thrown after the local erase). thisDeviceOnly:
  // tells the others this device left and hides the key here.
  void deleteEverything(DeletionScope scope);
  void removeCloudCopy();
  // This device first, the others by name; empty while sync is off.
  std::vector<SyncDeviceEntry> devices();
  // None while sync is off.
  std::optional<std::int64_t> estimatedCloudBytes();

  // --- library lookup and start ---------------------------------------------

  LibraryLookup lookForLibrary();
  // The recovery-key text of the key a new library will use; nothing reaches
  // the cloud yet. LibraryStartError::libraryAlreadyInCloud.
  std::string startLibrary();
  // Turns sync on with the started library. LibraryStartError::nothingStarted.
  void confirmStartedLibrary();
  // Drops the started library; a key made for it is deleted.
  void abandonStartedLibrary();
  // Runs `confirmOwner` first (outside the engine), then answers the stored
  // key's recovery-key text. SyncError::libraryKeyMissing without one.
  std::string recoveryKey(const std::function<void()>& confirmOwner);

  // --- two-device changes ----------------------------------------------------

  std::vector<TwoDeviceChange> changedOnTwoDevices();
  void markReviewed(const TolvaCore::Uuid& recording);

  // --- the cloud database's delegate ----------------------------------------

  void handle(const CloudEvent& event) override;
  SyncBatch nextBatch() override;

  // The stored form of an account: SHA-256 of a fixed label and the account text.
  static Records::Bytes fingerprint(std::string_view account);

 private:
  struct StartedLibrary {
    Vault::LibraryKey key;
    bool isNew = false;
  };

  SyncEngine(std::shared_ptr<Records::RecordsStore> store, std::shared_ptr<Vault::LibraryKeyStore> keys,
             std::shared_ptr<CloudDatabase> database, std::shared_ptr<const TolvaCore::WallClock> clock,
             RemoveFiles removeFiles);

  // Runs `operation` on the engine's executor, or in place when already there.
  template <class Operation>
  auto run(Operation operation) {
    if (executor_.isCurrent()) return operation();
    return executor_.submit(std::move(operation)).get();
  }
  template <class T>
  SyncStream<T> observe(std::map<TolvaCore::Uuid, std::shared_ptr<TolvaCore::EventQueue<T>>>& sinks,
                        TolvaCore::BufferingPolicy policy, std::optional<T> first);
  void removeObserver(const TolvaCore::Uuid& id);
  TolvaCore::Date now() const { return clock_->currentDate(); }
  std::optional<Vault::LibraryKey> readKey() { return keys_->readLibraryKey(); }
  Records::LibraryKeyProvider keyReader();

  void handleSignal(const SyncSignal& signal);
  void perform(SyncAction action);
  void publishProblem();

  void apply(const std::vector<SealedSyncRecord>& changed, const std::vector<SyncRecordReference>& deleted);
  void handleSent(std::vector<SealedSyncRecord> saved, const std::vector<SyncRecordReference>& deleted,
                  const std::vector<CloudSendFailure>& failures);
  void accountChanged(const CloudAccountChange& change);

  void checkZoneDeletion();
  void turnOn(const Vault::LibraryKey& key, bool joining);
  void storeKeyCheckIfNeeded();
  // Whether the cloud holds a key check that another key wrote.
  bool keyCheckContradicts(const Vault::LibraryKey& key);

  std::optional<ReviewNotes> readReviewNotes();
  void updateTwoDeviceChanges(const std::set<TolvaCore::Uuid>& changed);
  void publishTwoDeviceChanges(std::vector<TwoDeviceChange> changes);

  const std::shared_ptr<Records::RecordsStore> store_;
  const std::shared_ptr<Vault::LibraryKeyStore> keys_;
  const std::shared_ptr<CloudDatabase> database_;
  const std::shared_ptr<const TolvaCore::WallClock> clock_;
  const RemoveFiles removeFiles_;

  SyncStateMachine machine_;
  std::map<std::string, SealedSyncRecord> sending_;
  std::optional<Records::Bytes> reportedAccount_;
  std::vector<SyncRecordReference> deferredDeletions_;
  bool holdsArrivals_ = false;
  bool soundStorageIsFull_ = false;
  bool keyCheckStored_ = false;
  std::optional<StartedLibrary> startedLibrary_;
  std::optional<SyncProblem> problem_;
  std::vector<TwoDeviceChange> twoDeviceChanges_;
  std::optional<TolvaCore::Date> lastSyncDate_;
  std::map<TolvaCore::Uuid, std::shared_ptr<TolvaCore::EventQueue<SyncState>>> observers_;
  std::map<TolvaCore::Uuid, std::shared_ptr<TolvaCore::EventQueue<std::optional<SyncProblem>>>> problemObservers_;
  std::map<TolvaCore::Uuid, std::shared_ptr<TolvaCore::EventQueue<std::vector<TwoDeviceChange>>>> twoDeviceObservers_;
  std::map<TolvaCore::Uuid, std::shared_ptr<TolvaCore::EventQueue<Arrival>>> arrivalObservers_;

  TolvaCore::SerialExecutor executor_;  // last: stops before the state it serves goes
};

}  // namespace tolva::TolvaSync
