#pragma once
// The "Therapy features" switch: switching off with patient files asks first.
#include "Modes/AppUse.hpp"

#include <string>

namespace tolva::SettingsUI {

struct AppUseSwitch {
  Modes::AppUse use = Modes::AppUse::general;
  bool isConfirmingSwitchOff = false;

  bool isOn() const { return use == Modes::AppUse::therapy; }
  // Turning on is immediate; turning off asks while patient files exist.
  void turn(bool on, long long patientFileCount);
  void confirmSwitchOff();
  void cancelSwitchOff();

  std::string detail() const;
  static std::string confirmationMessage(long long patientFileCount);
  static bool showsPatientFileNote(long long patientFileCount) { return patientFileCount >= 1; }
  static std::string patientFileNoteTitle(long long patientFileCount);
};

}  // namespace tolva::SettingsUI
