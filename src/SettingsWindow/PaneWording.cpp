#include "SettingsWindow/PaneWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsWindow {

using SettingsUI::AutoLockDelay;
using SettingsUI::RetentionSettings;

std::string appUseSubtitle(Modes::AppUse use) {
  return SettingsUI::localized(use == Modes::AppUse::therapy
                                   ? "Therapy features on: patient files, approval, keeping periods and the activity log"
                                   : "Recording and transcription, without the therapy features");
}

std::string lockDelayText(AutoLockDelay delay) {
  switch (delay) {
    case AutoLockDelay::immediately: return SettingsUI::localized("When I leave Tolva");
    case AutoLockDelay::oneMinute: return SettingsUI::localized("After 1 minute away");
    case AutoLockDelay::fiveMinutes: return SettingsUI::localized("After 5 minutes away");
    case AutoLockDelay::fifteenMinutes: return SettingsUI::localized("After 15 minutes away");
  }
  return {};
}

std::string audioKeepingText(std::int64_t value) {
  if (value == RetentionSettings::keepForever) return SettingsUI::localized("Never");
  return SettingsUI::localizedNumber("%lld days after approval", value);
}

std::string transcriptKeepingText(std::int64_t value) {
  if (value == RetentionSettings::keepForever) return SettingsUI::localized("Without an end date");
  return SettingsUI::localizedNumber("%lld years", value);
}

}  // namespace tolva::SettingsWindow
