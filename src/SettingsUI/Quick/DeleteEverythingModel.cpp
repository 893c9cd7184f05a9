#include "SettingsUI/Quick/DeleteEverythingModel.hpp"

#include "SettingsUI/DeleteEverythingWording.hpp"

namespace tolva::SettingsUI {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DeleteEverythingModel::DeleteEverythingModel(Deletion deletion, std::function<void()> onCancel,
                                             std::optional<long long> recordingCount, DeviceCapacity::DeviceKind kind,
                                             BiometryKind biometry, QObject* parent)
    : QObject(parent),
      deletion_(std::move(deletion)),
      onCancel_(std::move(onCancel)),
      recordingCount_(recordingCount),
      kind_(kind),
      biometry_(biometry) {}

QString DeleteEverythingModel::everywhereDetail() const { return qt(SettingsUI::everywhereDetail(recordingCount_)); }
QString DeleteEverythingModel::thisDeviceTitle() const { return qt(thisDeviceOnlyText(kind_)); }
QString DeleteEverythingModel::thisDeviceDetail() const { return qt(leavingSyncText(kind_)); }
QString DeleteEverythingModel::warning() const { return qt(deletionWarning(scope_)); }
QString DeleteEverythingModel::authenticationSentence() const {
  return qt(SettingsUI::authenticationSentence(biometry_, kind_));
}
QString DeleteEverythingModel::deleteTitle() const { return qt(deleteButtonTitle(scope_, kind_)); }

QString DeleteEverythingModel::failureText() const {
  if (!failure_) return {};
  return qt(syncFailureMessage(*failure_).value_or(""));
}

void DeleteEverythingModel::chooseEverywhere(bool everywhere) {
  const auto scope = everywhere ? SyncDeletionScope::everywhere : SyncDeletionScope::thisDeviceOnly;
  if (scope == scope_) return;
  scope_ = scope;
  emit changed();
}

void DeleteEverythingModel::cancel() {
  if (onCancel_) onCancel_();
}

void DeleteEverythingModel::deleteNow() {
  if (working_ || deleted_) return;
  working_ = true;
  failure_.reset();
  emit changed();
  calls_.run(
      this, {}, [deletion = deletion_, scope = scope_](TolvaCore::StopToken) { return deletion(scope); },
      [this](ScreenRuntime::Outcome<std::optional<SyncFailure>> outcome) {
        working_ = false;
        failure_ = outcome.succeeded() ? outcome.value() : SyncFailure::failed;
        deleted_ = !failure_;
        emit changed();
      });
}

}  // namespace tolva::SettingsUI
