#pragma once
#include "ScreenRuntime/EngineCalls.hpp"
#include "SettingsUI/ServiceValues.hpp"
#include "SyncUI/Quick/PairingMakers.hpp"
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/SyncDeletion.hpp"
#include "SyncUI/SyncProviding.hpp"
#include "TolvaCore/Calendar.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace tolva::SyncUI {

// The one object through which the screens see and drive sync: the latest
// status the sync service published, the screen state that belongs to sync,
// and the operations the cards and the settings page call. It decides
// nothing about sync itself; the truth comes back as the next status.
// Lives on the main thread; service calls run on workers.
//
// Turning off, showing the recovery key and deleting everything are guarded:
// one asked for while another runs is dropped, each clears the last failure
// when it starts and keeps its own when it fails.
class SyncModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the sync coordination or the gallery.")
  // The status.
  Q_PROPERTY(bool isOn READ isOn NOTIFY statusChanged)
  Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
  Q_PROPERTY(bool showsNeedsKey READ showsNeedsKey NOTIFY statusChanged)
  Q_PROPERTY(bool hasProblem READ hasProblem NOTIFY statusChanged)
  Q_PROPERTY(QVariantMap problemCard READ problemCard NOTIFY statusChanged)
  Q_PROPERTY(bool showsProgressCard READ showsProgressCard NOTIFY statusChanged)
  Q_PROPERTY(QVariantMap progressCard READ progressCard NOTIFY statusChanged)
  Q_PROPERTY(QVariantList devices READ devices NOTIFY statusChanged)
  Q_PROPERTY(bool syncsSound READ syncsSound NOTIFY statusChanged)
  Q_PROPERTY(bool sendsSoundOverMobileData READ sendsSoundOverMobileData NOTIFY statusChanged)
  Q_PROPERTY(bool keepsAllSound READ keepsAllSound NOTIFY statusChanged)
  Q_PROPERTY(QString storageUsedText READ storageUsedText NOTIFY statusChanged)
  Q_PROPERTY(bool mentionsPatientFiles READ mentionsPatientFiles NOTIFY statusChanged)
  Q_PROPERTY(bool hasStatusToShow READ hasStatusToShow NOTIFY statusChanged)
  Q_PROPERTY(QVariantMap cloudButton READ cloudButton NOTIFY statusChanged)
  // This device's sentences.
  Q_PROPERTY(QString needsKeyText READ needsKeyText CONSTANT)
  Q_PROPERTY(QString turningOffNoteText READ turningOffNoteText CONSTANT)
  Q_PROPERTY(QString turnOffMessageText READ turnOffMessageText CONSTANT)
  Q_PROPERTY(QString patientFilesText READ patientFilesText CONSTANT)
  Q_PROPERTY(QString thisDeviceOnlyText READ thisDeviceOnlyText CONSTANT)
  // Screen state.
  Q_PROPERTY(QString failureText READ failureText NOTIFY failureChanged)
  Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
  Q_PROPERTY(bool isProgressHidden READ isProgressHidden NOTIFY statusChanged)
  Q_PROPERTY(bool isConfirmingTurnOff READ isConfirmingTurnOff WRITE setIsConfirmingTurnOff NOTIFY
                 isConfirmingTurnOffChanged)
  Q_PROPERTY(QString shownRecoveryKey READ shownRecoveryKey NOTIFY shownRecoveryKeyChanged)
  Q_PROPERTY(bool isChoosingDeletionScope READ isChoosingDeletionScope WRITE setIsChoosingDeletionScope NOTIFY
                 deletionChanged)
  Q_PROPERTY(bool deletesEverywhere READ deletesEverywhere WRITE setDeletesEverywhere NOTIFY deletionChanged)
  Q_PROPERTY(bool asksDeletionScope READ asksDeletionScope NOTIFY statusChanged)
  Q_PROPERTY(QVariantMap deletionSheet READ deletionSheet NOTIFY deletionSheetChanged)
  Q_PROPERTY(bool isWatching READ isWatching NOTIFY isWatchingChanged)
  // The existing device's pairing while its sheet is open; none without makers.
  Q_PROPERTY(QObject* pairing READ pairing NOTIFY pairingChanged)

 public:
  // `locale` (an ICU id) and `calendar` word amounts and times; `now` fixes
  // the moment "today" is counted from, else the current time.
  SyncModel(std::shared_ptr<SyncProviding> service, SyncStatus status, DeviceKind kind,
            SettingsUI::BiometryKind biometry, std::string locale, TolvaCore::Calendar calendar,
            std::optional<TolvaCore::Date> now, QObject* parent = nullptr);
  // Stops the watch and waits for it.
  ~SyncModel() override;

  const SyncStatus& status() const { return status_; }
  std::optional<SyncHomeCard> homeCard() const { return SyncUI::homeCard(status_, isProgressHidden_); }
  std::optional<SyncFailure> failure() const { return failure_; }
  SyncDeletionScope deletionScope() const { return deletionScope_; }
  DeletionPrompt deletionPrompt() const { return SyncUI::deletionPrompt(status_); }
  DeviceKind deviceKind() const { return kind_; }
  SettingsUI::BiometryKind biometry() const { return biometry_; }

  bool isOn() const { return status_.isOn; }
  QString statusText() const;
  bool showsNeedsKey() const { return status_.isOn && status_.needsLibraryKey; }
  bool hasProblem() const { return status_.isOn && !status_.problems.empty(); }
  // The first problem's card: caution, title, message, buttons [{title, prominent}].
  QVariantMap problemCard() const;
  bool showsProgressCard() const;
  // The transfer's card: title, count, fraction, amount, statusLine,
  // offersPauseOrResume, pauseOrResumeTitle.
  QVariantMap progressCard() const;
  // [{id, name, isThisDevice, thisDevice, tier, tierIsCaution}] in the status's order.
  QVariantList devices() const;
  bool syncsSound() const { return status_.choices.content == SyncContent::recordingsAndTranscripts; }
  bool sendsSoundOverMobileData() const { return status_.choices.sendsSoundOverMobileData; }
  bool keepsAllSound() const { return status_.choices.soundFromOtherDevices == SoundFromOtherDevices::keepAll; }
  // Empty when the storage used is unknown.
  QString storageUsedText() const;
  bool mentionsPatientFiles() const { return status_.mentionsPatientFiles; }
  bool hasStatusToShow() const { return status_.hasStatusToShow(); }
  // The cloud button's needsYou, symbol and label.
  QVariantMap cloudButton() const;
  QString needsKeyText() const;
  QString turningOffNoteText() const;
  QString turnOffMessageText() const;
  QString patientFilesText() const;
  QString thisDeviceOnlyText() const;
  // The failure's message; empty for none and for `cancelled`.
  QString failureText() const;
  bool isWorking() const { return isWorking_; }
  bool isProgressHidden() const { return isProgressHidden_; }
  bool isConfirmingTurnOff() const { return isConfirmingTurnOff_; }
  void setIsConfirmingTurnOff(bool value);
  QString shownRecoveryKey() const { return shownRecoveryKey_ ? QString::fromStdString(*shownRecoveryKey_) : QString(); }
  bool isChoosingDeletionScope() const { return isChoosingDeletionScope_; }
  void setIsChoosingDeletionScope(bool value);
  bool deletesEverywhere() const { return deletionScope_ == SyncDeletionScope::everywhere; }
  void setDeletesEverywhere(bool value);
  bool asksDeletionScope() const { return deletionPrompt() == DeletionPrompt::chooseScope; }
  // The delete sheet's words: title, message, everywhereDetail,
  // thisDeviceTitle, thisDeviceDetail, warning, authentication, deleteTitle.
  QVariantMap deletionSheet() const;
  bool isWatching() const { return watch_.joinable(); }

  // Follows the service's status stream until stopWatching; a second call does nothing.
  const std::shared_ptr<SyncProviding>& service() const { return service_; }
  // How startPairing makes the pairing model; without them it makes none.
  void setPairingMakers(PairingMakers makers) { makers_ = std::move(makers); }
  QObject* pairing() const { return pairing_; }

  Q_INVOKABLE void startWatching();
  Q_INVOKABLE void stopWatching();
  Q_INVOKABLE void hideProgress();
  Q_INVOKABLE void showProgress();
  Q_INVOKABLE void pauseTransfer();
  Q_INVOKABLE void resumeTransfer();
  // The pause or resume button of the progress card, by the transfer's hold.
  Q_INVOKABLE void pauseOrResume();
  void perform(const SyncProblemAction& action);
  // The action of the first problem card's button at `index`.
  Q_INVOKABLE void performProblemButton(int index);
  // Writes the choices into the status at once, then hands them to the service.
  void setChoices(const SyncChoices& choices);
  Q_INVOKABLE void setSyncsSound(bool value);
  Q_INVOKABLE void setSendsSoundOverMobileData(bool value);
  Q_INVOKABLE void setKeepsAllSound(bool value);
  Q_INVOKABLE void askToTurnOff();
  // Guarded; on success sync reads off at once, before the next status.
  Q_INVOKABLE void turnOff(bool removingCloudCopy);
  // Guarded; the key text arrives in shownRecoveryKey.
  Q_INVOKABLE void showRecoveryKey();
  Q_INVOKABLE void hideRecoveryKey();
  // Everywhere again, and the choice of the scope on screen.
  Q_INVOKABLE void chooseDeletionScope();
  // Guarded, with the scope read now (this device only while sync is off);
  // answers through deletionFinished.
  Q_INVOKABLE void deleteEverything();
  // Adding a device with a code: a fresh pairing model over the service,
  // which opens the pairing sheet; endPairing drops it and closes the sheet.
  Q_INVOKABLE void startPairing();
  Q_INVOKABLE void endPairing();

 signals:
  void statusChanged();
  void failureChanged();
  void isWorkingChanged();
  void isConfirmingTurnOffChanged();
  void shownRecoveryKeyChanged();
  void deletionChanged();
  void deletionSheetChanged();
  void isWatchingChanged();
  void pairingChanged();
  // A deletion ended: whether the service carried it out, and its scope.
  void deletionFinished(bool succeeded, bool everywhere);

 private:
  // Runs a guarded service call; `onSuccess` applies its result on the main thread.
  template <class Work, class Success>
  bool guarded(Work work, Success onSuccess, std::function<void()> onFailure = {});
  void receive(const SyncStatus& status);
  void setFailure(std::optional<SyncFailure> failure);
  void sendChoices();
  void setWorking(bool working);
  void setStatus(SyncStatus status, bool alwaysNotify);
  void setPairing(QObject* pairing);
  TolvaCore::Date now() const;

  std::shared_ptr<SyncProviding> service_;
  SyncStatus status_;
  DeviceKind kind_;
  SettingsUI::BiometryKind biometry_;
  std::string locale_;
  TolvaCore::Calendar calendar_;
  std::optional<TolvaCore::Date> now_;
  std::optional<SyncFailure> failure_;
  bool isWorking_ = false;
  bool isProgressHidden_ = false;
  bool isConfirmingTurnOff_ = false;
  std::optional<std::string> shownRecoveryKey_;
  bool isChoosingDeletionScope_ = false;
  std::optional<SyncChoices> unsentChoices_;
  bool isSendingChoices_ = false;
  SyncDeletionScope deletionScope_ = SyncDeletionScope::everywhere;
  PairingMakers makers_;
  QPointer<QObject> pairing_;
  ScreenRuntime::EngineCalls calls_{2};
  std::jthread watch_;
};

}  // namespace tolva::SyncUI
