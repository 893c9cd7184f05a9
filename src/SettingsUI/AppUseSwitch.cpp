#include "SettingsUI/AppUseSwitch.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsUI {

void AppUseSwitch::turn(bool on, long long patientFileCount) {
  if (on) {
    use = Modes::AppUse::therapy;
  } else if (patientFileCount > 0) {
    isConfirmingSwitchOff = true;
  } else {
    use = Modes::AppUse::general;
  }
}

void AppUseSwitch::confirmSwitchOff() {
  use = Modes::AppUse::general;
  isConfirmingSwitchOff = false;
}

void AppUseSwitch::cancelSwitchOff() { isConfirmingSwitchOff = false; }

std::string AppUseSwitch::detail() const {
  return localized(isOn() ? "On" : "Off: recording and transcription only");
}

std::string AppUseSwitch::confirmationMessage(long long patientFileCount) {
  return localizedNumber("Your %lld patient files stay as they are, with their keeping periods. You can switch the "
                         "therapy features on again at any time.",
                         patientFileCount);
}

std::string AppUseSwitch::patientFileNoteTitle(long long patientFileCount) {
  return localizedNumber("You have %lld patient files", patientFileCount);
}

}  // namespace tolva::SettingsUI
