#pragma once
// Devices of one cloud account for tests of record clouds: a database with a
// delegate that records every event and hands out queued batches, and the
// backend that makes them.
#include "TolvaSync/CloudDatabase.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace tolva::TolvaSync::Testing {

using Records::SyncRecordType;

// One account of a backend, and what the service or its user can do to it.
class CloudBackend {
 public:
  virtual ~CloudBackend() = default;
  // A new device of the account: a database with an id of its own.
  virtual std::shared_ptr<CloudDatabase> newDevice() = 0;
  // The same device again, as at its next run (same id, a new object).
  virtual std::shared_ptr<CloudDatabase> sameDevice(const CloudDatabase& device) = 0;
  virtual std::string accountName() = 0;
  // The user removes the library's data from the service.
  virtual void purgeZone() = 0;
  virtual void setRecordLimit(std::optional<std::int64_t> limit) = 0;
};

struct NamedBackend {
  std::string name;
  // Null when the backend cannot run here (the test is then skipped).
  std::function<std::unique_ptr<CloudBackend>()> make;
};

// Test listings name the backend rather than dump its bytes.
inline void PrintTo(const NamedBackend& backend, std::ostream* out) { *out << backend.name; }

inline std::string backendName(const ::testing::TestParamInfo<NamedBackend>& info) { return info.param.name; }

// Records every event and hands out queued batches.
struct RecordingDelegate : CloudDatabaseDelegate {
  std::vector<CloudEvent> events;
  std::deque<SyncBatch> batches;
  int batchRequests = 0;

  void handle(const CloudEvent& event) override { events.push_back(event); }
  SyncBatch nextBatch() override {
    ++batchRequests;
    if (batches.empty()) return {};
    auto batch = batches.front();
    batches.pop_front();
    return batch;
  }
  template <class T>
  std::vector<T> all() const {
    std::vector<T> found;
    for (const auto& event : events)
      if (const auto* value = std::get_if<T>(&event.value)) found.push_back(*value);
    return found;
  }
};

// A started device: its database and the delegate it reports to.
struct Device {
  std::shared_ptr<CloudDatabase> database;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

  std::optional<Bytes> lastState() const {
    const auto states = delegate->all<CloudEvent::StateChanged>();
    if (states.empty()) return std::nullopt;
    return states.back().state;
  }
  // Sends the records and deletions as one batch; answers what the cloud
  // reported of it.
  CloudEvent::Sent send(std::vector<SealedSyncRecord> saves, std::vector<SyncRecordReference> deletes = {}) {
    delegate->batches.push_back({std::move(saves), std::move(deletes)});
    const auto before = delegate->all<CloudEvent::Sent>().size();
    database->sendChanges();
    const auto sent = delegate->all<CloudEvent::Sent>();
    EXPECT_EQ(sent.size(), before + 1);
    return sent.empty() ? CloudEvent::Sent{} : sent.back();
  }
  // Fetches; answers the events of this fetch.
  std::vector<CloudEvent> fetch() {
    const auto before = delegate->events.size();
    database->fetchChanges();
    return {delegate->events.begin() + static_cast<std::ptrdiff_t>(before), delegate->events.end()};
  }
};

inline SealedSyncRecord sealed(std::string name, Bytes payload = {1, 2, 3},
                               SyncRecordType type = SyncRecordType::folder) {
  return {type, std::move(name), 1, std::move(payload), std::nullopt, TolvaCore::Uuid::random(), TolvaCore::Date{5}};
}

// The record as the cloud keeps it: without the sender's bookkeeping.
inline SealedSyncRecord asStored(SealedSyncRecord record, std::optional<Bytes> systemFields) {
  record.systemFields = std::move(systemFields);
  record.item = std::nullopt;
  record.changedAt = std::nullopt;
  return record;
}

template <class T>
std::vector<T> eventsOf(const std::vector<CloudEvent>& events) {
  std::vector<T> found;
  for (const auto& event : events)
    if (const auto* value = std::get_if<T>(&event.value)) found.push_back(*value);
  return found;
}

}  // namespace tolva::TolvaSync::Testing
