#pragma once
#include "LanguagesUI/DeviceNotSupportedWording.hpp"
#include "LanguagesUI/Quick/SpeedRecheckModel.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tolva::LanguagesUI {

// The screen that tells this device it cannot transcribe: its wording, the
// speed recheck (only for a device found too slow) and the two callbacks of
// its host.
class DeviceNotSupportedModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(QString headline READ headline CONSTANT)
  Q_PROPERTY(QString reason READ reason CONSTANT)
  Q_PROPERTY(QString readsLine READ readsLine CONSTANT)
  Q_PROPERTY(QString recordsLine READ recordsLine CONSTANT)
  Q_PROPERTY(QString transcribeHereLine READ transcribeHereLine CONSTANT)
  Q_PROPERTY(QString syncParagraph READ syncParagraph CONSTANT)
  Q_PROPERTY(QString continueTitle READ continueTitle CONSTANT)
  Q_PROPERTY(tolva::LanguagesUI::SpeedRecheckModel* recheck READ recheck CONSTANT)

 public:
  struct Callbacks {
    std::function<void()> onContinue;
    std::function<void()> onShowWhichDevices;
  };

  // None when the assessment names no blocker. A recheck offer is kept only
  // for a device found too slow.
  static DeviceNotSupportedModel* make(const DeviceCapacity::DeviceAssessment& assessment, bool isSyncOn,
                                       bool offersSync, std::optional<SpeedRecheckOffer> recheck, Callbacks callbacks,
                                       QObject* parent = nullptr);

  QString headline() const { return QString::fromStdString(wording_.headline()); }
  QString reason() const { return QString::fromStdString(wording_.reason()); }
  QString readsLine() const { return QString::fromStdString(DeviceNotSupportedWording::readsLine()); }
  QString recordsLine() const { return QString::fromStdString(DeviceNotSupportedWording::recordsLine()); }
  QString transcribeHereLine() const { return QString::fromStdString(wording_.transcribeHereLine()); }
  QString syncParagraph() const { return QString::fromStdString(wording_.syncParagraph()); }
  QString continueTitle() const { return QString::fromStdString(wording_.continueTitle()); }
  // Null when no recheck is offered.
  SpeedRecheckModel* recheck() const { return recheck_; }
  const DeviceNotSupportedWording& wording() const { return wording_; }

  Q_INVOKABLE void continueOn();
  Q_INVOKABLE void showWhichDevices();

 private:
  DeviceNotSupportedModel(DeviceNotSupportedWording wording, Callbacks callbacks, QObject* parent);
  DeviceNotSupportedWording wording_;
  Callbacks callbacks_;
  SpeedRecheckModel* recheck_ = nullptr;
};

}  // namespace tolva::LanguagesUI
