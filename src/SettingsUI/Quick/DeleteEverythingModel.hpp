#pragma once
#include "DeviceCapacity/DeviceKind.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "SettingsUI/ServiceValues.hpp"
#include "SettingsUI/SyncWording.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tolva::SettingsUI {

// The screen on which the reach of deleting everything is chosen and the
// deletion started. The host's deletion runs on a worker; while it runs the
// delete button is off, and its failure is shown under the warning.
class DeleteEverythingModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(bool isEverywhere READ isEverywhere NOTIFY changed)
  Q_PROPERTY(bool isWorking READ isWorking NOTIFY changed)
  Q_PROPERTY(bool isDeleted READ isDeleted NOTIFY changed)
  Q_PROPERTY(QString everywhereDetail READ everywhereDetail CONSTANT)
  Q_PROPERTY(QString thisDeviceTitle READ thisDeviceTitle CONSTANT)
  Q_PROPERTY(QString thisDeviceDetail READ thisDeviceDetail CONSTANT)
  Q_PROPERTY(QString warning READ warning NOTIFY changed)
  Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
  Q_PROPERTY(QString authenticationSentence READ authenticationSentence CONSTANT)
  Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY changed)

 public:
  // Deletes in the chosen reach; blocks. None on success.
  using Deletion = std::function<std::optional<SyncFailure>(SyncDeletionScope)>;

  DeleteEverythingModel(Deletion deletion, std::function<void()> onCancel, std::optional<long long> recordingCount,
                        DeviceCapacity::DeviceKind kind, BiometryKind biometry, QObject* parent = nullptr);

  bool isEverywhere() const { return scope_ == SyncDeletionScope::everywhere; }
  bool isWorking() const { return working_; }
  bool isDeleted() const { return deleted_; }
  QString everywhereDetail() const;
  QString thisDeviceTitle() const;
  QString thisDeviceDetail() const;
  QString warning() const;
  QString failureText() const;
  QString authenticationSentence() const;
  QString deleteTitle() const;
  SyncDeletionScope scope() const { return scope_; }

  Q_INVOKABLE void chooseEverywhere(bool everywhere);
  Q_INVOKABLE void cancel();
  // Ignored while a deletion runs.
  Q_INVOKABLE void deleteNow();

 signals:
  void changed();

 private:
  Deletion deletion_;
  std::function<void()> onCancel_;
  std::optional<long long> recordingCount_;
  DeviceCapacity::DeviceKind kind_;
  BiometryKind biometry_;
  SyncDeletionScope scope_ = SyncDeletionScope::thisDeviceOnly;
  std::optional<SyncFailure> failure_;
  bool working_ = false;
  bool deleted_ = false;
  ScreenRuntime::EngineCalls calls_{1};
};

}  // namespace tolva::SettingsUI
