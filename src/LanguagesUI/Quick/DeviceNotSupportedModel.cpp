#include "LanguagesUI/Quick/DeviceNotSupportedModel.hpp"

namespace tolva::LanguagesUI {

DeviceNotSupportedModel::DeviceNotSupportedModel(DeviceNotSupportedWording wording, Callbacks callbacks,
                                                 QObject* parent)
    : QObject(parent), wording_(std::move(wording)), callbacks_(std::move(callbacks)) {}

DeviceNotSupportedModel* DeviceNotSupportedModel::make(const DeviceCapacity::DeviceAssessment& assessment,
                                                       bool isSyncOn, bool offersSync,
                                                       std::optional<SpeedRecheckOffer> recheck, Callbacks callbacks,
                                                       QObject* parent) {
  const auto wording = DeviceNotSupportedWording::of(assessment, isSyncOn, offersSync);
  if (!wording) return nullptr;
  auto* model = new DeviceNotSupportedModel(*wording, std::move(callbacks), parent);
  const bool tooSlow = std::holds_alternative<DeviceCapacity::TranscriptionBlocker::TooSlow>(wording->blocker.reason);
  if (recheck && tooSlow) model->recheck_ = new SpeedRecheckModel(std::move(*recheck), model);
  return model;
}

void DeviceNotSupportedModel::continueOn() {
  if (callbacks_.onContinue) callbacks_.onContinue();
}

void DeviceNotSupportedModel::showWhichDevices() {
  if (callbacks_.onShowWhichDevices) callbacks_.onShowWhichDevices();
}

}  // namespace tolva::LanguagesUI
