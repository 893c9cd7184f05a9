#include "KeysUI/PairingNewDevice.hpp"

namespace tolva::KeysUI {

PairingNewDevice::PairingNewDevice(std::shared_ptr<SyncProviding> service, std::shared_ptr<PairingCalls> calls)
    : service_(std::move(service)), calls_(std::move(calls)) {}

void PairingNewDevice::setTypedCode(std::string code) {
  assign(typedCode_, std::move(code), PairingChange::typedCode, observer_);
}

void PairingNewDevice::setStep(Step step) { assign(step_, std::move(step), PairingChange::step, observer_); }

void PairingNewDevice::setFailure(std::optional<PairingFailure> failure) {
  assign(failure_, std::move(failure), PairingChange::failure, observer_, sameFailure);
}

void PairingNewDevice::setWorking(bool working) {
  assign(isWorking_, working, PairingChange::isWorking, observer_);
}

void PairingNewDevice::start() {
  if (step_.kind == Step::Kind::preparing && !isWorking_) makeRequest();
}

void PairingNewDevice::makeRequest() {
  setWorking(true);
  calls_->run([this, service = service_]() -> std::function<void()> {
    try {
      auto code = service->makePairingRequest();
      return [this, code] {
        assign(requestCode_, std::optional(code), PairingChange::requestCode, observer_);
        setFailure(std::nullopt);
        setStep({Step::Kind::showRequest, code});
        setWorking(false);
      };
    } catch (const PairingFailure& failure) {
      return [this, failure] { setFailure(failure);
        setWorking(false); };
    } catch (const SyncUI::SyncError& error) {
      return [this, failure = PairingFailure(PairingFailure::Kind::failed, error.failure)] {
        setFailure(failure);
        setWorking(false);
      };
    }
  });
}

void PairingNewDevice::goToScanAnswer() {
  setFailure(std::nullopt);
  setStep({Step::Kind::scanAnswer, {}});
}

void PairingNewDevice::backToRequest() {
  if (!requestCode_) return;
  setFailure(std::nullopt);
  setStep({Step::Kind::showRequest, *requestCode_});
}

void PairingNewDevice::accept(const std::string& code) {
  if (step_.kind != Step::Kind::scanAnswer || isWorking_) return;
  setWorking(true);
  calls_->run([this, service = service_, code]() -> std::function<void()> {
    try {
      service->acceptPairingAnswer(code);
      return [this] {
        setTypedCode({});
        setFailure(std::nullopt);
        setStep({Step::Kind::done, {}});
        setWorking(false);
      };
    } catch (const PairingFailure& failure) {
      return [this, failure] { setFailure(failure);
        setWorking(false); };
    }
  });
}

void PairingNewDevice::startAgain() {
  setTypedCode({});
  assign(requestCode_, std::optional<std::string>(), PairingChange::requestCode, observer_);
  setStep({});
  makeRequest();
}

}  // namespace tolva::KeysUI
