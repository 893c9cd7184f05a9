#include "SoundTransfer/SoundTransfer.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::SoundTransfer {

using TolvaSync::SoundTransferError;

void SoundTransfer::listSound() {
  std::vector<Records::UnlistedSound> unlisted;
  try {
    unlisted = store_->unlistedSounds();
  } catch (const std::exception&) {
    return;  // the next round asks again
  }
  if (unlisted.empty()) return;
  for (const auto& sound : unlisted) {
    const auto parts = partsOf(sound, fileURL_);
    if (!parts) continue;  // a file cannot be read yet: the whole recording waits
    try {
      store_->recordSoundPart(sound.sessionID, *parts, clock_->currentDate());
    } catch (const std::exception&) {
      // It stays unlisted and a later round lists it again.
    }
  }
  engine_->localChangesWaiting();
}

void SoundTransfer::sendPart(const Records::SoundPartStatus& part) {
  const auto report = [published = published_, session = part.sessionID, bytes = part.part.byteCount](double f) {
    published->reportFraction(session, f, bytes, true);
  };
  if (database_->continueCarriedUpload(part.recordName, report)) return;
  if (!TolvaCore::isPlainPathComponent(part.part.fileName))
    throw SoundTransferError::of(SoundTransferError::Kind::missingFile);
  database_->upload(part.recordName, fileURL_(part.sessionID, part.part.fileName), report);
}

SoundActivity SoundTransfer::sendParts(const Records::SoundSettings& settings) {
  const auto backToWaiting = [this] {
    try {
      store_->markSending({});
    } catch (const std::exception&) {
      // A recording left in sending is put back by the next pass.
    }
  };
  std::vector<Records::SoundPartStatus> parts;
  try {
    parts = store_->soundPartsToUpload();
  } catch (const std::exception&) {
    // Read as nothing to send; the next round asks again.
  }
  if (parts.empty()) {
    isolated([this] { round_.clear(); });
    storageIsFull(false);
    return SoundActivity::idle;
  }
  std::set<std::string> names;
  const bool sortCarried = isolated([&] {
    for (const auto& part : parts) round_.insert(part.sessionID), names.insert(part.recordName);
    return !sortedCarriedUploads_;
  });
  if (const auto blocked = blockingActivity(settings)) {
    backToWaiting();
    return *blocked;
  }
  if (sortCarried) {
    isolated([this] { sortedCarriedUploads_ = true; });
    database_->cancelCarriedUploads(names);
  }

  std::set<TolvaCore::Uuid> skipped;
  bool uploaded = false;
  auto result = SoundActivity::idle;
  for (const auto& part : parts) {
    if (skipped.contains(part.sessionID)) continue;
    if (const auto blocked = blockingActivity(settings)) {
      result = *blocked;
      break;
    }
    if (!isSyncing()) break;
    try {
      store_->markSending({part.sessionID});
    } catch (const std::exception&) {
      // Only the shown state suffers; the part is still sent.
    }
    publishProgress(SoundActivity::sending);
    try {
      sendPart(part);
      store_->markSoundPartInCloud(part.recordName, clock_->currentDate());
      storageIsFull(false);
      uploaded = true;
    } catch (const SoundTransferError& error) {
      if (error.kind() == SoundTransferError::Kind::missingFile) {
        skipped.insert(part.sessionID);
        continue;
      }
      if (error.kind() == SoundTransferError::Kind::storageFull) {
        storageIsFull(true);
        result = SoundActivity::storageFull;
      } else {
        result = network_->current().isConnected ? SoundActivity::interrupted : SoundActivity::offline;
      }
      break;
    } catch (const std::exception&) {
      // Anything else (the store refusing the mark included) ends sending for this round.
      result = network_->current().isConnected ? SoundActivity::interrupted : SoundActivity::offline;
      break;
    }
  }
  backToWaiting();
  if (uploaded) engine_->localChangesWaiting();
  if (result != SoundActivity::idle) return result;
  try {
    if (store_->soundPartsToUpload().empty()) isolated([this] { round_.clear(); });
  } catch (const std::exception&) {
    // The effort stays counted until a later round can read the store.
  }
  return SoundActivity::idle;
}

}  // namespace tolva::SoundTransfer
