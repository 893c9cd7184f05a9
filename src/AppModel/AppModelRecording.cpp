// The plan file of a recording and the in-app recording in progress.
// The recorder's headers before Qt, whose "emit" keyword would break them.
#include "Capture/RecorderConfiguration.hpp"
#include "RecordingControl/ActiveRecording.hpp"

#include "AppModel/AppModel.hpp"

#include "AppModel/RecordingPlanFile.hpp"
#include "AppModel/RecordingPresenting.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "Vault/FileGuard.hpp"
#include "Vault/VaultError.hpp"

#include <QPointer>

#include <chrono>
#include <system_error>

namespace tolva::AppModel {

namespace fs = std::filesystem;
using RecordingControl::ActiveRecording;
using RecordingControl::RecorderController;
using RecordingControl::RecordingPlan;
using RecordingControl::RecordingSnapshot;
using TolvaCore::Uuid;

namespace {

// Every in-app recording is recorded the same way; only its folder differs.
Capture::RecorderConfiguration recorderConfiguration(const fs::path& directory) { return {directory, 60, true, 3}; }

bool failedWithoutSound(const RecorderController& controller) {
  return controller.phase().value == RecorderController::Phase::Case::failed && !controller.hasAudio();
}

void markForNoBackup(const fs::path& entry) {
  Vault::FileGuard::protect(Vault::FileProtection::complete, true, entry);
}

}  // namespace

std::optional<fs::path> AppModel::recordingDirectory(const Uuid& plan) const {
  if (environment_) return environment_->paths.recordings() / plan.text();
  try {
    return platform_.paths().recordings() / plan.text();
  } catch (const std::exception&) {
    return std::nullopt;  // without a home folder there is nowhere to record
  }
}

std::optional<fs::path> AppModel::writePlan(const RecordingPlan& plan) {
  const auto folder = recordingDirectory(plan.id);
  if (!folder) return std::nullopt;
  try {
    TolvaCore::createPrivateFolders(*folder);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  try {
    markForNoBackup(folder->parent_path());
  } catch (const Vault::VaultError&) {
    // Each recording's own folder carries the mark that matters.
  }
  try {
    markForNoBackup(*folder);
    TolvaCore::writePrivateFileAtomically(*folder / RecordingPlanFile::fileName, RecordingPlanFile::encode(plan));
  } catch (const Vault::VaultError&) {
    return std::nullopt;
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  activeRecordings_.insert(plan.id);
  return folder;
}

std::function<std::optional<std::int64_t>()> AppModel::freeSpace() const {
  return [facts = platform_.systemFacts]() -> std::optional<std::int64_t> {
    if (!facts) return std::nullopt;
    const auto available = facts->homeVolumeStorage().availableBytes;
    if (!available) return std::nullopt;
    return static_cast<std::int64_t>(*available);
  };
}

std::shared_ptr<RecorderController> AppModel::makeController(const fs::path& directory) {
  std::shared_ptr<RecordingControl::RecorderDriving> recorder = platform_.makeRecorder(recorderConfiguration(directory));
  // The controller may outlive the model in a screen's hands, so it owns
  // what it runs on, and asks the model only while the model exists.
  auto calls = std::make_shared<ScreenRuntime::EngineCalls>(1);
  const QPointer<AppModel> model(this);
  auto* controller = new RecorderController(
      std::move(recorder), freeSpace(), std::chrono::seconds(30),
      [model] { return model && model->platform_.isCallInProgress(); },
      {calls.get(), platform_.clock.get(), platform_.wallClock.get(), nullptr,
       [record = platform_.record](const AppServices::DiagnosticEvent& event) { record(event.kind, event.state); }});
  return std::shared_ptr<RecorderController>(
      controller, [calls, clock = platform_.clock, wallClock = platform_.wallClock](RecorderController* ended) {
        delete ended;
      });
}

void AppModel::startRecording(RecordingPlan plan, bool startedFromOutside, RecordingAnswer answer) {
  if (activeRecording_) return answer(activeRecording_->plan.id == plan.id ? activeRecording_ : nullptr);
  const auto directory = writePlan(plan);
  if (!directory) return answer(nullptr);
  std::shared_ptr<RecorderController> controller;
  try {
    controller = makeController(*directory);
  } catch (const std::exception&) {
    // Nothing to record with (no sound service): the start is given up like
    // one whose plan cannot be written.
    discardRecording(plan);
    return answer(nullptr);
  }
  activeRecording_ = std::make_shared<ActiveRecording>(
      ActiveRecording{plan, *directory, controller, startedFromOutside, platform_.wallClock->currentDate()});
  emit activeRecordingChanged();
  jobs().hold().setRecording(true);
  const QPointer<AppModel> model(this);
  controller->setOnOutsideChange([model] {
    if (model) model->presentActiveRecording();
  });
  auto started = std::make_shared<QMetaObject::Connection>();
  const auto settled = [this, controller = controller.get(), recording = activeRecording_, answer, started] {
    const auto phase = controller->phase().value;
    if (phase == RecorderController::Phase::Case::starting) return;
    QObject::disconnect(*started);
    if (failedWithoutSound(*controller) && platform_.recordingPresenter) platform_.recordingPresenter->endPresentation();
    answer(recording);
  };
  *started = connect(controller.get(), &RecorderController::phaseChanged, this, settled);
  controller->start();
}

void AppModel::startRecordingFromOutside(RecordingAnswer answer) {
  if (activeRecording_) return answer(activeRecording_);
  RecordingPlan plan{Uuid::random(), RecordingPlanFile::noFolderID(), "", TolvaCore::RecordingMode::conversation,
                     std::nullopt, outsideRecordingLanguage(), false, std::nullopt, ""};
  startRecording(plan, true, [this, plan, answer = std::move(answer)](std::shared_ptr<ActiveRecording> recording) {
    if (recording && isLibraryOpen() && !topIs<Routes::Recording>(path_))
      setPath({Routes::Recording{plan}});
    answer(std::move(recording));
  });
}

void AppModel::endActiveRecording(const Uuid& id) {
  if (!activeRecording_ || activeRecording_->plan.id != id) return;
  activeRecording_.reset();
  emit activeRecordingChanged();
  notifiedWaiting_ = false;
  jobs().hold().setRecording(false);
  if (platform_.recordingPresenter) platform_.recordingPresenter->endPresentation();
}

void AppModel::pauseRecording() {
  if (activeRecording_) activeRecording_->controller->pause();
}

void AppModel::resumeRecording() {
  if (activeRecording_) activeRecording_->controller->resume();
}

void AppModel::markMoment() {
  if (!activeRecording_ || activeRecording_->controller->hold().isHeld()) return;
  // The controller asks the recorder off the main thread and returns at once.
  activeRecording_->controller->addMarker(activeRecording_->plan.mode == TolvaCore::RecordingMode::lecture
                                              ? TolvaCore::Marker::Kind::chapter
                                              : TolvaCore::Marker::Kind::moment);
}

void AppModel::presentActiveRecording() {
  if (!activeRecording_ || failedWithoutSound(*activeRecording_->controller)) return;
  const auto snapshot = activeRecording_->snapshot();
  if (platform_.recordingPresenter) platform_.recordingPresenter->present(snapshot);
  if (snapshot.state == RecordingSnapshot::State::waitingForUser || snapshot.state == RecordingSnapshot::State::stopped) {
    if (!notifiedWaiting_ && !platform_.isForeground()) {
      notifiedWaiting_ = true;
      platform_.recordingNeedsAttention();
    }
  } else {
    notifiedWaiting_ = false;
  }
}

}  // namespace tolva::AppModel
