#pragma once
// The sync service the sync screens use, over one open library's sync parts:
// it builds the sync status from the engine, the sound transfer, the record
// store and the preferences, publishes it to every subscriber, and carries
// out the screens' operations, turning every failure into the failure type
// the screens declare.
//
// Operations run on the caller's thread and block it; the engine, the
// pairing and the sound transfer are actors of their own. The adapter's own
// state sits behind one lock that is never held across a call into them, so
// operations and status refreshes overlap; a refresh that a later one
// overtook publishes nothing. Safe from any thread.
#include "SyncCoordination/SyncDestination.hpp"
#include "SyncCoordination/SyncMemory.hpp"
#include "SyncCoordination/SyncParts.hpp"
#include "SyncUI/SyncProviding.hpp"
#include "TolvaCore/WallClock.hpp"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tolva::SyncCoordination {

class SyncAdapter final : public SyncUI::SyncProviding, public std::enable_shared_from_this<SyncAdapter> {
 public:
  // `open` shows a destination; `didTurnOn` is told that sync was just
  // turned on or joined here. Both may be called from any thread.
  using Open = std::function<void(const SyncDestination&)>;
  using DidTurnOn = std::function<void()>;

  static std::shared_ptr<SyncAdapter> make(SyncParts parts, SyncMemory memory, Open open, DidTurnOn didTurnOn,
                                           std::shared_ptr<const TolvaCore::WallClock> clock);
  // Stops the watch without waiting for anything else.
  ~SyncAdapter() override;

  // --- status ----------------------------------------------------------------

  // A fresh status first, then every published change.
  SyncUI::SyncStatusStream statusUpdates() override;
  // Follows the engine and the sound transfer; started by the first subscriber.
  void startWatching();
  // Ends the watch and finishes every subscriber's stream.
  void close();
  // Rebuilds the status and hands it to every subscriber when it changed and
  // no later refresh started meanwhile.
  void publishStatus();
  // Never fails: every read that fails has its fallback.
  SyncUI::SyncStatus makeStatus();
  bool mentionsPatientFiles() const;
  // Publishes when the value changes.
  void setMentionsPatientFiles(bool mentions);

  // --- the screens' operations -----------------------------------------------

  SyncUI::SyncLibraryLookup lookForLibrary() override;
  SyncUI::SyncSizeEstimate sizeEstimate() override;
  std::string turnOn(const SyncUI::SyncChoices& choices) override;
  void setRecoveryKeySaved(bool saved) override;
  void joinWithKeyOnDevice() override;
  void joinWithRecoveryKey(const std::string& key) override;
  bool joinIfKeyArrived() override;
  std::string makePairingRequest() override;
  void acceptPairingAnswer(const std::string& answer) override;
  SyncUI::PairingAnswer answerPairingRequest(const std::string& request) override;
  void setChoices(const SyncUI::SyncChoices& choices) override;
  void turnOff(bool removingCloudCopy) override;
  std::string recoveryKey() override;
  void pauseTransfer() override;
  void resumeTransfer() override;
  void perform(const SyncUI::SyncProblemAction& action) override;
  void deleteEverything(SyncUI::SyncDeletionScope scope) override;

  // --- for the coordinator ---------------------------------------------------

  // Stores whether this device transcribes arrivals, tells the engine and
  // republishes; nothing when the value is stored already or the settings
  // cannot be read.
  void setTranscribesArrivals(bool transcribes);
  // While sync is off and a copy was left in the cloud: deletes it and
  // forgets the mark. Throws the engine's error (the mark stays).
  void clearLeftBehindCloudCopy();

  const SyncParts& parts() const { return parts_; }

 private:
  SyncAdapter(SyncParts parts, SyncMemory memory, Open open, DidTurnOn didTurnOn,
              std::shared_ptr<const TolvaCore::WallClock> clock);

  void storeChoices(const SyncUI::SyncChoices& choices);
  void reportTurnOn();
  void show(const SyncDestination& destination);

  const SyncParts parts_;
  SyncMemory memory_;
  const Open open_;
  const DidTurnOn didTurnOn_;
  const std::shared_ptr<const TolvaCore::WallClock> clock_;

  mutable std::mutex lock_;
  bool mentionsPatientFiles_ = false;
  std::map<std::uint64_t, std::weak_ptr<TolvaCore::EventQueue<SyncUI::SyncStatus>>> observers_;
  std::uint64_t nextObserver_ = 0;
  std::optional<SyncUI::SyncStatus> published_;
  std::int64_t refreshes_ = 0;
  bool closed_ = false;
  std::vector<std::jthread> watch_;
};

}  // namespace tolva::SyncCoordination
