#pragma once
// Reading a record with nothing but the library key, before this device has
// joined the library and without the record store.
#include "Records/SealedSyncRecord.hpp"
#include "Records/SyncDevice.hpp"
#include "Vault/LibraryKey.hpp"

#include <optional>

namespace tolva::Records::SyncPeek {

// The device a Device record carries; none for another type, a newer version,
// or a record that does not open or read. Never fails.
std::optional<SyncDevice> device(const SealedSyncRecord& record, const Vault::LibraryKey& libraryKey);

// The device that made the record's latest change; none for log entries and
// tombstones (they carry no change stamp), a newer version, or a record that
// does not open or read. Never fails.
std::optional<TolvaCore::Uuid> author(const SealedSyncRecord& record, const Vault::LibraryKey& libraryKey);

}  // namespace tolva::Records::SyncPeek
