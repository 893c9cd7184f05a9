#include "LibraryFeed/FeedRules.hpp"

#include "AppModel/LibraryRows.hpp"
#include "LibraryWindow/DayWords.hpp"
#include "TolvaCore/DateText.hpp"

#include <unicode/coll.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace tolva::LibraryFeed::FeedRules {

namespace {
using LibraryUI::LibraryRecording;
using Status = LibraryRecording::Status;
}  // namespace

LibraryUI::LibraryFolder folderRow(const Records::Folder& folder, SettingsUI::NameDisplay display) {
  std::optional<TolvaCore::SessionType> sessionType;
  if (folder.kind == TolvaCore::FolderKind::patient)
    sessionType = folder.sessionType.value_or(TolvaCore::SessionType::individual);
  return {folder.id, AppModel::folderShownName(folder, display), folder.kind, sessionType};
}

void sortByName(std::vector<LibraryUI::LibraryFolder>& folders) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU reads POSIX's "C" locale as en_US_POSIX, which orders by code point;
  // there the root order stands in for the language's.
  const auto& locale = icu::Locale::getDefault();
  const bool isPosix = std::string_view(locale.getVariant()) == "POSIX";
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(isPosix ? icu::Locale::getRoot() : locale, status));
  if (U_FAILURE(status)) return;
  collator->setStrength(icu::Collator::SECONDARY);  // letter case aside
  collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
  std::stable_sort(folders.begin(), folders.end(), [&](const auto& a, const auto& b) {
    UErrorCode compared = U_ZERO_ERROR;
    return collator->compareUTF8(a.name, b.name, compared) == UCOL_LESS;
  });
}

LibraryUI::LibrarySource source(const TolvaCore::RecordingManifest& manifest, const std::string& systemSoundName) {
  using TolvaCore::RecordingTrackRole;
  if (manifest.source == TolvaCore::RecordingSource::imported) return {LibraryUI::LibrarySource::Imported{}};
  if (!manifest.track(RecordingTrackRole::system)) return {LibraryUI::LibrarySource::Microphone{}};
  return {LibraryUI::LibrarySource::App{systemSoundName, manifest.track(RecordingTrackRole::microphone).has_value()}};
}

Status jobStatus(const JobCenter::JobProgress* progress) {
  if (progress && progress->outcome() == JobCenter::JobProgress::Outcome::running)
    return {Status::Transcribing{progress->fraction()}};
  return {Status::Waiting{}};
}

Status reviewStatus(std::int64_t places, bool showsApproval, bool isApproved) {
  if (showsApproval) return isApproved ? Status{Status::Ready{}} : Status{Status::ToCheck{places}};
  return places < 1 ? Status{Status::Ready{}} : Status{Status::ToCheck{places}};
}

std::string title(const Records::Session& session, const std::string& locale) {
  if (!session.title.empty()) return session.title;
  return TolvaCore::dateText(session.date, "yMMMdjmm", locale, TolvaCore::Calendar::current());
}

LibraryUI::LibrarySyncStatus syncStatus(const SyncUI::SyncStatus& status) {
  using LibraryUI::LibrarySyncStatus;
  using Pause = LibrarySyncStatus::SyncPause;
  if (!status.isOn || status.needsLibraryKey) return {LibrarySyncStatus::NothingToSay{}};
  if (!status.problems.empty()) {
    const auto& first = status.problems.front();
    if (std::holds_alternative<SyncUI::StorageFull>(first)) return {LibrarySyncStatus::Paused{Pause::iCloudFull}};
    if (std::holds_alternative<SyncUI::SignedOut>(first)) return {LibrarySyncStatus::Paused{Pause::signedOut}};
    if (std::holds_alternative<SyncUI::DifferentAccount>(first)) return {LibrarySyncStatus::NothingToSay{}};
  }
  if (status.transfer)
    return {LibrarySyncStatus::Syncing{
        std::max<std::int64_t>(0, status.transfer->recordingsTotal - status.transfer->recordingsDone)}};
  if (status.isWaitingForICloud) return {LibrarySyncStatus::Paused{Pause::noConnection}};
  if (!status.lastSync) return {LibrarySyncStatus::NothingToSay{}};
  return {LibrarySyncStatus::UpToDate{*status.lastSync}};
}

LibraryWindow::CloudState cloudState(bool isAvailable, const SyncUI::SyncStatus& status,
                                     const std::optional<SyncUI::SyncRecordingMark>& mark) {
  using LibraryWindow::CloudState;
  if (!isAvailable || !status.isOn) return {CloudState::Off{}};
  if (mark && mark->kind == SyncUI::SyncRecordingMark::Kind::sending) return {CloudState::Uploading{}};
  if (mark && mark->kind == SyncUI::SyncRecordingMark::Kind::waitingForWiFi) return {CloudState::Waiting{}};
  return {CloudState::Synced{status.choices.content == SyncUI::SyncContent::recordingsAndTranscripts}};
}

}  // namespace tolva::LibraryFeed::FeedRules
