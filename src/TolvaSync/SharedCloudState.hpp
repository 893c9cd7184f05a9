#pragma once
// Where a simulated cloud in shared mode keeps its state: outside the
// process, so that every process given the same place works on one account.
// The sound blobs live beside the state, not in it.
#include "TolvaSync/CloudState.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolva::TolvaSync {

class SharedCloudState {
 public:
  virtual ~SharedCloudState() = default;

  // Loads the state, runs `body` on it and stores it back when it changed,
  // as one unit under an exclusive lock across processes; a unit that
  // switched the account or deleted the zone loses every sound blob.
  // Throws when the place cannot be locked or written (the stored state then
  // stays as it was).
  virtual void update(const std::function<void(CloudState&)>& body) = 0;
  // Stores a blob within the stored state's sound quota.
  // SoundTransferError::storageFull over the quota, interrupted when the blob
  // cannot be written.
  virtual void storeSound(const Bytes& bytes, const std::string& name) = 0;
  // None when there is no such blob or it cannot be read.
  virtual std::optional<Bytes> sound(const std::string& name) = 0;
  virtual std::map<std::string, std::int64_t> soundByteCounts() = 0;
  // Names without a blob are passed over; never throws.
  virtual void deleteSounds(const std::vector<std::string>& names) = 0;
};

}  // namespace tolva::TolvaSync
