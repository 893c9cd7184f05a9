#include "SettingsUI/Quick/AppUseModel.hpp"

namespace tolva::SettingsUI {

AppUseModel::AppUseModel(Modes::AppUse use, qint64 patientFileCount, QObject* parent)
    : QObject(parent), state_{use}, count_(patientFileCount) {}

template <class Change>
void AppUseModel::apply(Change change) {
  const auto before = state_;
  change(state_);
  if (before.use != state_.use || before.isConfirmingSwitchOff != state_.isConfirmingSwitchOff) emit changed();
}

void AppUseModel::turn(bool on) {
  apply([&](AppUseSwitch& s) { s.turn(on, count_); });
}

void AppUseModel::answerSwitchOff(bool confirmed) {
  apply([&](AppUseSwitch& s) { confirmed ? s.confirmSwitchOff() : s.cancelSwitchOff(); });
}

}  // namespace tolva::SettingsUI
