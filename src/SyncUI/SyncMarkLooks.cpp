#include "SyncUI/SyncMarkLooks.hpp"

#include "SettingsUI/SettingsStrings.hpp"
#include "SyncUI/TransferWording.hpp"

namespace tolva::SyncUI {

CloudButtonLook cloudButtonLook(const SyncStatus& status) {
  if (!status.problems.empty())
    return {true, "exclamationmark.icloud", SettingsUI::localized("iCloud sync needs you")};
  return {false, "icloud.and.arrow.up", SettingsUI::localized("iCloud sync: sending")};
}

RecordingMarkLook recordingMarkLook(const SyncRecordingMark& mark, DeviceKind kind, const std::string& locale) {
  using Kind = SyncRecordingMark::Kind;
  using Style = RecordingMarkLook::Style;
  const auto text = recordingMarkText(mark, kind, locale);
  switch (mark.kind) {
    case Kind::sending:
    case Kind::downloading: return {Style::progress, text, {}, text};
    case Kind::waitingForWiFi:
    case Kind::waitingForLowDataModeOff:
    case Kind::waitingForConnection: return {Style::waiting, text, {}, text};
    case Kind::soundInICloudOnly: break;
  }
  return {Style::symbol, {}, "icloud.and.arrow.down", text};
}

}  // namespace tolva::SyncUI
