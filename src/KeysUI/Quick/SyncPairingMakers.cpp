#include "KeysUI/Quick/SyncPairingMakers.hpp"

#include "KeysUI/Quick/PairingExistingDeviceModel.hpp"
#include "KeysUI/Quick/PairingNewDeviceModel.hpp"

namespace tolva::KeysUI {

namespace {

// The scanner goes with the model it serves.
template <class Model>
Model* withScanner(std::optional<CodeScanner::Source> scanning, QObject* parent,
                   const std::function<Model*(CodeScanner*)>& make) {
  auto* scanner = scanning ? new CodeScanner(*scanning, parent) : nullptr;
  auto* model = make(scanner);
  if (scanner) scanner->setParent(model);
  return model;
}

}  // namespace

SyncUI::PairingMakers syncPairingMakers(ScreenRuntime::ScreenClock& clock, CodeCountdown::WallClock wallNow,
                                        std::optional<CodeScanner::Source> scanning) {
  return {
      [scanning](std::shared_ptr<SyncUI::SyncProviding> service, QObject* parent) -> QObject* {
        return withScanner<PairingNewDeviceModel>(scanning, parent, [&](CodeScanner* scanner) {
          return new PairingNewDeviceModel(std::move(service), scanner, parent);
        });
      },
      [&clock, wallNow, scanning](std::shared_ptr<SyncUI::SyncProviding> service, QObject* parent) -> QObject* {
        return withScanner<PairingExistingDeviceModel>(scanning, parent, [&](CodeScanner* scanner) {
          return new PairingExistingDeviceModel(std::move(service), clock, wallNow, scanner, parent);
        });
      },
  };
}

}  // namespace tolva::KeysUI
