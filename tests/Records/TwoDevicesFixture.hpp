#pragma once
// Two devices of one library, each with its own vault and store: what one
// sends through its outgoing batches the other applies, as the cloud would
// carry it.
#include "StoreFixture.hpp"
#include "Records/SyncError.hpp"
#include "Records/SyncSealing.hpp"
#include "Vault/LibraryKey.hpp"

namespace tolva::Records::Testing {

// The system clock's times carry fractions below a microsecond, so a time
// needs all 17 digits to be told from its neighbours; both devices' clocks
// start at one such time.
inline constexpr double subMicrosecondClockStart = 787654321.1234564;

struct Device : Library {
  Device() { clockStart = subMicrosecondClockStart; }
  Uuid id() const { return store->deviceID(); }
};

class TwoDevicesTest : public ::testing::Test {
 protected:
  Vault::LibraryKey libraryKey = Vault::LibraryKey::generate();
  LibraryKeyProvider withKey = [this] { return std::optional(libraryKey); };
  LibraryKeyProvider withoutKey = [] { return std::optional<Vault::LibraryKey>(); };
  Device a;
  Device b;

  void SetUp() override {
    a.store->enableSync(libraryKey, clockAt(100), false);
    b.store->enableSync(libraryKey, clockAt(100), true);
  }

  // A time of the devices' shared clock.
  static Date clockAt(double seconds) { return Date{subMicrosecondClockStart + seconds}; }

  // Everything `from` has queued, as the cloud stores it.
  SyncBatch sent(Device& from) {
    const auto batch = from.store->outgoingBatch(1000, 100'000'000, withKey);
    from.store->acknowledgeSent(batch.saves, batch.deletes, Date::now());
    return batch;
  }
  SyncApplyOutcome carry(Device& from, Device& to) {
    const auto batch = sent(from);
    return to.store->applyIncoming(batch.saves, batch.deletes, withKey);
  }

  std::string recordName(SyncRecordType type, const Uuid& id) const {
    return libraryKey.recordKey().recordName(TolvaCore::rawValue(type), id);
  }
  // A record as another device would have sealed it.
  template <class Payload>
  SealedSyncRecord record(SyncRecordType type, const Uuid& item, const Payload& payload, std::int64_t version = 1) {
    const auto name = recordName(type, item);
    const auto json = RecordsStore::encodePayload(payload);
    return {type, name, version, SyncSealing::seal(json, type, name, libraryKey.recordKey()), Bytes{0xAA}};
  }
};

}  // namespace tolva::Records::Testing
