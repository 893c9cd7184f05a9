#pragma once
// The texts and decisions of the settings home screen that depend on the
// settings, the device status and the usage mode.
#include "DeviceCapacity/DeviceKind.hpp"
#include "SettingsUI/PrivacySettings.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::SettingsUI {

struct TitledRow {
  std::string title;
  std::string subtitle;
  bool operator==(const TitledRow&) const = default;
};

struct VoiceRow {
  std::string title;
  std::string subtitle;
  std::string trailing;
  bool operator==(const VoiceRow&) const = default;
};

std::string syncRowSubtitle(const PrivacySyncSummary& sync);
TitledRow unlockRow(BiometryKind biometry);
std::string autoLockLabel(AutoLockDelay delay);
std::string nameDisplayLabel(NameDisplay display);
std::string audioKeepingLabel(std::int64_t value);
std::string transcriptKeepingLabel(std::int64_t value);
std::string appUseSubtitle(bool therapy);
// `recordedOn` is the sample's date already formatted for the locale.
VoiceRow voiceRow(bool enrolsVoiceInSetup, const std::optional<std::string>& recordedOn);
std::string documentsTitle(bool showsActivityLog);
std::string deleteFootnote(bool syncIsOn);

enum class DeletionStart { chooseScope, confirm };
DeletionStart deletionStart(bool syncIsOn, bool hasChooseDeletionScope);
std::string deletionConfirmationMessage(bool syncIsOn, DeviceCapacity::DeviceKind kind);

}  // namespace tolva::SettingsUI
