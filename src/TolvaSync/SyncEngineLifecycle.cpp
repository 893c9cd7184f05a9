// Bringing sync into being on a device and taking it away again.
#include "TolvaSync/SyncEngine.hpp"

#include "Records/SyncError.hpp"
#include "TolvaCore/Normalization.hpp"
#include "TolvaSync/SyncConfiguration.hpp"

#include <algorithm>

namespace tolva::TolvaSync {

namespace {
Records::Bytes checkBytes(const Vault::LibraryKey& key) {
  const auto value = key.checkValue();
  return Records::Bytes(value.begin(), value.end());
}
}  // namespace

void SyncEngine::start() {
  run([this] {
    checkZoneDeletion();
    if (!store_->isSyncEnabled()) return;
    handleSignal(SyncSignal::plain(SyncSignal::Kind::turnedOn));
    if (!readKey()) handleSignal(SyncSignal::plain(SyncSignal::Kind::libraryKeyMissing));
    try {
      store_->markDeviceSeen(now(), SyncConfiguration::deviceSeenInterval);
    } catch (const std::exception&) {
      // The entry is refreshed at a later start.
    }
    database_->start(weak_from_this(), store_->engineState());
    database_->setHasPendingChanges(store_->pendingChangeCount() > 0);
    updateTwoDeviceChanges({});
  });
}

void SyncEngine::checkZoneDeletion() {
  const auto seen = store_->zoneDeletedAt();
  if (!seen) return;
  // Exactly a day still counts as within the watch.
  if (now().secondsSince(*seen) > SyncConfiguration::keyRemovalWatch) {
    store_->setZoneDeleted(std::nullopt);
    return;
  }
  if (readKey()) return;
  // The key went: the library was deleted everywhere from another device.
  const auto files = store_->deleteAllFolders();
  removeFiles_(files);
  store_->setZoneDeleted(std::nullopt);
}

SyncStart SyncEngine::turnOn() {
  return run([this] {
    if (const auto key = readKey()) {
      turnOn(*key, true);
      return SyncStart{SyncStart::Kind::joined, std::nullopt};
    }
    if (database_->zoneExists()) return SyncStart{SyncStart::Kind::needsKey, std::nullopt};
    const auto key = Vault::LibraryKey::generate();
    keys_->saveLibraryKey(key);
    turnOn(key, false);
    storeKeyCheckIfNeeded();
    return SyncStart{SyncStart::Kind::started, key};
  });
}

void SyncEngine::join(const Vault::LibraryKey& key) {
  run([&] {
    if (keyCheckContradicts(key)) throw Records::SyncError::wrongLibraryKey();
    keys_->saveLibraryKey(key);
    turnOn(key, true);
  });
}

bool SyncEngine::checkForLibraryKey() {
  return run([this] {
    const auto key = readKey();
    if (!key) return false;
    if (store_->isSyncEnabled())
      handleSignal(SyncSignal::plain(SyncSignal::Kind::libraryKeyArrived));
    else
      turnOn(*key, true);
    return true;
  });
}

void SyncEngine::turnOn(const Vault::LibraryKey& key, bool joining) {
  keyCheckStored_ = false;
  store_->setZoneDeleted(std::nullopt);
  store_->enableSync(key, now(), joining);
  handleSignal(SyncSignal::plain(SyncSignal::Kind::turnedOn));
  database_->start(weak_from_this(), store_->engineState());
  database_->setHasPendingChanges(true);
}

bool SyncEngine::keyCheckContradicts(const Vault::LibraryKey& key) {
  const auto check = database_->readKeyCheck();
  return check && *check != checkBytes(key);
}

void SyncEngine::storeKeyCheckIfNeeded() {
  if (keyCheckStored_ || !isSyncing(machine_.state)) return;
  // Nothing here fails the caller: the check is tried again at the next sync.
  std::optional<Vault::LibraryKey> key;
  try {
    key = readKey();
  } catch (const std::exception&) {
    return;
  }
  if (!key) return;
  try {
    if (database_->readKeyCheck()) {
      keyCheckStored_ = true;
      return;
    }
    database_->writeKeyCheck(checkBytes(*key));
    keyCheckStored_ = true;
  } catch (const std::exception&) {
    keyCheckStored_ = false;
  }
}

void SyncEngine::sync() {
  run([this] {
    if (machine_.state == SyncState::off) return;
    storeKeyCheckIfNeeded();
    database_->fetchChanges();
    database_->sendChanges();
  });
}

void SyncEngine::send() {
  run([this] {
    if (machine_.state == SyncState::off) return;
    database_->sendChanges();
  });
}

void SyncEngine::localChangesWaiting() {
  run([this] {
    if (machine_.state == SyncState::off) return;
    database_->setHasPendingChanges(true);
    publishProblem();
  });
}

void SyncEngine::vaultUnlocked() {
  run([this] {
    if (!isSyncing(machine_.state)) return;
    apply({}, {});
    database_->setHasPendingChanges(true);
  });
}

void SyncEngine::turnOff(bool removingCloudCopy) {
  run([&] {
    if (removingCloudCopy) database_->deleteLibrary();
    store_->resetSync();
    database_->stop();
    handleSignal(SyncSignal::plain(SyncSignal::Kind::turnedOff));
  });
}

void SyncEngine::deleteEverything(DeletionScope scope) {
  run([&] {
    if (scope == DeletionScope::everywhere) {
      keys_->deleteLibraryKey();
      std::exception_ptr cloudFailure;
      try {
        database_->deleteLibrary();
      } catch (...) {
        // Reported once the local library is gone too.
        cloudFailure = std::current_exception();
      }
      store_->eraseLibrary();
      database_->stop();
      handleSignal(SyncSignal::plain(SyncSignal::Kind::turnedOff));
      if (cloudFailure) std::rethrow_exception(cloudFailure);
      return;
    }
    if (isSyncing(machine_.state)) {
      store_->queueChange({Records::SyncRecordType::device, store_->deviceID()},
                          Records::PendingSyncChange::Change::remove, now());
      try {
        database_->sendChanges();
      } catch (const std::exception&) {
        // The other devices learn of the departure from the device list later.
      }
    }
    store_->eraseLibrary();
    keys_->markLibraryKeyLeft();
    database_->stop();
    handleSignal(SyncSignal::plain(SyncSignal::Kind::turnedOff));
  });
}

void SyncEngine::removeCloudCopy() {
  run([this] { database_->deleteLibrary(); });
}

std::vector<SyncDeviceEntry> SyncEngine::devices() {
  return run([this] {
    std::vector<SyncDeviceEntry> entries;
    if (!store_->isSyncEnabled()) return entries;
    const auto thisDevice = store_->deviceID();
    for (auto& device : store_->syncDevices()) {
      const bool isThisDevice = device.id == thisDevice;
      entries.push_back({std::move(device), isThisDevice});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const SyncDeviceEntry& a, const SyncDeviceEntry& b) {
      if (a.isThisDevice != b.isThisDevice) return a.isThisDevice;
      return TolvaCore::nfc(a.device.name) < TolvaCore::nfc(b.device.name);
    });
    return entries;
  });
}

std::optional<std::int64_t> SyncEngine::estimatedCloudBytes() {
  return run([this]() -> std::optional<std::int64_t> {
    if (!store_->isSyncEnabled()) return std::nullopt;
    return store_->cloudByteCounts();
  });
}

}  // namespace tolva::TolvaSync
