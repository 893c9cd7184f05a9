#pragma once
// Sample values of sync for the gallery, previews and tests.
#include "SyncUI/SyncStatus.hpp"

#include <vector>

namespace tolva::SyncUI::SampleSync {

// An iPhone (this device), a MacBook Pro that transcribes for the others and
// an iPad that only reads and records.
std::vector<SyncDevice> devices();
// Backing up 9 of 23 recordings, 1.2 of 3.1 GB, running.
SyncTransfer transfer();
// 3.1 GB with sound, 4 MB for transcripts only, free space unknown.
SyncSizeEstimate estimate();
// "Weekly product review", corrected on "MacBook Pro" too, in 2 places.
ChangedOnTwoDevices twoDeviceChange();
// storageFull (4 recordings), signedOut, differentAccount, changedOnTwoDevices.
std::vector<SyncProblem> problems();
// 23 recordings in 3 folders, last changed 9 November 2026 16:00 UTC on
// "MacBook Pro", key on this device.
SyncLibrarySummary librarySummary();
// A running sync with no problems or transfer: 3.2 GB used, the sample
// devices, 23 recordings.
SyncStatus status(std::optional<TolvaCore::Date> lastSync, bool mentionsPatientFiles);

}  // namespace tolva::SyncUI::SampleSync
