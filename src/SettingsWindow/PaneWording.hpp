#pragma once
// The texts of the General and Privacy panes that depend on a setting.
#include "Modes/AppUse.hpp"
#include "SettingsUI/PrivacySettings.hpp"

#include <cstdint>
#include <string>

namespace tolva::SettingsWindow {

// Beneath "How you use Tolva".
std::string appUseSubtitle(Modes::AppUse use);

// The lock delay picker's text for a delay.
std::string lockDelayText(SettingsUI::AutoLockDelay delay);

// A choice of "Delete recordings": "Never" for keeping forever.
std::string audioKeepingText(std::int64_t value);
// A choice of "Keep transcripts": "Without an end date" for keeping forever.
std::string transcriptKeepingText(std::int64_t value);

}  // namespace tolva::SettingsWindow
