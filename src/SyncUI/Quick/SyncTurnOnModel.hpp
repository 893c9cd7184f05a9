#pragma once
#include "ScreenRuntime/EngineCalls.hpp"
#include "SyncUI/Quick/PairingMakers.hpp"
#include "SyncUI/RecoveryKeyEntry.hpp"
#include "SyncUI/SyncProviding.hpp"
#include "SyncUI/TurnOnWording.hpp"
#include "TolvaCore/Calendar.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>

namespace tolva::SyncUI {

// The flow that turns sync on for this device: the offer, then either the
// choice of what to sync and the new library's recovery key, or, when the
// account already holds a library, joining it with the key on this device,
// a typed recovery key, a key that arrives later or pairing. It only
// sequences service calls and keeps what they return. Main thread only;
// service calls run on a worker.
//
// lookForLibrary, startLibrary, joinWithKeyOnDevice and checkForKey are
// guarded: one asked for while another runs is ignored. Every step change
// clears the failure.
class SyncTurnOnModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the sync coordination or the gallery.")
  Q_PROPERTY(Step step READ step NOTIFY stepChanged)
  Q_PROPERTY(Step shownStep READ shownStep NOTIFY stepChanged)
  Q_PROPERTY(bool isFinished READ isFinished NOTIFY stepChanged)
  Q_PROPERTY(QString stepView READ stepView NOTIFY stepChanged)
  Q_PROPERTY(Outcome outcome READ outcome NOTIFY stepChanged)
  Q_PROPERTY(bool recoveryKeySavedOutcome READ recoveryKeySavedOutcome NOTIFY stepChanged)
  Q_PROPERTY(bool movedBack READ movedBack NOTIFY stepChanged)
  Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
  Q_PROPERTY(QString failureText READ failureText NOTIFY failureChanged)
  Q_PROPERTY(bool syncsSound READ syncsSound WRITE setSyncsSound NOTIFY choicesChanged)
  Q_PROPERTY(bool sendsSoundOverMobileData READ sendsSoundOverMobileData WRITE setSendsSoundOverMobileData NOTIFY
                 choicesChanged)
  Q_PROPERTY(QString recordingsAndTranscriptsDetail READ recordingsAndTranscriptsDetail NOTIFY estimateChanged)
  Q_PROPERTY(QString transcriptsOnlyDetail READ transcriptsOnlyDetail NOTIFY estimateChanged)
  Q_PROPERTY(QString recoveryKey READ recoveryKey NOTIFY recoveryKeyChanged)
  Q_PROPERTY(bool hasSavedRecoveryKey READ hasSavedRecoveryKey WRITE setHasSavedRecoveryKey NOTIFY
                 hasSavedRecoveryKeyChanged)
  Q_PROPERTY(bool hasLibrary READ hasLibrary NOTIFY libraryChanged)
  Q_PROPERTY(QString librarySizeText READ librarySizeText NOTIFY libraryChanged)
  Q_PROPERTY(QString lastChangeText READ lastChangeText NOTIFY libraryChanged)
  Q_PROPERTY(QString keyEntryText READ keyEntryText WRITE setKeyEntryText NOTIFY keyChanged)
  Q_PROPERTY(QString keyCountText READ keyCountText NOTIFY keyChanged)
  Q_PROPERTY(QString keyProblemText READ keyProblemText NOTIFY keyChanged)
  Q_PROPERTY(bool canUseKey READ canUseKey NOTIFY keyChanged)
  Q_PROPERTY(bool keyNotArrivedYet READ keyNotArrivedYet NOTIFY keyNotArrivedYetChanged)
  Q_PROPERTY(bool mentionsPatientFiles READ mentionsPatientFiles CONSTANT)
  // The new device's pairing while the pairing step shows; none without makers.
  Q_PROPERTY(QObject* pairing READ pairing NOTIFY pairingChanged)
  // This device's sentences.
  Q_PROPERTY(QString encryptedBeforeLeavingText READ encryptedBeforeLeavingText CONSTANT)
  Q_PROPERTY(QString nothingLeavesUntilOnText READ nothingLeavesUntilOnText CONSTANT)
  Q_PROPERTY(QString patientFilesText READ patientFilesText CONSTANT)
  Q_PROPERTY(QString bringLibraryHereText READ bringLibraryHereText CONSTANT)
  Q_PROPERTY(QString foundOnThisDeviceText READ foundOnThisDeviceText CONSTANT)
  Q_PROPERTY(QString startEmptyText READ startEmptyText CONSTANT)
  Q_PROPERTY(QString needsKeyText READ needsKeyText CONSTANT)
  Q_PROPERTY(QString keyNotReachedText READ keyNotReachedText CONSTANT)
  Q_PROPERTY(QString withoutKeyText READ withoutKeyText CONSTANT)
  Q_PROPERTY(QString useWithoutSyncText READ useWithoutSyncText CONSTANT)

