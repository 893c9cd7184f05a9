#include "KeysUI/Quick/PairingNewDeviceModel.hpp"

#include "KeysUI/KeysWording.hpp"
#include "KeysUI/Quick/EnginePairingCalls.hpp"
#include "KeysUI/Quick/PairingCodeCopy.hpp"

namespace tolva::KeysUI {

static_assert(int(PairingNewDeviceModel::Step::done) == int(PairingNewDevice::Step::Kind::done));

PairingNewDeviceModel::PairingNewDeviceModel(std::shared_ptr<SyncProviding> service, CodeScanner* scanner,
                                             QObject* parent)
    : QObject(parent), model_(std::move(service), std::make_shared<EnginePairingCalls>(calls_, this)),
      scanner_(scanner) {
  model_.setObserver([this](PairingChange change) { changed(change); });
}

QString PairingNewDeviceModel::failureText() const {
  return QString::fromStdString(pairingFailureMessage(model_.failure()));
}

bool PairingNewDeviceModel::offersStartAgain() const {
  return model_.failure() && model_.failure()->kind == PairingFailure::Kind::alreadyUsed;
}

bool PairingNewDeviceModel::canUseTypedCode() const {
  return canUsePastedCode(model_.typedCode(), model_.isWorking());
}

void PairingNewDeviceModel::copyRequestCode() const { copyPairingCode(requestCode()); }

void PairingNewDeviceModel::changed(PairingChange change) {
  switch (change) {
    case PairingChange::step:
      emit stepChanged();
      return;
    case PairingChange::failure:
      emit failureChanged();
      return;
    case PairingChange::isWorking:
      emit isWorkingChanged();
      emit canUseTypedCodeChanged();
      return;
    case PairingChange::typedCode:
      emit typedCodeChanged();
      emit canUseTypedCodeChanged();
      return;
    case PairingChange::requestCode:
    case PairingChange::request:
      return;
  }
}

}  // namespace tolva::KeysUI
