#include "SyncCoordination/SyncAdapter.hpp"

#include "Records/SyncError.hpp"
#include "SyncCoordination/StatusParts.hpp"
#include "SyncCoordination/SyncFailures.hpp"
#include "Vault/LibraryKeyError.hpp"
#include "Vault/RecoveryKey.hpp"
#include "Vault/RecoveryKeyError.hpp"

#include <filesystem>

namespace tolva::SyncCoordination {

using SyncUI::SyncFailure;
using TolvaSync::SyncState;

namespace {

const std::string showRecoveryKeyReason = "Show the recovery key";
const std::string deleteEverythingReason = "Delete all recordings and transcripts";

// Runs `body`; any failure leaves as a SyncError with its mapped case.
template <class Body>
auto failingAsSync(Body&& body) {
  try {
    return body();
  } catch (const SyncUI::SyncError&) {
    throw;
  } catch (...) {
    throw SyncUI::SyncError(syncFailure(std::current_exception()));
  }
}

template <class Body>
auto failingAsPairing(Body&& body) {
  try {
    return body();
  } catch (...) {
    throw pairingFailure(std::current_exception());
  }
}

// Every file below `folder`, at any depth; what cannot be read counts 0.
std::int64_t bytesBelow(const std::filesystem::path& folder) {
  std::int64_t total = 0;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code sizeError;
    if (!entry->is_regular_file(sizeError)) continue;
    const auto size = entry->file_size(sizeError);
    if (!sizeError) total += static_cast<std::int64_t>(size);
  }
  return total;
}

}  // namespace

void SyncAdapter::reportTurnOn() {
  if (didTurnOn_) didTurnOn_();
}

void SyncAdapter::show(const SyncDestination& destination) {
  if (open_) open_(destination);
}

void SyncAdapter::clearLeftBehindCloudCopy() {
  if (!memory_.cloudCopyLeftBehind() || parts_.engine->state() != SyncState::off) return;
  parts_.engine->removeCloudCopy();
  memory_.setCloudCopyLeftBehind(false);
}

SyncUI::SyncLibraryLookup SyncAdapter::lookForLibrary() {
  return failingAsSync([&]() -> SyncUI::SyncLibraryLookup {
    clearLeftBehindCloudCopy();
    const auto lookup = parts_.engine->lookForLibrary();
    if (!lookup.found) return std::nullopt;
    const auto& summary = *lookup.found;
    return SyncUI::SyncLibrarySummary{static_cast<int>(summary.recordingCount), static_cast<int>(summary.folderCount),
                                      summary.lastChange, summary.lastChangeDeviceName(), summary.keyIsOnThisDevice()};
  });
}

SyncUI::SyncSizeEstimate SyncAdapter::sizeEstimate() {
  std::vector<Records::FolderSummary> folders;
  try {
    folders = parts_.store->folderSummaries();
  } catch (const std::exception&) {
    folders.clear();
  }
  std::int64_t sound = 0;
  bool anyRecording = false;
  for (const auto& summary : folders) {
    std::vector<Records::Session> sessions;
    try {
      sessions = parts_.store->sessions(summary.folder.id);
    } catch (const std::exception&) {
      continue;
    }
    for (const auto& session : sessions) {
      anyRecording = true;
      sound += bytesBelow(parts_.paths.audioFolder(session.id));
    }
  }
  const std::int64_t records = anyRecording ? bytesBelow(parts_.paths.records()) : 0;
  return {sound + records, records, std::nullopt};
}

void SyncAdapter::storeChoices(const SyncUI::SyncChoices& choices) {
  const auto stored = parts_.store->soundSettings();
  parts_.store->saveSoundSettings(settingsWith(stored, choices), clock_->currentDate());
}

std::string SyncAdapter::turnOn(const SyncUI::SyncChoices& choices) {
  return failingAsSync([&] {
    storeChoices(choices);
    return parts_.engine->startLibrary();
  });
}

void SyncAdapter::setRecoveryKeySaved(bool) {
  try {
    parts_.engine->confirmStartedLibrary();
  } catch (const std::exception&) {
    // Nothing to commit, or the commit failed: the status shows sync still off.
    publishStatus();
    return;
  }
  memory_.setCloudCopyLeftBehind(false);
  publishStatus();
  reportTurnOn();
}

void SyncAdapter::joinWithKeyOnDevice() {
  const auto start = failingAsSync([&] { return parts_.engine->turnOn(); });
  if (start.kind == TolvaSync::SyncStart::Kind::needsKey) throw SyncUI::SyncError(SyncFailure::failed);
  publishStatus();
  reportTurnOn();
}

void SyncAdapter::joinWithRecoveryKey(const std::string& text) {
  using Rejection = SyncUI::RecoveryKeyRejection;
  std::optional<Vault::LibraryKey> key;
  try {
    key = Vault::RecoveryKey::libraryKey(text);
  } catch (const Vault::RecoveryKeyError&) {
    throw Rejection(Rejection::Kind::mistyped);
  }
  try {
    parts_.engine->join(*key);
  } catch (const Records::SyncError& error) {
    if (error.kind() == Records::SyncError::Kind::wrongLibraryKey) throw Rejection(Rejection::Kind::notThisLibrary);
    throw Rejection(Rejection::Kind::failed, syncFailure(std::current_exception()));
  } catch (const Vault::LibraryKeyError&) {
    throw Rejection(Rejection::Kind::notThisLibrary);
  } catch (...) {
    throw Rejection(Rejection::Kind::failed, syncFailure(std::current_exception()));
  }
  try {
    parts_.engine->checkForLibraryKey();
  } catch (const std::exception&) {
    // The join already turned sync on; this notice only hurries it along.
  }
  publishStatus();
  reportTurnOn();
}

