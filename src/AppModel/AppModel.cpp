#include "AppModel/AppModel.hpp"

#include "ScreenRuntime/ModelProperty.hpp"
#include "SessionReview/ReviewModel.hpp"

namespace tolva::AppModel {

using ScreenRuntime::assignProperty;

AppModel::AppModel(AppPlatform platform, QObject* parent) : QObject(parent), platform_(std::move(platform)) {
  // Sync lives as long as the platform, which may outlive this model.
  platform_.sync->setEvents({[this] { refreshLibrary(); }, [this] { jobs().resumeUnfinished(); },
                             [this](const TolvaCore::Uuid& recording) {
                               if (!lock_) setPath({Routes::Review{recording}});
                             },
                             [this] { emit syncStatusChanged(); }, [this] { emit syncMarksChanged(); }});
}

AppModel::~AppModel() {
  platform_.sync->setEvents({});
  for (const auto& [session, model] : reviews_) delete model;
}

void AppModel::setPhase(Phase phase) { assignProperty(this, &AppModel::phaseChanged, phase_, phase); }
void AppModel::setLock(std::optional<LockState> lock) { assignProperty(this, &AppModel::lockChanged, lock_, lock); }
void AppModel::setBiometry(SettingsUI::BiometryKind biometry) {
  assignProperty(this, &AppModel::biometryChanged, biometry_, biometry);
}
void AppModel::setSelectedFolder(std::optional<TolvaCore::Uuid> folder) {
  assignProperty(this, &AppModel::selectedFolderChanged, selectedFolder_, folder);
}
void AppModel::setFilter(FolderFilter filter) { assignProperty(this, &AppModel::filterChanged, filter_, filter); }
void AppModel::setSearchText(std::string text) {
  assignProperty(this, &AppModel::searchTextChanged, searchText_, std::move(text));
}
void AppModel::setNotice(std::optional<Notice> notice) {
  assignProperty(this, &AppModel::noticeChanged, notice_, notice);
}
void AppModel::setLocksWhenLeft(bool on) { assignProperty(this, &AppModel::locksWhenLeftChanged, locksWhenLeft_, on); }
void AppModel::setRevision(std::int64_t revision) {
  assignProperty(this, &AppModel::revisionChanged, revision_, revision);
}
void AppModel::setSettings(AppSettings settings) {
  assignProperty(this, &AppModel::settingsChanged, settings_, std::move(settings));
}
void AppModel::setVoiceSampleDate(std::optional<TolvaCore::Date> date) {
  assignProperty(this, &AppModel::voiceSampleDateChanged, voiceSampleDate_, date);
}
void AppModel::setLoadFailed(bool failed) { assignProperty(this, &AppModel::loadFailedChanged, loadFailed_, failed); }

void AppModel::setPath(Path path) {
  assignProperty(this, &AppModel::pathChanged, path_, std::move(path));
  closeReviewsOffPath();
}

void AppModel::appendRoute(Route route) {
  path_.push_back(std::move(route));
  emit pathChanged();
}

JobCenter::JobCenter& AppModel::jobs() {
  if (!jobs_) {
    // The center lives and dies with the model, so its hooks may hold it.
    jobs_ = std::make_unique<JobCenter::JobCenter>(platform_.jobs, [this]() -> std::optional<JobCenter::JobContext> {
      if (!environment_) return std::nullopt;
      return JobCenter::JobContext{environment_->sessions(), environment_->records, environment_->models,
                                   settings_.privacy.sharesAudioAtSpeechCuts};
    });
    jobs_->onChange = [this] { libraryDidChange(); };
    jobs_->transcriptionGate = platform_.sync->transcriptionGate();
  }
  return *jobs_;
}

bool AppModel::jobRemains() { return jobs_ && jobs_->isBusy(); }

void AppModel::libraryDidChange() {
  syncCoordinator().scheduleSync();
  refreshLibrary();
}

}  // namespace tolva::AppModel
