#pragma once
#include "SettingsUI/ServiceContracts.hpp"

namespace tolva::DesktopPlatform {

// The desktop's security status: the login password stands for the
// passcode, and no biometry unlocks the library here.
class DesktopSecurity final : public SettingsUI::DeviceSecurityChecking {
 public:
  SettingsUI::DeviceSecurityStatus currentStatus() override { return {true, SettingsUI::BiometryKind::none}; }
};

}  // namespace tolva::DesktopPlatform
