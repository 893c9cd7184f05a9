#include "SettingsUI/DeleteEverythingWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsUI {

std::string everywhereDetail(std::optional<long long> recordingCount) {
  if (!recordingCount || *recordingCount < 1)
    return localized("Every recording, its transcript, all folders, your voice sample and the key itself. Your other "
                     "devices erase their copies the next time they are online.");
  return localizedNumber("%lld recordings, their transcripts, all folders, your voice sample and the key itself. Your "
                         "other devices erase their copies the next time they are online.",
                         *recordingCount);
}

std::string deletionWarning(SyncDeletionScope scope) {
  if (scope == SyncDeletionScope::everywhere)
    return localized("This cannot be undone. Once the key is destroyed, no copy can be read again, wherever it is, "
                     "including any that Apple's servers have not yet cleared. A recovery key you saved stops working "
                     "too.");
  return localized("This cannot be undone on this device. Your library stays in iCloud, and you can bring it back here "
                   "by turning sync on again.");
}

std::string authenticationSentence(BiometryKind biometry, DeviceCapacity::DeviceKind kind) {
  if (biometry != BiometryKind::none) return localizedFormat("You will be asked for %@.", {biometryName(biometry)});
  return localized(kind == DeviceCapacity::DeviceKind::mac ? "You will be asked for the computer's password."
                                                           : "You will be asked for the passcode.");
}

std::string deleteButtonTitle(SyncDeletionScope scope, DeviceCapacity::DeviceKind kind) {
  if (scope == SyncDeletionScope::everywhere) return localized("Delete on all devices and in iCloud");
  return deleteOnThisDeviceOnlyText(kind);
}

}  // namespace tolva::SettingsUI
