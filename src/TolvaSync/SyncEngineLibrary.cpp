// Finding a library in the cloud before joining it, and starting a new one
// around the saving of its recovery key.
#include "TolvaSync/SyncEngine.hpp"

#include "Records/SyncError.hpp"
#include "Records/SyncPeek.hpp"
#include "TolvaCore/Normalization.hpp"
#include "Vault/RecoveryKey.hpp"

#include <algorithm>

namespace tolva::TolvaSync {

LibraryLookup SyncEngine::lookForLibrary() {
  return run([this] {
    const auto listing = database_->readListing();
    if (!listing) return LibraryLookup::none();
    LibrarySummary summary;
    const auto count = [&](Records::SyncRecordType type) {
      const auto found = listing->counts.find(type);
      return found == listing->counts.end() ? std::int64_t{0} : found->second;
    };
    summary.recordingCount = count(Records::SyncRecordType::recording);
    summary.folderCount = count(Records::SyncRecordType::folder);
    summary.lastChange = listing->lastChange;

    const auto key = readKey();
    if (key && !keyCheckContradicts(*key)) {
      std::vector<Records::SyncDevice> devices;
      for (const auto& record : listing->devices)
        if (auto device = Records::SyncPeek::device(record, *key)) devices.push_back(std::move(*device));
      std::stable_sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) {
        return TolvaCore::nfc(a.name) < TolvaCore::nfc(b.name);
      });
      std::optional<Records::SyncDevice> lastChangeDevice;
      if (listing->lastAuthored)
        if (const auto author = Records::SyncPeek::author(*listing->lastAuthored, *key)) {
          const auto found = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return d.id == *author; });
          if (found != devices.end()) lastChangeDevice = *found;
        }
      summary.sealed = LibrarySummary::Sealed::readable(std::move(lastChangeDevice), std::move(devices));
    }
    return LibraryLookup{summary};
  });
}

std::string SyncEngine::startLibrary() {
  return run([this] {
    if (startedLibrary_) return Vault::RecoveryKey::text(startedLibrary_->key);
    if (database_->readListing()) throw LibraryStartError::libraryAlreadyInCloud();
    if (const auto key = readKey()) {
      startedLibrary_ = StartedLibrary{*key, false};
    } else {
      const auto made = Vault::LibraryKey::generate();
      keys_->saveLibraryKey(made);
      startedLibrary_ = StartedLibrary{made, true};
    }
    return Vault::RecoveryKey::text(startedLibrary_->key);
  });
}

void SyncEngine::confirmStartedLibrary() {
  run([this] {
    if (!startedLibrary_) throw LibraryStartError::nothingStarted();
    turnOn(startedLibrary_->key, false);
    startedLibrary_.reset();
    storeKeyCheckIfNeeded();
  });
}

void SyncEngine::abandonStartedLibrary() {
  run([this] {
    if (!startedLibrary_) return;
    const bool isNew = startedLibrary_->isNew;
    startedLibrary_.reset();
    // A key that was here before the flow began is never deleted.
    if (isNew) keys_->deleteLibraryKey();
  });
}

std::string SyncEngine::recoveryKey(const std::function<void()>& confirmOwner) {
  // The owner confirms outside the engine, which stays free meanwhile.
  confirmOwner();
  return run([this] {
    const auto key = readKey();
    if (!key) throw Records::SyncError::libraryKeyMissing();
    return Vault::RecoveryKey::text(*key);
  });
}

}  // namespace tolva::TolvaSync
