#pragma once
// The record cloud that the sync engine drives, and the delegate through
// which the cloud reports back. A backend may call its delegate from any
// thread, and from inside any of its own operations (a send asks the
// delegate for batches and reports what was stored).
#include "TolvaSync/CloudEvent.hpp"
#include "TolvaSync/CloudLibraryListing.hpp"

#include <memory>
#include <optional>

namespace tolva::TolvaSync {

class CloudDatabaseDelegate {
 public:
  virtual ~CloudDatabaseDelegate() = default;
  // Returns once the event is dealt with. Never throws.
  virtual void handle(const CloudEvent& event) = 0;
  // The next records to send; empty when nothing waits. Never throws.
  virtual SyncBatch nextBatch() = 0;
};

class CloudDatabase {
 public:
  virtual ~CloudDatabase() = default;

  // Installs the delegate, held weakly from now until stop, and resumes from
  // the bytes of the last StateChanged it reported (none on a first start).
  virtual void start(std::weak_ptr<CloudDatabaseDelegate> delegate, std::optional<Bytes> state) = 0;
  // Ends the exchange: no events, no batch requests.
  virtual void stop() = 0;
  // Whether local changes wait to be sent.
  virtual void setHasPendingChanges(bool pending) = 0;
  // One exchange now; returns when it has finished. Throw the cloud's error.
  virtual void sendChanges() = 0;
  virtual void fetchChanges() = 0;
  // Whether the library zone holds a library.
  virtual bool zoneExists() = 0;
  // None when the cloud holds no library.
  virtual std::optional<CloudLibraryListing> readListing() = 0;
  // Deletes the library's zones with everything in them.
  virtual void deleteLibrary() = 0;
  // The payload of the key-check record; none when none was written.
  virtual std::optional<Bytes> readKeyCheck() = 0;
  virtual void writeKeyCheck(const Bytes& payload) = 0;
};

}  // namespace tolva::TolvaSync
