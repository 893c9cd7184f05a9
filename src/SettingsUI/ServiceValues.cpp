#include "SettingsUI/ServiceValues.hpp"

namespace tolva::SettingsUI {

std::string biometryName(BiometryKind kind) {
  switch (kind) {
    case BiometryKind::faceID: return "Face ID";
    case BiometryKind::touchID: return "Touch ID";
    case BiometryKind::opticID: return "Optic ID";
    case BiometryKind::none: break;
  }
  return {};
}

}  // namespace tolva::SettingsUI
