#include "LanguagesUI/Quick/TranscribingDevicesModel.hpp"

namespace tolva::LanguagesUI {

TranscribingDevicesModel::TranscribingDevicesModel(DeviceCapacity::DeviceAssessment assessment,
                                                   std::vector<TranscribingDevice> devices,
                                                   std::optional<SpeedRecheckOffer> recheck,
                                                   std::function<void()> onDone, QObject* parent)
    : QObject(parent), assessment_(std::move(assessment)), devices_(std::move(devices)), onDone_(std::move(onDone)) {
  const bool tooSlow = assessment_.blocker &&
                       std::holds_alternative<DeviceCapacity::TranscriptionBlocker::TooSlow>(assessment_.blocker->reason);
  if (recheck && tooSlow) recheck_ = new SpeedRecheckModel(std::move(*recheck), this);
}

QStringList TranscribingDevicesModel::requirements() const {
  QStringList list;
  for (const auto& text : transcribingRequirements()) list.append(QString::fromStdString(text));
  return list;
}

QVariantList TranscribingDevicesModel::otherDevices() const {
  QVariantList list;
  for (const auto& device : LanguagesUI::otherDevices(devices_))
    list.append(QVariantMap{{"id", QString::fromStdString(device.id)},
                            {"name", QString::fromStdString(device.name)},
                            {"tier", QString::fromStdString(LanguagesUI::tierText(device.tier))},
                            {"isCaution", device.tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly}});
  return list;
}

void TranscribingDevicesModel::done() {
  if (onDone_) onDone_();
}

}  // namespace tolva::LanguagesUI
