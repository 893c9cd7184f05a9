#include "KeysUI/PairingExistingDevice.hpp"

namespace tolva::KeysUI {

PairingExistingDevice::PairingExistingDevice(std::shared_ptr<SyncProviding> service,
                                             std::shared_ptr<PairingCalls> calls)
    : service_(std::move(service)), calls_(std::move(calls)) {}

void PairingExistingDevice::setTypedCode(std::string code) {
  assign(typedCode_, std::move(code), PairingChange::typedCode, observer_);
}

void PairingExistingDevice::setFailure(std::optional<PairingFailure> failure) {
  assign(failure_, std::move(failure), PairingChange::failure, observer_, sameFailure);
}

void PairingExistingDevice::setWorking(bool working) {
  assign(isWorking_, working, PairingChange::isWorking, observer_);
}

void PairingExistingDevice::answer(const std::string& code) {
  if (step_.kind == Step::Kind::scanRequest && !isWorking_) makeAnswer(code);
}

void PairingExistingDevice::makeNewCode() {
  if (request_ && !isWorking_) makeAnswer(*request_);
}

void PairingExistingDevice::makeAnswer(const std::string& code) {
  setWorking(true);
  calls_->run([this, service = service_, code]() -> std::function<void()> {
    try {
      auto answer = service->answerPairingRequest(code);
      return [this, code, answer] {
        assign(request_, std::optional(code), PairingChange::request, observer_);
        setTypedCode({});
        setFailure(std::nullopt);
        assign(step_, Step{Step::Kind::showAnswer, answer}, PairingChange::step, observer_);
        setWorking(false);
      };
    } catch (const PairingFailure& failure) {
      return [this, failure] { setFailure(failure);
        setWorking(false); };
    }
  });
}

}  // namespace tolva::KeysUI
