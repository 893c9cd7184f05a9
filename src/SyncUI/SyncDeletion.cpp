#include "SyncUI/SyncDeletion.hpp"

#include "SettingsUI/DeleteEverythingWording.hpp"
#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SyncUI {

DeletionPrompt deletionPrompt(const SyncStatus& status) {
  return status.isOn ? DeletionPrompt::chooseScope : DeletionPrompt::confirmOnThisDevice;
}

SyncDeletionScope scopeToDelete(DeletionPrompt prompt, SyncDeletionScope chosen) {
  return prompt == DeletionPrompt::chooseScope ? chosen : SyncDeletionScope::thisDeviceOnly;
}

DeletionSheetText deletionSheetText(DeletionPrompt prompt, SyncDeletionScope chosen,
                                    std::optional<int> recordingCount, DeviceKind kind,
                                    SettingsUI::BiometryKind biometry) {
  const auto scope = scopeToDelete(prompt, chosen);
  DeletionSheetText text;
  text.authentication = SettingsUI::authenticationSentence(biometry, kind);
  text.deleteTitle = SettingsUI::deleteButtonTitle(scope, kind);
  if (prompt == DeletionPrompt::confirmOnThisDevice) {
    text.title = deleteEverythingHereTitle(kind);
    text.message = deletedForGoodText(kind);
    return text;
  }
  text.title = SettingsUI::localized("Delete everything?");
  text.message = SettingsUI::localized("iCloud sync is on, so choose how far the deletion goes.");
  text.everywhereDetail = SettingsUI::everywhereDetail(recordingCount ? std::optional<long long>(*recordingCount)
                                                                      : std::nullopt);
  text.thisDeviceTitle = SettingsUI::thisDeviceOnlyText(kind);
  text.thisDeviceDetail = SettingsUI::leavingSyncText(kind);
  text.warning = SettingsUI::deletionWarning(scope);
  return text;
}

}  // namespace tolva::SyncUI
