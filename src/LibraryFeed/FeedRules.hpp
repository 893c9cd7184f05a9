#pragma once
#include "JobCenter/JobProgress.hpp"
#include "LibraryUI/LibraryFolder.hpp"
#include "LibraryUI/LibraryRecording.hpp"
#include "LibraryUI/LibrarySyncStatus.hpp"
#include "LibraryWindow/RecordingDetails.hpp"
#include "Records/Folder.hpp"
#include "Records/Session.hpp"
#include "SettingsUI/PrivacySettings.hpp"
#include "SyncUI/SyncStatus.hpp"
#include "TolvaCore/RecordingManifest.hpp"

#include <optional>
#include <string>
#include <vector>

// The rules by which the feed turns stored folders, sessions, manifests,
// jobs and sync into the library window's values. Pure functions; safe from
// any thread.
namespace tolva::LibraryFeed::FeedRules {

// The folder under its shown name; a patient folder's session type, or
// individual when it has none; none for the other kinds.
LibraryUI::LibraryFolder folderRow(const Records::Folder& folder, SettingsUI::NameDisplay display);

// Ascending by name as a file browser orders names (letter case aside, runs
// of digits by their value); equal names keep their given order.
void sortByName(std::vector<LibraryUI::LibraryFolder>& folders);

// Imported; recorded here without a system track: the microphone; with one,
// the system sound by `systemSoundName`, with the microphone when it has a
// microphone track too.
LibraryUI::LibrarySource source(const TolvaCore::RecordingManifest& manifest, const std::string& systemSoundName);

// What a job's progress says: transcribing with its fraction while it runs,
// waiting otherwise (also without any progress).
LibraryUI::LibraryRecording::Status jobStatus(const JobCenter::JobProgress* progress);

// The status of a session ready for review, from its places to check: in
// the therapy use to check until approved (even at 0 places), then ready;
// otherwise ready below one place.
LibraryUI::LibraryRecording::Status reviewStatus(std::int64_t places, bool showsApproval, bool isApproved);

// The session's title, or its date in the abbreviated date and short time
// forms when the title is empty.
std::string title(const Records::Session& session, const std::string& locale);

// The sync line: nothing to say while off, a key is needed or the first
// problem is another account; paused when the first problem is a full cloud
// or a signed-out account; then a transfer's items left (never below 0),
// waiting for the cloud, never synced, and up to date.
LibraryUI::LibrarySyncStatus syncStatus(const SyncUI::SyncStatus& status);

// Off without sync or while it is off; uploading while sent; waiting for
// Wi-Fi; else synced, with the audio when sync carries recordings.
LibraryWindow::CloudState cloudState(bool isAvailable, const SyncUI::SyncStatus& status,
                                     const std::optional<SyncUI::SyncRecordingMark>& mark);

}  // namespace tolva::LibraryFeed::FeedRules
