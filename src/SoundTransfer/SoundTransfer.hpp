#pragma once
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Platform/NetworkConditions/NetworkMonitor.hpp"
#include "Records/RecordsStore.hpp"
#include "SoundTransfer/Published.hpp"
#include "SoundTransfer/RoundRunner.hpp"
#include "SoundTransfer/SoundListing.hpp"
#include "SoundTransfer/UploadGate.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaCore/WallClock.hpp"
#include "TolvaSync/SoundDatabase.hpp"
#include "TolvaSync/SoundTransferring.hpp"
#include "TolvaSync/SyncEngine.hpp"

namespace tolva::SoundTransfer {

// Moves recordings' sound between devices as parts: lists this device's
// recordings into parts, uploads them, deletes removed parts from the cloud,
// downloads the parts this device needs and gives back the space of copies
// unused for 30 days. What is here and what is in the cloud is kept by the
// record store; the transfer works in rounds that read it.
//
// An actor: its own state (pause, full cloud, sending effort, running
// downloads) is touched only on its serial executor. Long waits (the store,
// the cloud, reading files) happen on the caller's thread, so `pause`,
// `resume`, `wake` and `fetchSound` answer in the middle of a round, and a
// pause takes effect before the next part. Every operation is safe from any
// thread. `progress` and `observeProgress` never wait for the actor.
class SoundTransfer final : public TolvaSync::SoundTransferring {
 public:
  // Starts no round. `fileURL` answers where a part's file lies here, given
  // a recording and a file name that is one plain path component.
  SoundTransfer(std::shared_ptr<Records::RecordsStore> store, std::shared_ptr<TolvaSync::SyncEngine> engine,
                std::shared_ptr<TolvaSync::SoundDatabase> database, std::shared_ptr<Platform::NetworkMonitor> network,
                PartLocation fileURL, std::shared_ptr<const TolvaCore::WallClock> clock);
  ~SoundTransfer() override;

  // --- progress --------------------------------------------------------------

  SoundProgress progress() const;
  // The current progress first, then every change.
  ProgressStream observeProgress();

  // --- rounds ----------------------------------------------------------------

  // Runs rounds until none more was asked for; while a round runs, asks for
  // one more and returns at once. `forgettingStorageFull` lets uploads try
  // again at once after a full cloud (the user changed the sync choices).
  void wake(bool forgettingStorageFull);
  // Asks for a round at once and for every condition the network reports,
  // until `stop` is requested.
  void watchNetwork(const TolvaCore::StopToken& stop);
  // Holds uploads back from the next part on and publishes `paused`;
  // downloads, deletions and releases go on.
  void pause();
  // Lifts the pause, forgets a full cloud and runs rounds as `wake` does.
  void resume();
  // One round: list, send, delete removed parts, fetch for transcription,
  // release unused copies, publish. Never throws.
  void runRounds();

  // --- the round's steps -----------------------------------------------------

  // What holds uploads back now: paused, offline, low data, waiting for
  // Wi-Fi, or a full cloud for 900 seconds after it refused a part.
  std::optional<SoundActivity> blockingActivity(const Records::SoundSettings& settings);
  // Measures and hashes every unlisted recording's files and registers its
  // parts; a recording with a file that cannot be read waits for a later
  // round. Never throws.
  void listSound();
  // Uploads the parts not yet in the cloud, oldest recording first, asking
  // the gate before each; answers what stopped it, or idle. Never throws.
  SoundActivity sendParts(const Records::SoundSettings& settings);
  // Deletes the parts queued for removal from the cloud; the queue stays
  // when that fails. Never throws.
  void deleteRemovedParts();
  // Downloads the parts this device transcribes (all missing parts when it
  // keeps all sound). Never throws.
  void fetchPartsForTranscription(const Records::SoundSettings& settings);
  // Gives back other devices' sound unused for 30 days, never sound waiting
  // to be transcribed here. Never throws.
  void releaseUnusedSound();
  // Rebuilds the progress from the store with `activity`; nothing is
  // published when the store cannot be read.
  void publishProgress(SoundActivity activity);

  // --- downloads -------------------------------------------------------------

  // Brings the first `count` parts of the recording (all with none) here
  // now; does not wait for the upload gate, only for a connection.
  // SoundTransferError unavailable when sync is not active, notFound when the
  // recording has no parts; the first part's failure otherwise.
  void fetchSound(const TolvaCore::Uuid& sessionID, std::optional<std::int64_t> count) override;
  // How many of the recording's parts, from the first, are here.
  std::int64_t partStatuses(const TolvaCore::Uuid& sessionID);
  // One download per part at a time: a second caller for the same part waits
  // for the first one's download and gets its outcome.
  void fetchPart(const Records::SoundPartStatus& part);
  // Downloads the part into place after its size and SHA-256 match (three
  // downloads at most, then damaged) and marks it here. SoundTransferError
  // interrupted when not connected, notFound when the cloud lost it (the
  // store is told); a file system or store error otherwise. No ".arriving"
  // file outlives the call.
  void storeArrivingPart(const Records::SoundPartStatus& part);

  // The sync engine's view of sound transfer.
  void run(bool retryingStorage) override { wake(retryingStorage); }

 private:
  template <class Operation>
  auto isolated(Operation operation) {
    if (executor_.isCurrent()) return operation();
    return executor_.submit(std::move(operation)).get();
  }
  bool isSyncing() const;
  Records::SoundSettings soundSettings() const;
  void storageIsFull(bool isFull);
  void sendPart(const Records::SoundPartStatus& part);
  SoundActivity lastActivity() const { return published_->current().activity; }

  const std::shared_ptr<Records::RecordsStore> store_;
  const std::shared_ptr<TolvaSync::SyncEngine> engine_;
  const std::shared_ptr<TolvaSync::SoundDatabase> database_;
  const std::shared_ptr<Platform::NetworkMonitor> network_;
  const PartLocation fileURL_;
  const std::shared_ptr<const TolvaCore::WallClock> clock_;
  const std::shared_ptr<Published> published_ = std::make_shared<Published>();
  RoundRunner rounds_;

  // On the executor only.
  UploadGate gate_;
  std::set<TolvaCore::Uuid> round_;
  std::map<std::string, std::shared_future<void>> fetches_;
  bool sortedCarriedUploads_ = false;

  TolvaCore::SerialExecutor executor_;  // last: stops before the state it serves goes
};

}  // namespace tolva::SoundTransfer
