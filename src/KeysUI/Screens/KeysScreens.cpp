#include "KeysUI/Screens/KeysScreens.hpp"

#include "KeysUI/Quick/PairingExistingDeviceModel.hpp"
#include "KeysUI/Quick/PairingNewDeviceModel.hpp"
#include "KeysUI/Quick/RecoveryKeyScreenModel.hpp"
#include "KeysUI/Quick/SyncPairingMakers.hpp"
#include "KeysUI/RecoveryKeyPrint.hpp"
#include "ScreenRuntime/SystemScreenClock.hpp"
#include "SyncUI/SampleSync.hpp"
#include "SyncUI/SampleSyncService.hpp"

namespace tolva::KeysUI {

namespace {

const char* const sampleKey = "K7PQ-M2XD-9RTH-4WNB-C8FJ-V3LS-Y6GE-ZA5U";
// Sample screens read the same in every run.
const TolvaCore::Date sampleNow = TolvaCore::Date::fromUnixSeconds(1'796'300'000);

ScreenRuntime::SystemScreenClock& sampleClock() {
  static ScreenRuntime::SystemScreenClock clock;
  return clock;
}

QVariantMap withModel(QObject* model) { return QVariantMap{{"model", QVariant::fromValue(model)}}; }

std::shared_ptr<SyncUI::SampleSyncService> sampleService() {
  return std::make_shared<SyncUI::SampleSyncService>(SyncUI::SampleSync::status(sampleNow.advanced(-3'600), false),
                                                     std::nullopt, SyncUI::SampleSync::estimate(), false,
                                                     [] { return sampleNow; });
}

// The desktop's scanner: the camera where there is one, else pictures; none
// for the paste-only screens.
CodeScanner* sampleScanner(bool scans, QObject* owner) {
  return scans ? new CodeScanner(CodeScanner::Source::picturesOnly, owner) : nullptr;
}

TolvaUI::GalleryScreen recoveryKeyScreen(const char* name, RecoveryKeyScreenModel::Purpose purpose) {
  return {name, "Tolva.KeysUI", "RecoveryKeyScreen", [purpose](QObject* owner) {
            // As on the desktop: printing, and no password store to save to.
            return withModel(new RecoveryKeyScreenModel(sampleKey, purpose, {{}, printRecoveryKeyWithDialog}, owner));
          }};
}

TolvaUI::GalleryScreen newDeviceScreen(const char* name, bool scans) {
  return {name, "Tolva.KeysUI", "PairingNewDeviceView", [scans](QObject* owner) {
            return withModel(new PairingNewDeviceModel(sampleService(), sampleScanner(scans, owner), owner));
          }};
}

TolvaUI::GalleryScreen existingDeviceScreen(const char* name, bool scans) {
  return {name, "Tolva.KeysUI", "PairingExistingDeviceView", [scans](QObject* owner) {
            return withModel(new PairingExistingDeviceModel(sampleService(), sampleClock(), [] { return sampleNow; },
                                                            sampleScanner(scans, owner), owner));
          }};
}

}  // namespace

SyncUI::PairingMakers samplePairingMakers() {
  return syncPairingMakers(sampleClock(), [] { return sampleNow; }, std::nullopt);
}

std::vector<TolvaUI::GalleryScreen> keysScreens() {
  return {
      recoveryKeyScreen("keys.recoveryKey.afterTurningOn", RecoveryKeyScreenModel::Purpose::afterTurningOn),
      recoveryKeyScreen("keys.recoveryKey.reminder", RecoveryKeyScreenModel::Purpose::reminder),
      newDeviceScreen("keys.pairing.newDevice", false),
      newDeviceScreen("keys.pairing.newDevice.pictures", true),
      existingDeviceScreen("keys.pairing.existingDevice", false),
      existingDeviceScreen("keys.pairing.existingDevice.pictures", true),
  };
}

}  // namespace tolva::KeysUI
