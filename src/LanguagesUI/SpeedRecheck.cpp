#include "LanguagesUI/SpeedRecheck.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::LanguagesUI {

std::string speedRecheckNote(SpeedRecheckState state) {
  switch (state) {
    case SpeedRecheckState::idle:
      return SettingsUI::localized("The speed can be measured again, for example after a system update.");
    case SpeedRecheckState::running: return SettingsUI::localized("Measuring the speed. This can take a few minutes.");
    case SpeedRecheckState::stillTooSlow:
      return SettingsUI::localized("Measured again: transcribing here is still slower than the recording itself.");
    case SpeedRecheckState::failed: break;
  }
  return SettingsUI::localized("The speed could not be measured. Try again in a moment.");
}

bool isCaution(SpeedRecheckState state) {
  return state == SpeedRecheckState::stillTooSlow || state == SpeedRecheckState::failed;
}

}  // namespace tolva::LanguagesUI
