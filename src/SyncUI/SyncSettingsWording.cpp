#include "SyncUI/SyncSettingsWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"
#include "SyncUI/SyncAmountWording.hpp"
#include "SyncUI/SyncProblemCardContent.hpp"

namespace tolva::SyncUI {

using SettingsUI::localized;
using SettingsUI::localizedFormat;

std::string syncStatusText(const SyncStatus& status, DeviceKind kind, TolvaCore::Date now, const std::string& locale,
                           const TolvaCore::Calendar& calendar) {
  if (!status.isOn) return syncOffText(kind);
  if (!status.problems.empty()) return problemCardContent(status.problems.front(), kind).title;
  if (status.needsLibraryKey) return localized("Waiting for your key");
  if (status.transfer) {
    const auto done = std::to_string(status.transfer->recordingsDone);
    const auto total = std::to_string(status.transfer->recordingsTotal);
    return localizedFormat(status.transfer->direction == SyncTransfer::Direction::receiving
                               ? "Bringing your library · %lld of %lld"
                               : "Backing up · %lld of %lld",
                           {done, total});
  }
  if (status.isWaitingForICloud) return localized("Waiting for iCloud");
  if (status.lastSync)
    return localizedFormat("Up to date · %@", {syncTimeText(*status.lastSync, now, locale, calendar)});
  return localized("Up to date");
}

std::string deviceTierText(const SyncDevice& device) {
  using DeviceCapacity::DeviceTier;
  switch (device.tier) {
    case DeviceTier::transcribes:
      return localized(device.transcribesForOtherDevices ? "Transcribes · also prepares recordings from other devices"
                                                         : "Transcribes");
    case DeviceTier::transcribesSlowly:
      return localized(device.transcribesForOtherDevices
                           ? "Transcribes slowly · also prepares recordings from other devices"
                           : "Transcribes slowly");
    case DeviceTier::readsAndRecordsOnly: break;
  }
  return localized("Reads and records only");
}

}  // namespace tolva::SyncUI