 public:
  enum class Step { offer, whatToSync, recoveryKey, libraryFound, keyNeeded, typeRecoveryKey, pairing, finished };
  Q_ENUM(Step)
  enum class Outcome { startedLibrary, joinedLibrary, notNow, withoutSync };
  Q_ENUM(Outcome)

  // Starts on `keyNeeded` when sync is on without the library key, else on the offer.
  SyncTurnOnModel(std::shared_ptr<SyncProviding> service, DeviceKind kind, bool mentionsPatientFiles,
                  SyncChoices choices, bool needsLibraryKey, std::string locale, TolvaCore::Calendar calendar,
                  std::optional<TolvaCore::Date> now, QObject* parent = nullptr);

  Step step() const { return step_; }
  // The finished flow shows the offer until its host takes it away.
  Step shownStep() const { return step_ == Step::finished ? Step::offer : step_; }
  bool isFinished() const { return step_ == Step::finished; }
  // The view file of the shown step, in this QML module.
  QString stepView() const;
  // Meaningful once finished.
  Outcome outcome() const { return outcome_; }
  bool recoveryKeySavedOutcome() const { return recoveryKeySavedOutcome_; }
  bool movedBack() const { return movedBack_; }
  bool isWorking() const { return isWorking_; }
  std::optional<SyncFailure> failure() const { return failure_; }
  // Empty for no failure and for `cancelled`.
  QString failureText() const;
  const SyncChoices& choices() const { return choices_; }
  bool syncsSound() const { return choices_.content == SyncContent::recordingsAndTranscripts; }
  void setSyncsSound(bool value);
  bool sendsSoundOverMobileData() const { return choices_.sendsSoundOverMobileData; }
  void setSendsSoundOverMobileData(bool value);
  const std::optional<SyncSizeEstimate>& estimate() const { return estimate_; }
  QString recordingsAndTranscriptsDetail() const;
  QString transcriptsOnlyDetail() const;
  QString recoveryKey() const { return recoveryKey_ ? QString::fromStdString(*recoveryKey_) : QString(); }
  bool hasSavedRecoveryKey() const { return hasSavedRecoveryKey_; }
  void setHasSavedRecoveryKey(bool value);
  const std::optional<SyncLibrarySummary>& library() const { return library_; }
  bool hasLibrary() const { return library_.has_value(); }
  QString librarySizeText() const;
  // Empty when the library has neither a last change nor its device's name.
  QString lastChangeText() const;
  const RecoveryKeyEntry& keyEntry() const { return keyEntry_; }
  QString keyEntryText() const { return QString::fromStdString(keyEntry_.text()); }
  // Replaces the entry and clears the problem of a refused attempt.
  void setKeyEntryText(const QString& text);
  QString keyCountText() const;
  const std::optional<KeyProblem>& keyProblem() const { return keyProblem_; }
  // The model's key problem, else what the entry shows while typing.
  QString keyProblemText() const;
  bool canUseKey() const { return !keyEntry_.characters().empty() && !isWorking_; }
  bool keyNotArrivedYet() const { return keyNotArrivedYet_; }
  bool mentionsPatientFiles() const { return mentionsPatientFiles_; }
  QString encryptedBeforeLeavingText() const;
  QString nothingLeavesUntilOnText() const;
  QString patientFilesText() const;
  QString bringLibraryHereText() const;
  QString foundOnThisDeviceText() const;
  QString startEmptyText() const;
  QString needsKeyText() const;
  QString keyNotReachedText() const;
  QString withoutKeyText() const;
  QString useWithoutSyncText() const;

