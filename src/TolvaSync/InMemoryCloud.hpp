#pragma once
// A simulated cloud private database: one record zone of sealed records with
// a change log, the key-check payload, the sound blobs and the account the
// zone belongs to. Its operations produce at will what the real service
// produces now and then: records changed elsewhere, a full quota, a deleted
// or purged zone, a reset of encrypted data, another account, uploads that
// the system carried over from an earlier run.
//
// In memory mode every operation takes the one mutex for its whole length and
// never waits for anything else while holding it. In shared mode every
// operation runs on the state kept outside the process, as one locked unit of
// that place, so several processes share one account. Either way: safe from
// any thread, and any number of cloud and sound databases may share one cloud.
#include "TolvaSync/CloudState.hpp"
#include "TolvaSync/SharedCloudState.hpp"

#include <memory>
#include <mutex>
#include <set>
#include <type_traits>

namespace tolva::TolvaSync {

class InMemoryCloud {
 public:
  using State = CloudState;
  using Outcome = CloudState::Outcome;
  using ChangesSince = CloudState::ChangesSince;

  // Memory mode, a fresh state.
  InMemoryCloud() = default;
  // Shared mode over `shared`; the cloud's own state is never used.
  explicit InMemoryCloud(std::shared_ptr<SharedCloudState> shared) : shared_(std::move(shared)) {}

  static Bytes tagData(std::int64_t tag) { return CloudState::tagData(tag); }

  std::vector<SealedSyncRecord> allRecords();  // by name
  // Stores a record as another device would, without any test.
  void putRecord(SealedSyncRecord record);
  void setRecordLimit(std::optional<std::int64_t> limit);
  void setClock(std::optional<TolvaCore::Date> clock);
  void deleteZone(ZoneDeletionReason reason, std::optional<TolvaCore::Uuid> author);
  void purgeZone() { deleteZone(ZoneDeletionReason::purged, std::nullopt); }
  void resetEncryptedData() { deleteZone(ZoneDeletionReason::encryptedDataReset, std::nullopt); }
  // A fresh state under another account name.
  void switchAccount(std::string account);

  // Sound blobs. storeSound throws SoundTransferError::storageFull over the
  // byte quota (nothing changes), and interrupted in shared mode when the
  // blob cannot be written.
  void storeSound(const Bytes& bytes, const std::string& name);
  std::optional<Bytes> sound(const std::string& name);
  std::map<std::string, std::int64_t> soundByteCounts();
  void deleteSounds(const std::vector<std::string>& names);
  void setSoundByteLimit(std::optional<std::int64_t> limit);

  // Uploads the system carries on between runs. The shared place keeps none,
  // so in shared mode one lasts only until the end of the operation.
  void carryUpload(const Bytes& bytes, const std::string& name);
  std::optional<Bytes> takeCarriedUpload(const std::string& name);
  std::set<std::string> carriedUploadNames();
  void keepCarriedUploads(const std::set<std::string>& names);

  // Runs `body(state)` as one atomic operation of the cloud; in shared mode
  // the state is stored back when the body changed it.
  template <class Body>
  auto update(Body&& body) {
    using Result = std::invoke_result_t<Body&, State&>;
    if (!shared_) {
      std::lock_guard lock(mutex_);
      return body(state_);
    }
    if constexpr (std::is_void_v<Result>) {
      shared_->update([&](State& state) { body(state); });
    } else {
      std::optional<Result> result;
      shared_->update([&](State& state) { result.emplace(body(state)); });
      return std::move(*result);
    }
  }
  template <class Body>
  auto read(Body&& body) {
    return update([&](const State& state) { return body(state); });
  }

 private:
  const std::shared_ptr<SharedCloudState> shared_;
  std::mutex mutex_;
  State state_;
};

}  // namespace tolva::TolvaSync
