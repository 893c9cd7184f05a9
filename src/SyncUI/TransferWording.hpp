#pragma once
// The words of the transfer progress card and of a recording's sync mark.
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/SyncStatus.hpp"

#include <string>

namespace tolva::SyncUI {

// "Backing up to iCloud" or "Bringing your library from iCloud".
std::string transferTitle(const SyncTransfer& transfer);
// "9 of 23" recordings.
std::string transferCountText(const SyncTransfer& transfer);
// The amount, " · ", then what is happening and why it waits:
// "0.5 of 2 GB · transcripts are already safe. Sound waits for Wi-Fi."
std::string transferStatusText(const SyncTransfer& transfer, bool sendsSoundOverMobileData, const std::string& locale);
// Pausing and resuming are offered for backups only.
bool offersPauseOrResume(const SyncTransfer& transfer);
// "Resume" while the user has paused the backup, else "Pause".
std::string pauseOrResumeTitle(const SyncTransfer& transfer);
// "Sending 42%", "Waiting for Wi-Fi"…; for the cloud-only mark, the spoken
// label of its symbol. Fractions are kept within 0…1.
std::string recordingMarkText(const SyncRecordingMark& mark, DeviceKind kind, const std::string& locale);

}  // namespace tolva::SyncUI
