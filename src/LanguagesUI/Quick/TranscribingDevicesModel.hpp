#pragma once
#include "LanguagesUI/Quick/SpeedRecheckModel.hpp"
#include "LanguagesUI/TranscribingDevices.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tolva::LanguagesUI {

// Which devices can transcribe: the requirements, this device's standing
// with its real figures, the owner's other devices and, for a device found
// too slow, the speed recheck. Read-only but for Done and the recheck.
class TranscribingDevicesModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(bool showsDone READ showsDone CONSTANT)
  Q_PROPERTY(QString explanation READ explanation CONSTANT)
  Q_PROPERTY(QStringList requirements READ requirements CONSTANT)
  Q_PROPERTY(QString thisDeviceHeading READ thisDeviceHeading CONSTANT)
  Q_PROPERTY(QString tierText READ tierText CONSTANT)
  Q_PROPERTY(QString standingText READ standingText CONSTANT)
  Q_PROPERTY(bool standingIsCaution READ standingIsCaution CONSTANT)
  Q_PROPERTY(QVariantList otherDevices READ otherDevices CONSTANT)
  Q_PROPERTY(QString closingNote READ closingNote CONSTANT)
  Q_PROPERTY(tolva::LanguagesUI::SpeedRecheckModel* recheck READ recheck CONSTANT)

 public:
  TranscribingDevicesModel(DeviceCapacity::DeviceAssessment assessment, std::vector<TranscribingDevice> devices,
                           std::optional<SpeedRecheckOffer> recheck, std::function<void()> onDone,
                           QObject* parent = nullptr);

  bool showsDone() const { return static_cast<bool>(onDone_); }
  QString explanation() const { return QString::fromStdString(transcribingExplanation()); }
  QStringList requirements() const;
  QString thisDeviceHeading() const { return QString::fromStdString(thisDeviceText(assessment_.facts.kind)); }
  QString tierText() const { return QString::fromStdString(LanguagesUI::tierText(assessment_.tier)); }
  QString standingText() const { return QString::fromStdString(LanguagesUI::standingText(assessment_)); }
  bool standingIsCaution() const { return assessment_.tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly; }
  QVariantList otherDevices() const;
  QString closingNote() const { return QString::fromStdString(cannotTranscribeNote()); }
  SpeedRecheckModel* recheck() const { return recheck_; }

  Q_INVOKABLE void done();

 private:
  DeviceCapacity::DeviceAssessment assessment_;
  std::vector<TranscribingDevice> devices_;
  std::function<void()> onDone_;
  SpeedRecheckModel* recheck_ = nullptr;
};

}  // namespace tolva::LanguagesUI
