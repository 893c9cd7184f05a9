#include "KeysUI/Screens/KeysScreens.hpp"

#include "KeysUI/Quick/RecoveryKeyScreenModel.hpp"
#include "KeysUI/RecoveryKeyPrint.hpp"

namespace tolva::KeysUI {

namespace {

const char* const sampleKey = "K7PQ-M2XD-9RTH-4WNB-C8FJ-V3LS-Y6GE-ZA5U";

TolvaUI::GalleryScreen recoveryKeyScreen(const char* name, RecoveryKeyScreenModel::Purpose purpose) {
  return {name, "Tolva.KeysUI", "RecoveryKeyScreen", [purpose](QObject* owner) {
            // As on the desktop: printing, and no password store to save to.
            auto* model = new RecoveryKeyScreenModel(sampleKey, purpose, {{}, printRecoveryKeyWithDialog}, owner);
            return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(model))}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> keysScreens() {
  return {
      recoveryKeyScreen("keys.recoveryKey.afterTurningOn", RecoveryKeyScreenModel::Purpose::afterTurningOn),
      recoveryKeyScreen("keys.recoveryKey.reminder", RecoveryKeyScreenModel::Purpose::reminder),
  };
}

}  // namespace tolva::KeysUI
