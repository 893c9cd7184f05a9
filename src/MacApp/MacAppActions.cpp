// The operations and derived values the windows, the tray and the commands
// call on the desktop application's model.
#include "DeviceCapacity/SystemDeviceEligibility.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "MacApp/MacApp.hpp"
#include "SessionReview/ReviewModel.hpp"

#include <cmath>

namespace tolva::MacApp {

using DesktopRecording::MacRecordingModel;
using LibraryUI::LibraryRecording;

namespace {

// The languages with an installed pack, in catalogue order, and the speed of
// the default language's pack on this computer.
struct RecordingSetup {
  std::vector<TolvaCore::LanguageCode> languages;
  std::optional<double> minutesPerHour;
};

RecordingSetup readRecordingSetup(const LanguagePacks::PackLibrary& packs, const AppCore::SpeedRecords* speeds,
                                  const TolvaCore::LanguageCode& defaultLanguage) {
  RecordingSetup setup;
  for (const auto& language : LanguagePacks::PackCatalog::offeredLanguages())
    if (packs.installedPack(language)) setup.languages.push_back(language);
  if (const auto pack = packs.installedPack(defaultLanguage); pack && speeds)
    if (const auto speed = speeds->speed(pack->id)) setup.minutesPerHour = speed->minutesPerHour;
  return setup;
}

}  // namespace

void MacApp::refreshLibrary(Done done) {
  feed_->refresh([this, done = std::move(done)] {
    feed_->showSelection();
    refreshRecordingSetup([this, done] {
      if (!waitingFiles_.empty()) openFiles(std::exchange(waitingFiles_, {}));
      if (done) done();
    });
  });
}

void MacApp::refreshRecordingSetup(Done done) {
  const auto* environment = model_->environment();
  if (!environment) {
    if (done) done();
    return;
  }
  calls_.run(
      this, {},
      [packs = environment->models.packs, speeds = speeds_,
       language = model_->settings().defaultLanguage](TolvaCore::StopToken) {
        return readRecordingSetup(*packs, speeds.get(), language);
      },
      [this, done = std::move(done)](ScreenRuntime::Outcome<RecordingSetup> read) {
        if (read.succeeded()) {
          setLanguages(read.value().languages);
          setMinutesPerHour(read.value().minutesPerHour);
          // A running or starting recording keeps its model.
          const bool busy = recording_ && (recording_->state().isRecording() ||
                                           recording_->state().phase == MacRecordingModel::Phase::starting);
          if (!busy) {
            if (!recording_ || recording_->state().languages != languages_) {
              const auto& preferred = model_->settings().defaultLanguage;
              const bool hasPreferred = std::find(languages_.begin(), languages_.end(), preferred) != languages_.end();
              const auto language = hasPreferred || languages_.empty() ? preferred : languages_.front();
              setRecording(std::make_unique<MacRecordingModel>(recorder_, recordingSettings_, languages_, language, calls_));
            }
            updateRecordingChoices();
          }
        }
        if (done) done();
      });
}

void MacApp::updateRecordingChoices() {
  if (!recording_ || recording_->state().isRecording()) return;
  const auto policy = model_->featurePolicy();
  recording_->setModes(policy.recordingModes);
  recording_->setAsksClinicalMaterial(policy.asksClinicalMaterial);
  std::vector<DesktopRecording::PatientFolder> folders;
  for (const auto& folder : feed_->patientFolders())
    folders.push_back({folder.id, folder.name, folder.sessionType.value_or(TolvaCore::SessionType::individual)});
  recording_->setPatientFolders(std::move(folders));
}

void MacApp::showMainWindow(std::optional<MacRecordingSource> source) {
  activate();
  openWindow("main");
  if (!recording_) return;
  if (languages_.empty()) return setNotice(MacNotice::noLanguagePack());
  updateRecordingChoices();
  recording_->prepare(source.value_or(recordingSettings_.defaultSource), feed_->selectedPatientFolderID());
}

void MacApp::handleShortcut(ShortcutAction action, Done done) {
  if (recording_) {
    const bool recording = recording_->state().isRecording();
    switch (action) {
      case ShortcutAction::startOrFinishCall:
        if (recording)
          recording_->handleShortcut(action);
        else
          showMainWindow(MacRecordingSource::call);
        break;
      case ShortcutAction::recordMicrophone:
        if (!recording) showMainWindow(MacRecordingSource::microphoneOnly);
        break;
      case ShortcutAction::markMoment:
        recording_->handleShortcut(action);
        break;
    }
  }
  if (done) done();
}

void MacApp::moveRecording(const TolvaCore::Uuid& recording, const TolvaCore::Uuid& folder, Done done) {
  feed_->moveRecording(recording, folder, [this, done = std::move(done)](LibraryFeed::LibraryFeed::MoveOutcome outcome) {
    if (outcome == LibraryFeed::LibraryFeed::MoveOutcome::failed) model_->setNotice(AppModel::Notice::saveFailed);
    if (done) done();
  });
}

void MacApp::createFolder(const Modes::NewFolderDraft& draft) {
  setIsCreatingFolder(false);
  feed_->createFolder(draft, [](const std::optional<Records::Folder>&) {});
}

void MacApp::checkDeviceSupport(Done done) {
  const auto shown = preferences_->value(deviceNotSupportedKey);
  if ((shown && shown->is_boolean() && shown->get<bool>()) || !systemFacts_) {
    if (done) done();
    return;
  }
  calls_.run(
      this, {},
      [facts = systemFacts_, speed = minutesPerHour_](TolvaCore::StopToken) {
        return DeviceCapacity::SystemDeviceEligibility([speed] { return speed; }, *facts).assess();
      },
      [this, done = std::move(done)](ScreenRuntime::Outcome<DeviceCapacity::DeviceAssessment> assessment) {
        if (assessment.succeeded() && assessment.value().tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly)
          setUnsupported(assessment.value());
        if (done) done();
      });
}

void MacApp::dismissUnsupported() {
  try {
    preferences_->setValue(deviceNotSupportedKey, true);
  } catch (const std::exception&) {
    // Unstored, it is shown again on the next launch.
  }
  setUnsupported(std::nullopt);
}

SessionReview::ReviewModel* MacApp::selectedReview() {
  const auto& selected = library_->selectedRecordingID();
  return selected ? model_->review(*selected) : nullptr;
}

bool MacApp::inspectorIsAvailable() {
  const auto recording = library_->selectedRecording();
  if (!recording) return false;
  const auto& status = recording->status.value;
  const bool transcribed = std::holds_alternative<LibraryRecording::Status::ToCheck>(status) ||
                           std::holds_alternative<LibraryRecording::Status::Ready>(status);
  return transcribed && model_->review(recording->id) != nullptr;
}

std::optional<double> MacApp::libraryColumns() {
  if (model_->phase() != AppModel::Phase::main || model_->lock()) return std::nullopt;
  const auto& shown = library_->shownColumns();
  const bool inspector = showsInspector_ && inspectorIsAvailable();
  // Each column's own width, plus one point for its divider.
  double width = 400;
  if (shown.sidebar) width += 180 + 1;
  if (shown.list) width += 240 + 1;
  if (inspector) width += 280 + 1;
  return width;
}

std::optional<DesktopRecording::TranscribingProgress> MacApp::transcribingCount() {
  const auto& recordings = library_->recordings();
  const auto counts = [](const LibraryRecording& recording) {
    return std::holds_alternative<LibraryRecording::Status::Transcribing>(recording.status.value) ||
           std::holds_alternative<LibraryRecording::Status::Waiting>(recording.status.value);
  };
  const auto total = std::count_if(recordings.begin(), recordings.end(), counts);
  if (total == 0) return std::nullopt;
  DesktopRecording::TranscribingProgress progress{1, std::int64_t(total), std::nullopt};
  for (const auto& recording : recordings) {
    const auto* job = model_->jobs().progressOf(recording.id);
    if (!job || job->outcome() != JobCenter::JobProgress::Outcome::running) continue;
    progress.minutesLeft = minutesLeft(job->secondsRemaining());
    break;
  }
  return progress;
}

std::optional<std::int64_t> MacApp::minutesLeft(std::optional<double> secondsRemaining) {
  if (!secondsRemaining || !std::isfinite(*secondsRemaining) || *secondsRemaining < 0) return std::nullopt;
  return std::max<std::int64_t>(1, std::int64_t(std::ceil(*secondsRemaining / 60)));
}

}  // namespace tolva::MacApp
