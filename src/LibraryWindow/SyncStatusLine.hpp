#pragma once
#include "LibraryUI/LibrarySyncStatus.hpp"
#include "TolvaCore/Date.hpp"

#include <string>

// The one-line sync status under the sidebar. Pure functions; safe from any
// thread.
namespace tolva::LibraryWindow::SyncStatusLine {

// "checkmark.icloud", "arrow.triangle.2.circlepath.icloud" or
// "exclamationmark.icloud".
std::string symbol(const LibraryUI::LibrarySyncStatus& status);

// The line's text at `now`: "Synced with iCloud · just now" under a minute
// after the last sync (also for a sync dated later than `now`), else with
// the time since as a short relative date; "Syncing %lld items"; the three
// paused texts; empty for nothing to say.
std::string text(const LibraryUI::LibrarySyncStatus& status, TolvaCore::Date now, const std::string& locale = "en");

}  // namespace tolva::LibraryWindow::SyncStatusLine
