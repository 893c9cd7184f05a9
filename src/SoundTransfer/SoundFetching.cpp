#include "Records/StoredFileKind.hpp"
#include "SoundTransfer/PartArrival.hpp"
#include "SoundTransfer/SoundTransfer.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::SoundTransfer {

using TolvaSync::SoundTransferError;

void SoundTransfer::fetchSound(const TolvaCore::Uuid& sessionID, std::optional<std::int64_t> count) {
  if (!isSyncing()) throw SoundTransferError::of(SoundTransferError::Kind::unavailable);
  auto parts = store_->soundParts(sessionID);
  if (parts.empty()) throw SoundTransferError::of(SoundTransferError::Kind::notFound);
  if (count && *count < static_cast<std::int64_t>(parts.size()))
    parts.resize(static_cast<std::size_t>(std::max<std::int64_t>(*count, 0)));
  for (const auto& part : parts)
    if (!part.isHere) fetchPart(part);
  publishProgress(lastActivity());
}

std::int64_t SoundTransfer::partStatuses(const TolvaCore::Uuid& sessionID) {
  std::int64_t here = 0;
  for (const auto& part : store_->soundParts(sessionID)) {
    if (!part.isHere) break;
    ++here;
  }
  return here;
}

void SoundTransfer::fetchPartsForTranscription(const Records::SoundSettings& settings) {
  std::vector<Records::SoundPartStatus> parts;
  try {
    parts = store_->soundPartsToFetch(!settings.keepsAllSound);
  } catch (const std::exception&) {
    return;  // the next round asks again
  }
  for (const auto& part : parts) {
    try {
      fetchPart(part);
    } catch (const SoundTransferError& error) {
      // A part the cloud lost or keeps damaging does not hold up the others.
      if (error.kind() == SoundTransferError::Kind::notFound || error.kind() == SoundTransferError::Kind::damaged)
        continue;
      return;
    } catch (const std::exception&) {
      return;  // the next round tries again
    }
  }
}

void SoundTransfer::fetchPart(const Records::SoundPartStatus& part) {
  std::promise<void> outcome;
  const auto [download, isOurs] = isolated([&] {
    if (const auto running = fetches_.find(part.recordName); running != fetches_.end())
      return std::pair{running->second, false};
    auto shared = outcome.get_future().share();
    fetches_.emplace(part.recordName, shared);
    return std::pair{shared, true};
  });
  if (!isOurs) return download.get();
  const auto finish = [&] { isolated([&] { fetches_.erase(part.recordName); }); };
  try {
    storeArrivingPart(part);
  } catch (...) {
    finish();
    outcome.set_exception(std::current_exception());
    throw;
  }
  finish();
  outcome.set_value();
}

void SoundTransfer::storeArrivingPart(const Records::SoundPartStatus& part) {
  // Whatever the outcome, the moving part ends with the download.
  struct ClearMoving {
    Published& published;
    ~ClearMoving() { published.setMoving(std::nullopt, 0, false); }
  } clearMoving{*published_};

  const auto destination =
      fileURL_(part.sessionID, TolvaCore::requirePlainPathComponent(part.part.fileName));
  ExpectedPart expected{part.recordName, destination.filename().string(), {part.part.byteCount, {}}};
  if (part.part.digest.size() != expected.content.sha256.size())
    throw SoundTransferError::of(SoundTransferError::Kind::damaged);
  std::copy(part.part.digest.begin(), part.part.digest.end(), expected.content.sha256.begin());

  try {
    receivePart(*database_, expected, destination.parent_path(), network_->current().isConnected,
                [published = published_, session = part.sessionID, bytes = part.part.byteCount](double f) {
                  published->reportFraction(session, f, bytes, false);
                });
  } catch (const SoundTransferError& error) {
    if (error.kind() == SoundTransferError::Kind::notFound) {
      try {
        store_->markSoundPartGone(part.recordName);
      } catch (const std::exception&) {
        // The next fetch learns it again.
      }
    }
    throw;
  }
  store_->markSoundPartFetched(part.recordName, clock_->currentDate());
  try {
    store_->addStoredFile(destination.filename().string(), Records::StoredFileKind::masterAudio,
                          part.part.byteCount, part.sessionID);
  } catch (const std::exception&) {
    // The part is here and marked so; only the file list lacks it.
  }
  publishProgress(lastActivity());
}

void SoundTransfer::deleteRemovedParts() {
  std::vector<std::string> removals;
  try {
    removals = store_->soundRemovals();
  } catch (const std::exception&) {
    return;  // the next round asks again
  }
  if (removals.empty()) return;
  try {
    database_->deleteParts(removals);
  } catch (const std::exception&) {
    return;  // the names stay queued for a later round
  }
  try {
    store_->forgetSoundRemoval(removals);
  } catch (const std::exception&) {
    // Deleting them again later is harmless: parts already gone count as deleted.
  }
}

}  // namespace tolva::SoundTransfer
