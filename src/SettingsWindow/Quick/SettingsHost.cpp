#include "SettingsWindow/Quick/SettingsHost.hpp"

namespace tolva::SettingsWindow {

// Out of line, so the interface's meta-object has one home.
SettingsHost::~SettingsHost() = default;

}  // namespace tolva::SettingsWindow
