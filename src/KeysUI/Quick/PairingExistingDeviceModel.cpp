#include "KeysUI/Quick/PairingExistingDeviceModel.hpp"

#include "KeysUI/KeysWording.hpp"
#include "KeysUI/Quick/EnginePairingCalls.hpp"
#include "KeysUI/Quick/PairingCodeCopy.hpp"

namespace tolva::KeysUI {

static_assert(int(PairingExistingDeviceModel::Step::showAnswer) ==
              int(PairingExistingDevice::Step::Kind::showAnswer));

PairingExistingDeviceModel::PairingExistingDeviceModel(std::shared_ptr<SyncProviding> service,
                                                       ScreenRuntime::ScreenClock& clock,
                                                       CodeCountdown::WallClock wallNow, CodeScanner* scanner,
                                                       QObject* parent)
    : QObject(parent), countdown_(clock, std::move(wallNow), this),
      model_(std::move(service), std::make_shared<EnginePairingCalls>(calls_, this)), scanner_(scanner) {
  model_.setObserver([this](PairingChange change) { changed(change); });
}

QString PairingExistingDeviceModel::failureText() const {
  return QString::fromStdString(pairingFailureMessage(model_.failure()));
}

bool PairingExistingDeviceModel::canUseTypedCode() const {
  return canUsePastedCode(model_.typedCode(), model_.isWorking());
}

void PairingExistingDeviceModel::copyAnswerCode() const { copyPairingCode(answerCode()); }

void PairingExistingDeviceModel::changed(PairingChange change) {
  switch (change) {
    case PairingChange::step: {
      const auto& step = model_.step();
      countdown_.setExpires(step.kind == PairingExistingDevice::Step::Kind::showAnswer
                                ? std::optional(step.answer.expires)
                                : std::nullopt);
      emit stepChanged();
      return;
    }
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