  const std::shared_ptr<SyncProviding>& service() const { return service_; }
  // How startPairing makes the pairing model; without them the pairing
  // step stays empty.
  void setPairingMakers(PairingMakers makers) { makers_ = std::move(makers); }
  QObject* pairing() const { return pairing_; }

  Q_INVOKABLE void lookForLibrary();
  Q_INVOKABLE void notNow();
  // A new library the first time; coming back from the key, only new choices.
  Q_INVOKABLE void startLibrary();
  // Only once the user confirmed saving the key.
  Q_INVOKABLE void startSyncing();
  Q_INVOKABLE void skipSavingRecoveryKey();
  Q_INVOKABLE void joinWithKeyOnDevice();
  Q_INVOKABLE void continueWithoutSync();
  Q_INVOKABLE void checkForKey();
  Q_INVOKABLE void showRecoveryKeyEntry();
  // A fresh pairing model over the service, then the pairing step.
  Q_INVOKABLE void startPairing();
  // Checks the typed key before asking the service; nothing while a call runs.
  Q_INVOKABLE void joinWithRecoveryKey();
  Q_INVOKABLE void clearKeyProblem();
  // Drops the pairing model and ends with `joinedLibrary`.
  Q_INVOKABLE void finishPairing();
  // From the pairing step it drops the pairing model first.
  Q_INVOKABLE void goBack();

 signals:
  void stepChanged();
  void isWorkingChanged();
  void failureChanged();
  void choicesChanged();
  void estimateChanged();
  void recoveryKeyChanged();
  void hasSavedRecoveryKeyChanged();
  void libraryChanged();
  void keyChanged();
  void keyNotArrivedYetChanged();
  void pairingChanged();

 private:
  void go(Step step, bool movedBack = false);
  void finish(Outcome outcome, bool recoveryKeySaved = false);
  template <class Work, class Success>
  void guarded(Work work, Success onSuccess);
  void setWorking(bool working);
  void setFailure(std::optional<SyncFailure> failure);
  void setKeyNotArrivedYet(bool value);
  void setKeyProblem(std::optional<KeyProblem> problem);
  void setRecoveryKeySaved(bool saved);
  void setPairing(QObject* pairing);

  std::shared_ptr<SyncProviding> service_;
  DeviceKind kind_;
  bool mentionsPatientFiles_;
  std::string locale_;
  TolvaCore::Calendar calendar_;
  std::optional<TolvaCore::Date> now_;
  Step step_;
  Outcome outcome_ = Outcome::notNow;
  bool recoveryKeySavedOutcome_ = false;
  bool movedBack_ = false;
  bool isWorking_ = false;
  std::optional<SyncFailure> failure_;
  SyncChoices choices_;
  std::optional<SyncSizeEstimate> estimate_;
  std::optional<std::string> recoveryKey_;
  bool hasSavedRecoveryKey_ = false;
  std::optional<SyncLibrarySummary> library_;
  RecoveryKeyEntry keyEntry_;
  std::optional<KeyProblem> keyProblem_;
  bool keyNotArrivedYet_ = false;
  PairingMakers makers_;
  QPointer<QObject> pairing_;
  ScreenRuntime::EngineCalls calls_{1};
};

}  // namespace tolva::SyncUI
