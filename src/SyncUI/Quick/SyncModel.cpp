#include "SyncUI/Quick/SyncModel.hpp"

#include "ScreenRuntime/ModelProperty.hpp"
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/SyncAmountWording.hpp"
#include "SyncUI/SyncMarkLooks.hpp"
#include "SyncUI/SyncProblemCardContent.hpp"
#include "SyncUI/SyncSettingsWording.hpp"
#include "SyncUI/TransferWording.hpp"

#include <QPointer>

#include <utility>

namespace tolva::SyncUI {

using ScreenRuntime::assignProperty;
using ScreenRuntime::Outcome;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SyncModel::SyncModel(std::shared_ptr<SyncProviding> service, SyncStatus status, DeviceKind kind,
                     SettingsUI::BiometryKind biometry, std::string locale, TolvaCore::Calendar calendar,
                     std::optional<TolvaCore::Date> now, QObject* parent)
    : QObject(parent),
      service_(std::move(service)),
      status_(std::move(status)),
      kind_(kind),
      biometry_(biometry),
      locale_(std::move(locale)),
      calendar_(std::move(calendar)),
      now_(now) {
  // The sheet's words follow both the status (on or off, the count) and the chosen scope.
  connect(this, &SyncModel::statusChanged, this, &SyncModel::deletionSheetChanged);
  connect(this, &SyncModel::deletionChanged, this, &SyncModel::deletionSheetChanged);
}

SyncModel::~SyncModel() {
  watch_.request_stop();
  if (watch_.joinable()) watch_.join();
}

TolvaCore::Date SyncModel::now() const { return now_ ? *now_ : TolvaCore::Date::now(); }

QString SyncModel::statusText() const { return qs(syncStatusText(status_, kind_, now(), locale_, calendar_)); }

QVariantMap SyncModel::problemCard() const {
  if (status_.problems.empty()) return {};
  const auto content = problemCardContent(status_.problems.front(), kind_);
  QVariantList buttons;
  for (const auto& button : content.buttons)
    buttons.append(QVariantMap{{"title", qs(button.title)}, {"prominent", button.isProminent}});
  return {{"caution", content.tone == SyncProblemCardContent::Tone::caution},
          {"title", qs(content.title)},
          {"message", qs(content.fullMessage())},
          {"buttons", buttons}};
}

bool SyncModel::showsProgressCard() const {
  const auto card = homeCard();
  return card && std::holds_alternative<SyncTransfer>(*card);
}

QVariantMap SyncModel::progressCard() const {
  if (!status_.transfer) return {};
  const auto& transfer = *status_.transfer;
  return {{"title", qs(transferTitle(transfer))},
          {"count", qs(transferCountText(transfer))},
          {"fraction", transfer.fraction()},
          {"amount", qs(byteProgressText(transfer.bytesDone, transfer.bytesTotal, locale_))},
          {"statusLine", qs(transferStatusText(transfer, status_.choices.sendsSoundOverMobileData, locale_))},
          {"offersPauseOrResume", offersPauseOrResume(transfer)},
          {"pauseOrResumeTitle", qs(pauseOrResumeTitle(transfer))}};
}

QVariantList SyncModel::devices() const {
  QVariantList rows;
  for (const auto& device : status_.devices) {
    rows.append(QVariantMap{
        {"id", qs(device.id)},
        {"name", qs(device.name)},
        {"isThisDevice", device.isThisDevice},
        {"thisDevice", qs(thisDeviceText(kind_))},
        {"tier", qs(deviceTierText(device))},
        {"tierIsCaution", device.tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly},
    });
  }
  return rows;
}

QVariantMap SyncModel::cloudButton() const {
  const auto look = cloudButtonLook(status_);
  return {{"needsYou", look.needsYou}, {"symbol", qs(look.symbol)}, {"label", qs(look.accessibilityLabel)}};
}

QString SyncModel::storageUsedText() const {
  return status_.iCloudBytesUsed ? qs(byteCountText(*status_.iCloudBytesUsed, locale_)) : QString();
}

QString SyncModel::needsKeyText() const { return qs(SyncUI::needsKeyText(kind_)); }
QString SyncModel::turningOffNoteText() const { return qs(SyncUI::turningOffNoteText(kind_)); }
QString SyncModel::turnOffMessageText() const { return qs(SyncUI::turnOffMessageText(kind_)); }
QString SyncModel::patientFilesText() const { return qs(patientFilesSyncText(kind_)); }
QString SyncModel::thisDeviceOnlyText() const { return qs(SettingsUI::thisDeviceOnlyText(kind_)); }

QVariantMap SyncModel::deletionSheet() const {
  const auto text = deletionSheetText(deletionPrompt(), deletionScope_, status_.recordingCount, kind_, biometry_);
  return {{"title", qs(text.title)},
          {"message", qs(text.message)},
          {"everywhereDetail", qs(text.everywhereDetail)},
          {"thisDeviceTitle", qs(text.thisDeviceTitle)},
          {"thisDeviceDetail", qs(text.thisDeviceDetail)},
          {"warning", qs(text.warning)},
          {"authentication", qs(text.authentication)},
          {"deleteTitle", qs(text.deleteTitle)}};
}

QString SyncModel::failureText() const {
  if (!failure_) return {};
  const auto message = SettingsUI::syncFailureMessage(*failure_);
  return message ? qs(*message) : QString();
}

void SyncModel::setIsConfirmingTurnOff(bool value) {
  assignProperty(this, &SyncModel::isConfirmingTurnOffChanged, isConfirmingTurnOff_, value);
}

void SyncModel::setIsChoosingDeletionScope(bool value) {
  assignProperty(this, &SyncModel::deletionChanged, isChoosingDeletionScope_, value);
}

void SyncModel::setDeletesEverywhere(bool value) {
  assignProperty(this, &SyncModel::deletionChanged, deletionScope_,
                 value ? SyncDeletionScope::everywhere : SyncDeletionScope::thisDeviceOnly);
}

void SyncModel::setFailure(std::optional<SyncFailure> failure) {
  assignProperty(this, &SyncModel::failureChanged, failure_, failure);
}

void SyncModel::setWorking(bool working) { assignProperty(this, &SyncModel::isWorkingChanged, isWorking_, working); }

void SyncModel::setStatus(SyncStatus status, bool alwaysNotify) {
  if (!assignProperty(this, &SyncModel::statusChanged, status_, std::move(status)) && alwaysNotify)
    emit statusChanged();
}

void SyncModel::startWatching() {
  if (watch_.joinable()) return;
  // The worker only reads the stream; each status is applied on the main
  // thread, and the destructor joins the worker before the model goes.
  watch_ = std::jthread([this, service = service_](std::stop_token stop) {
    const auto stream = service->statusUpdates();
    while (auto status = stream->next(stop)) {
      QMetaObject::invokeMethod(this, [this, status = std::move(*status)] { receive(status); }, Qt::QueuedConnection);
    }
  });
  emit isWatchingChanged();
}

void SyncModel::stopWatching() {
  if (!watch_.joinable()) return;
  watch_.request_stop();
  watch_.join();
  watch_ = {};
  emit isWatchingChanged();
}

void SyncModel::receive(const SyncStatus& status) {
  if (!watch_.joinable()) return;  // arrived after the watch stopped
  bool changed = false;
  if (!status.transfer && isProgressHidden_) {
    isProgressHidden_ = false;
    changed = true;
  }
  if (status_ != status) {
    status_ = status;
    changed = true;
  }
  if (changed) emit statusChanged();
}

void SyncModel::hideProgress() {
  if (isProgressHidden_) return;
  isProgressHidden_ = true;
  emit statusChanged();
}

void SyncModel::showProgress() {
  if (!isProgressHidden_) return;
  isProgressHidden_ = false;
  emit statusChanged();
}

void SyncModel::pauseTransfer() {
  calls_.run(this, {}, [service = service_](TolvaCore::StopToken) { service->pauseTransfer(); },
             [](Outcome<void>) {});
}

void SyncModel::resumeTransfer() {
  calls_.run(this, {}, [service = service_](TolvaCore::StopToken) { service->resumeTransfer(); },
             [](Outcome<void>) {});
}

void SyncModel::pauseOrResume() {
  if (!status_.transfer) return;
  if (status_.transfer->hold == SyncTransfer::Hold::paused)
    resumeTransfer();
  else
    pauseTransfer();
}

void SyncModel::perform(const SyncProblemAction& action) {
  calls_.run(this, {}, [service = service_, action](TolvaCore::StopToken) { service->perform(action); },
             [](Outcome<void>) {});
}

void SyncModel::performProblemButton(int index) {
  if (status_.problems.empty()) return;
  const auto content = problemCardContent(status_.problems.front(), kind_);
  if (index < 0 || index >= static_cast<int>(content.buttons.size())) return;
  perform(content.buttons[static_cast<std::size_t>(index)].action);
}

void SyncModel::setChoices(const SyncChoices& choices) {
  auto status = status_;
  status.choices = choices;
  setStatus(std::move(status), true);
  unsentChoices_ = choices;
  if (!isSendingChoices_) sendChoices();
}

// One at a time, so two quick changes cannot reach the service in the
// wrong order and leave it with the older choices.
void SyncModel::sendChoices() {
  if (!unsentChoices_) return;
  const auto choices = *std::exchange(unsentChoices_, std::nullopt);
  isSendingChoices_ = true;
  calls_.run(this, {}, [service = service_, choices](TolvaCore::StopToken) { service->setChoices(choices); },
             [this](Outcome<void>) {
               isSendingChoices_ = false;
               sendChoices();
             });
}

void SyncModel::setSyncsSound(bool value) {
  auto choices = status_.choices;
  choices.content = value ? SyncContent::recordingsAndTranscripts : SyncContent::transcriptsOnly;
  setChoices(choices);
}

void SyncModel::setSendsSoundOverMobileData(bool value) {
  auto choices = status_.choices;
  choices.sendsSoundOverMobileData = value;
  setChoices(choices);
}

void SyncModel::setKeepsAllSound(bool value) {
  auto choices = status_.choices;
  choices.soundFromOtherDevices = value ? SoundFromOtherDevices::keepAll : SoundFromOtherDevices::whenPlayed;
  setChoices(choices);
}

void SyncModel::askToTurnOff() { setIsConfirmingTurnOff(true); }

template <class Work, class Success>
bool SyncModel::guarded(Work work, Success onSuccess, std::function<void()> onFailure) {
  if (isWorking_) return false;
  setWorking(true);
  setFailure(std::nullopt);
  using Result = std::invoke_result_t<Work&, TolvaCore::StopToken>;
  calls_.run(this, {}, std::move(work),
             [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](Outcome<Result> outcome) {
               try {
                 if constexpr (std::is_void_v<Result>) {
                   outcome.value();
                   onSuccess();
                 } else {
                   onSuccess(outcome.value());
                 }
               } catch (const SyncError& error) {
                 setFailure(error.failure);
                 if (onFailure) onFailure();
               }
               setWorking(false);
             });
  return true;
}

void SyncModel::turnOff(bool removingCloudCopy) {
  guarded([service = service_, removingCloudCopy](TolvaCore::StopToken) { service->turnOff(removingCloudCopy); },
          [this] {
            auto status = status_;
            status.isOn = false;
            setStatus(std::move(status), true);
          });
}

void SyncModel::showRecoveryKey() {
  guarded([service = service_](TolvaCore::StopToken) { return service->recoveryKey(); },
          [this](const std::string& key) {
            assignProperty(this, &SyncModel::shownRecoveryKeyChanged, shownRecoveryKey_, std::optional(key));
          });
}

void SyncModel::hideRecoveryKey() {
  assignProperty(this, &SyncModel::shownRecoveryKeyChanged, shownRecoveryKey_, std::optional<std::string>());
}

void SyncModel::startPairing() {
  setPairing(makers_.existingDevice ? makers_.existingDevice(service_, this) : nullptr);
}

void SyncModel::endPairing() { setPairing(nullptr); }

void SyncModel::setPairing(QObject* pairing) {
  // The old model may be the sender of the signal that led here, so it goes
  // once that signal has returned.
  if (pairing_) pairing_->deleteLater();
  pairing_ = pairing;
  emit pairingChanged();
}

void SyncModel::chooseDeletionScope() {
  setDeletesEverywhere(true);
  setIsChoosingDeletionScope(true);
}

void SyncModel::deleteEverything() {
  const auto scope = scopeToDelete(deletionPrompt(), deletionScope_);
  const bool everywhere = scope == SyncDeletionScope::everywhere;
  const bool started = guarded(
      [service = service_, scope](TolvaCore::StopToken) { service->deleteEverything(scope); },
      [this, everywhere] {
        setIsChoosingDeletionScope(false);
        emit deletionFinished(true, everywhere);
      },
      [this, everywhere] { emit deletionFinished(false, everywhere); });
  if (!started) emit deletionFinished(false, everywhere);
}

}  // namespace tolva::SyncUI
