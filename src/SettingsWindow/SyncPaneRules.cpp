#include "SettingsWindow/SyncPaneRules.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsWindow {

bool showsTranscribeArrivals(bool isOn, bool needsLibraryKey, std::optional<DeviceCapacity::DeviceTier> tier) {
  return isOn && !needsLibraryKey && tier != DeviceCapacity::DeviceTier::readsAndRecordsOnly;
}

std::string transcriptWaitExplanation(const std::optional<std::string>& deviceName) {
  if (deviceName) return SettingsUI::localizedFormat("%@ prepares it. It appears here when it is ready.", {*deviceName});
  return SettingsUI::localized("A device of yours that can transcribe prepares it once the recording reaches it.");
}

}  // namespace tolva::SettingsWindow