bool SyncAdapter::joinIfKeyArrived() {
  if (!failingAsSync([&] { return parts_.engine->checkForLibraryKey(); })) return false;
  publishStatus();
  reportTurnOn();
  return true;
}

std::string SyncAdapter::makePairingRequest() { return parts_.pairing->makeRequest(); }

void SyncAdapter::acceptPairingAnswer(const std::string& answer) {
  failingAsPairing([&] { parts_.pairing->receive(answer); });
  try {
    parts_.engine->checkForLibraryKey();
  } catch (const std::exception&) {
    // The join already turned sync on; this notice only hurries it along.
  }
  publishStatus();
  reportTurnOn();
}

SyncUI::PairingAnswer SyncAdapter::answerPairingRequest(const std::string& request) {
  const auto answer = failingAsPairing([&] { return parts_.pairing->answer(request); });
  return {answer.code, answer.expires};
}

void SyncAdapter::setChoices(const SyncUI::SyncChoices& choices) {
  try {
    storeChoices(choices);
  } catch (const std::exception&) {
    // The transfer still runs a round with the choices it can read.
  }
  parts_.sound->wake(true);
  publishStatus();
}

void SyncAdapter::setTranscribesArrivals(bool transcribes) {
  Records::SoundSettings settings;
  try {
    settings = parts_.store->soundSettings();
  } catch (const std::exception&) {
    return;
  }
  if (settings.transcribesArrivals == transcribes) return;
  settings.transcribesArrivals = transcribes;
  try {
    parts_.store->saveSoundSettings(settings, clock_->currentDate());
  } catch (const std::exception&) {
    // The engine is still told; the next change of the settings tries again.
  }
  parts_.engine->localChangesWaiting();
  publishStatus();
}

void SyncAdapter::turnOff(bool removingCloudCopy) {
  failingAsSync([&] { parts_.engine->turnOff(removingCloudCopy); });
  memory_.forgetLastExchange();
  parts_.pairing->close();
  parts_.sound->wake(false);
  publishStatus();
}

std::string SyncAdapter::recoveryKey() {
  return failingAsSync([&] {
    return parts_.engine->recoveryKey([&] { parts_.vault->unlock(showRecoveryKeyReason); });
  });
}

void SyncAdapter::pauseTransfer() { parts_.sound->pause(); }

void SyncAdapter::resumeTransfer() { parts_.sound->resume(); }

void SyncAdapter::perform(const SyncUI::SyncProblemAction& action) {
  using Kind = SyncUI::SyncProblemAction::Kind;
  try {
    switch (action.kind) {
      case Kind::reviewChanges:
        show(SyncDestination::showing(action.recordingID));
        parts_.engine->markReviewed(action.recordingID);
        break;
      case Kind::manageStorage: show({SyncDestination::Kind::iCloudStorage, {}}); break;
      case Kind::syncTranscriptsOnly:
        try {
          auto settings = parts_.store->soundSettings();
          settings.uploadsSound = false;
          parts_.store->saveSoundSettings(settings, clock_->currentDate());
        } catch (const std::exception&) {
          // The transfer's round reads whatever is stored.
        }
        parts_.sound->wake(false);
        break;
      case Kind::openSettings: show({SyncDestination::Kind::systemSettings, {}}); break;
      case Kind::keepWithoutSync:
        parts_.engine->keepLibraryWithoutSync();
        memory_.forgetLastExchange();
        break;
      case Kind::moveToThisAccount:
        parts_.engine->moveLibraryToNewAccount();
        reportTurnOn();
        break;
    }
  } catch (const std::exception&) {
    // The card stays; the status below shows what holds.
  }
  publishStatus();
}

void SyncAdapter::deleteEverything(SyncUI::SyncDeletionScope scope) {
  failingAsSync([&] { parts_.vault->unlock(deleteEverythingReason); });
  const auto before = parts_.engine->state();
  const auto engineScope = scope == SyncUI::SyncDeletionScope::everywhere ? TolvaSync::DeletionScope::everywhere
                                                                          : TolvaSync::DeletionScope::thisDeviceOnly;
  try {
    parts_.engine->deleteEverything(engineScope);
  } catch (...) {
    const auto failure = std::current_exception();
    // The local library is gone and sync is off: only the cloud copy stayed,
    // to be removed once sync is off for good.
    if (before == SyncState::off || parts_.engine->state() != SyncState::off)
      throw SyncUI::SyncError(syncFailure(failure));
    if (scope == SyncUI::SyncDeletionScope::everywhere) memory_.setCloudCopyLeftBehind(true);
  }
  memory_.forgetLastExchange();
  parts_.pairing->close();
  publishStatus();
}

}  // namespace tolva::SyncCoordination
