#include "SyncUI/Quick/SyncTurnOnModel.hpp"

#include "ScreenRuntime/ModelProperty.hpp"
#include "SettingsUI/SettingsStrings.hpp"
#include "SyncUI/SyncAmountWording.hpp"

namespace tolva::SyncUI {

using ScreenRuntime::assignProperty;
template <class T>
using CallOutcome = ScreenRuntime::Outcome<T>;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SyncTurnOnModel::SyncTurnOnModel(std::shared_ptr<SyncProviding> service, DeviceKind kind, bool mentionsPatientFiles,
                                 SyncChoices choices, bool needsLibraryKey, std::string locale,
                                 TolvaCore::Calendar calendar, std::optional<TolvaCore::Date> now, QObject* parent)
    : QObject(parent),
      service_(std::move(service)),
      kind_(kind),
      mentionsPatientFiles_(mentionsPatientFiles),
      locale_(std::move(locale)),
      calendar_(std::move(calendar)),
      now_(now),
      step_(needsLibraryKey ? Step::keyNeeded : Step::offer),
      choices_(choices) {}

QString SyncTurnOnModel::stepView() const {
  switch (shownStep()) {
    case Step::whatToSync: return QStringLiteral("SyncWhatToSyncStep.qml");
    case Step::recoveryKey: return QStringLiteral("SyncNewKeyStep.qml");
    case Step::libraryFound: return QStringLiteral("SyncLibraryFoundStep.qml");
    case Step::keyNeeded: return QStringLiteral("SyncKeyNeededStep.qml");
    case Step::typeRecoveryKey: return QStringLiteral("RecoveryKeyEntryStep.qml");
    case Step::pairing: return QStringLiteral("SyncPairingStep.qml");
    case Step::offer:
    case Step::finished: break;
  }
  return QStringLiteral("SyncOfferStep.qml");
}

QString SyncTurnOnModel::failureText() const {
  if (!failure_) return {};
  const auto message = SettingsUI::syncFailureMessage(*failure_);
  return message ? qs(*message) : QString();
}

void SyncTurnOnModel::setSyncsSound(bool value) {
  auto choices = choices_;
  choices.content = value ? SyncContent::recordingsAndTranscripts : SyncContent::transcriptsOnly;
  assignProperty(this, &SyncTurnOnModel::choicesChanged, choices_, choices);
}

void SyncTurnOnModel::setSendsSoundOverMobileData(bool value) {
  auto choices = choices_;
  choices.sendsSoundOverMobileData = value;
  assignProperty(this, &SyncTurnOnModel::choicesChanged, choices_, choices);
}

QString SyncTurnOnModel::recordingsAndTranscriptsDetail() const {
  return qs(SyncUI::recordingsAndTranscriptsDetail(estimate_, kind_, locale_));
}

QString SyncTurnOnModel::transcriptsOnlyDetail() const { return qs(SyncUI::transcriptsOnlyDetail(estimate_, locale_)); }

void SyncTurnOnModel::setHasSavedRecoveryKey(bool value) {
  assignProperty(this, &SyncTurnOnModel::hasSavedRecoveryKeyChanged, hasSavedRecoveryKey_, value);
}

QString SyncTurnOnModel::librarySizeText() const {
  return library_ ? qs(SyncUI::librarySizeText(*library_)) : QString();
}

QString SyncTurnOnModel::lastChangeText() const {
  if (!library_) return {};
  const auto text = SyncUI::lastChangeText(library_->lastChange, library_->lastChangeDevice,
                                           now_ ? *now_ : TolvaCore::Date::now(), locale_, calendar_);
  return text ? qs(*text) : QString();
}

void SyncTurnOnModel::setKeyEntryText(const QString& text) {
  const RecoveryKeyEntry entry(text.toStdString());
  const bool changed = !(entry == keyEntry_);
  keyEntry_ = entry;
  // The field writes back its grouped text after each edit, so the view
  // hears of the new text even when the characters stayed the same.
  emit keyChanged();
  if (changed || keyProblem_) clearKeyProblem();
}

QString SyncTurnOnModel::keyCountText() const {
  return qs(SettingsUI::localizedFormat("%lld of 32", {std::to_string(keyEntry_.characters().size())}));
}

QString SyncTurnOnModel::keyProblemText() const {
  if (keyProblem_) return qs(SyncUI::keyProblemText(*keyProblem_));
  if (const auto problem = keyEntry_.problemWhileTyping()) return qs(SyncUI::keyProblemText(*problem));
  return {};
}

QString SyncTurnOnModel::encryptedBeforeLeavingText() const { return qs(SyncUI::encryptedBeforeLeavingText(kind_)); }
QString SyncTurnOnModel::nothingLeavesUntilOnText() const { return qs(SyncUI::nothingLeavesUntilOnText(kind_)); }
QString SyncTurnOnModel::patientFilesText() const { return qs(patientFilesSyncText(kind_)); }
QString SyncTurnOnModel::bringLibraryHereText() const { return qs(SyncUI::bringLibraryHereText(kind_)); }
QString SyncTurnOnModel::foundOnThisDeviceText() const { return qs(SyncUI::foundOnThisDeviceText(kind_)); }
QString SyncTurnOnModel::startEmptyText() const { return qs(SyncUI::startEmptyText(kind_)); }
QString SyncTurnOnModel::needsKeyText() const { return qs(SyncUI::needsKeyText(kind_)); }
QString SyncTurnOnModel::keyNotReachedText() const { return qs(SyncUI::keyNotReachedText(kind_)); }
QString SyncTurnOnModel::withoutKeyText() const { return qs(SyncUI::withoutKeyText(kind_)); }
QString SyncTurnOnModel::useWithoutSyncText() const { return qs(SyncUI::useWithoutSyncText(kind_)); }

void SyncTurnOnModel::setWorking(bool working) {
  if (assignProperty(this, &SyncTurnOnModel::isWorkingChanged, isWorking_, working)) emit keyChanged();
}

void SyncTurnOnModel::setFailure(std::optional<SyncFailure> failure) {
  assignProperty(this, &SyncTurnOnModel::failureChanged, failure_, failure);
}

void SyncTurnOnModel::setKeyNotArrivedYet(bool value) {
  assignProperty(this, &SyncTurnOnModel::keyNotArrivedYetChanged, keyNotArrivedYet_, value);
}

void SyncTurnOnModel::setKeyProblem(std::optional<KeyProblem> problem) {
  assignProperty(this, &SyncTurnOnModel::keyChanged, keyProblem_, std::move(problem));
}

void SyncTurnOnModel::go(Step step, bool movedBack) {
  movedBack_ = movedBack;
  setFailure(std::nullopt);
  if (step_ == step) return;
  step_ = step;
  emit stepChanged();
}

void SyncTurnOnModel::finish(Outcome outcome, bool recoveryKeySaved) {
  outcome_ = outcome;
  recoveryKeySavedOutcome_ = recoveryKeySaved;
  go(Step::finished);
}

template <class Work, class Success>
void SyncTurnOnModel::guarded(Work work, Success onSuccess) {
  if (isWorking_) return;
  setWorking(true);
  setFailure(std::nullopt);
  setKeyNotArrivedYet(false);
  using Result = std::invoke_result_t<Work&, TolvaCore::StopToken>;
  calls_.run(this, {}, std::move(work), [this, onSuccess = std::move(onSuccess)](CallOutcome<Result> outcome) {
    try {
      onSuccess(outcome.value());
    } catch (const SyncError& error) {
      setFailure(error.failure);
    }
    setWorking(false);
  });
}

void SyncTurnOnModel::lookForLibrary() {
  struct Found {
    SyncLibraryLookup lookup;
    std::optional<SyncSizeEstimate> estimate;
  };
  guarded(
      [service = service_](TolvaCore::StopToken) {
        Found found{service->lookForLibrary(), std::nullopt};
        // The estimate only matters when a new library would be started.
        if (!found.lookup) found.estimate = service->sizeEstimate();
        return found;
      },
      [this](const Found& found) {
        if (found.lookup) {
          library_ = found.lookup;
          emit libraryChanged();
          go(found.lookup->keyIsOnThisDevice ? Step::libraryFound : Step::keyNeeded);
        } else {
          estimate_ = found.estimate;
          emit estimateChanged();
          go(Step::whatToSync);
        }
      });
}

void SyncTurnOnModel::notNow() { finish(Outcome::notNow); }

void SyncTurnOnModel::startLibrary() {
  guarded(
      [service = service_, choices = choices_, existing = recoveryKey_](TolvaCore::StopToken) {
        // Back from the key step the library exists: only its choices change,
        // so no second library and no second key are made.
        if (existing) {
          service->setChoices(choices);
          return *existing;
        }
        return service->turnOn(choices);
      },
      [this](const std::string& key) {
        assignProperty(this, &SyncTurnOnModel::recoveryKeyChanged, recoveryKey_, std::optional(key));
        go(Step::recoveryKey);
      });
}

void SyncTurnOnModel::setRecoveryKeySaved(bool saved) {
  calls_.run(this, {}, [service = service_, saved](TolvaCore::StopToken) { service->setRecoveryKeySaved(saved); },
             [this, saved](CallOutcome<void>) { finish(Outcome::startedLibrary, saved); });
}

void SyncTurnOnModel::startSyncing() {
  if (hasSavedRecoveryKey_) setRecoveryKeySaved(true);
}

void SyncTurnOnModel::skipSavingRecoveryKey() { setRecoveryKeySaved(false); }

void SyncTurnOnModel::joinWithKeyOnDevice() {
  guarded(
      [service = service_](TolvaCore::StopToken) {
        service->joinWithKeyOnDevice();
        return true;
      },
      [this](bool) { finish(Outcome::joinedLibrary); });
}

void SyncTurnOnModel::continueWithoutSync() { finish(Outcome::withoutSync); }

void SyncTurnOnModel::checkForKey() {
  guarded([service = service_](TolvaCore::StopToken) { return service->joinIfKeyArrived(); },
          [this](bool joined) {
            if (joined)
              finish(Outcome::joinedLibrary);
            else
              setKeyNotArrivedYet(true);
          });
}

void SyncTurnOnModel::showRecoveryKeyEntry() {
  clearKeyProblem();
  go(Step::typeRecoveryKey);
}

void SyncTurnOnModel::startPairing() {
  if (step_ != Step::keyNeeded) return;
  setPairing(makers_.newDevice ? makers_.newDevice(service_, this) : nullptr);
  go(Step::pairing);
}

void SyncTurnOnModel::setPairing(QObject* pairing) {
  // The old model may be the sender of the signal that led here, so it goes
  // once that signal has returned.
  if (pairing_) pairing_->deleteLater();
  pairing_ = pairing;
  emit pairingChanged();
}

void SyncTurnOnModel::joinWithRecoveryKey() {
  // Return in the field would send the key again while it is being checked.
  if (isWorking_) return;
  if (const auto problem = keyEntry_.problem()) {
    setKeyProblem(KeyProblem(*problem));
    return;
  }
  const auto key = *keyEntry_.completeKey();
  setKeyProblem(std::nullopt);
  setWorking(true);
  calls_.run(
      this, {}, [service = service_, key](TolvaCore::StopToken) { service->joinWithRecoveryKey(key); },
      [this](CallOutcome<void> outcome) {
        try {
          outcome.value();
          keyEntry_ = RecoveryKeyEntry();
          emit keyChanged();
          finish(Outcome::joinedLibrary);
        } catch (const RecoveryKeyRejection& rejection) {
          setKeyProblem(KeyProblem(rejection));
        }
        setWorking(false);
      });
}

void SyncTurnOnModel::clearKeyProblem() { setKeyProblem(std::nullopt); }

void SyncTurnOnModel::finishPairing() {
  if (step_ != Step::pairing) return;
  setPairing(nullptr);
  finish(Outcome::joinedLibrary);
}

void SyncTurnOnModel::goBack() {
  switch (step_) {
    case Step::whatToSync: go(Step::offer, true); return;
    case Step::recoveryKey: go(Step::whatToSync, true); return;
    case Step::typeRecoveryKey: go(Step::keyNeeded, true); return;
    case Step::pairing:
      setPairing(nullptr);
      go(Step::keyNeeded, true);
      return;
    case Step::offer:
    case Step::libraryFound:
    case Step::keyNeeded:
    case Step::finished: return;
  }
}

}  // namespace tolva::SyncUI
