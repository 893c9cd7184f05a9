// The library lists, their filter and search, and the layout change.
#include "AppModel/AppModel.hpp"

#include "AppModel/FolderSearch.hpp"
#include "AppModel/ThisDevice.hpp"
#include "ScreenRuntime/ModelProperty.hpp"
#include "ReviewUI/TranscriptRows.hpp"
#include "SessionReview/ReviewContent.hpp"

#include <algorithm>

namespace tolva::AppModel {

using ScreenRuntime::assignProperty;

struct AppModel::LoadResult {
  LibraryLists lists;
  DeviceCapacity::DeviceAssessment assessment;
  bool hasPack = false;
};

void AppModel::refreshLibrary() {
  lockVaultIfIdle();
  setRevision(revision_ + 1);
  loadLibrary();
}

void AppModel::loadLibrary(Done done) {
  if (!environment_ || !environment_->vault->isUnlocked()) {
    if (done) done();
    return;
  }
  LibraryListInputs inputs{settings_.privacy.nameDisplay, [records = environment_->records](const TolvaCore::Uuid& id) {
                              const auto content = SessionReview::ReviewContent::load(id, *records);
                              if (!content) return std::int64_t{0};
                              return static_cast<std::int64_t>(ReviewUI::CheckQueue::entriesIn(content->transcript).size());
                            }};
  offMainThread(
      [records = environment_->records, packs = environment_->models.packs, speeds = platform_.jobs.speeds,
       facts = platform_.systemFacts, language = settings_.defaultLanguage, inputs](TolvaCore::StopToken) {
        LoadResult result{readLibraryLists(*records, inputs), {}, false};
        result.hasPack = packs->installedPack(language).has_value();
        result.assessment = assessThisDevice(*packs, speeds.get(), *facts, language);
        return result;
      },
      [this, done](ScreenRuntime::Outcome<LoadResult> result) {
        if (result.succeeded())
          publish(std::move(result.value()));
        else
          setLoadFailed(true);
        if (done) done();
      });
}

void AppModel::publishLists(LibraryLists lists) {
  assignProperty(this, &AppModel::foldersChanged, lists_.folders, std::move(lists.folders));
  assignProperty(this, &AppModel::awaitingReviewChanged, lists_.awaitingReview, std::move(lists.awaitingReview));
  assignProperty(this, &AppModel::recordingCountsChanged, lists_.recordingCounts, std::move(lists.recordingCounts));
  assignProperty(this, &AppModel::recentRecordingsChanged, lists_.recentRecordings,
                 std::move(lists.recentRecordings));
  assignProperty(this, &AppModel::newerVersionHoldingsChanged, lists_.newerVersionHoldings,
                 lists.newerVersionHoldings);
}

void AppModel::publish(LoadResult result) {
  publishLists(std::move(result.lists));
  setLoadFailed(false);
  assignProperty(this, &AppModel::deviceAssessmentChanged, deviceAssessment_,
                 std::optional<DeviceCapacity::DeviceAssessment>(result.assessment));
  assignProperty(this, &AppModel::isLanguagePackMissingChanged, isLanguagePackMissing_,
                 !result.hasPack && result.assessment.tier != DeviceCapacity::DeviceTier::readsAndRecordsOnly);
}

std::vector<LibraryFolder> AppModel::shownFolders() const {
  return ::tolva::AppModel::shownFolders(lists_.folders, filter_, searchText_);
}

std::optional<TolvaCore::Uuid> AppModel::currentFolderID() const {
  return ::tolva::AppModel::currentFolderID(lists_.folders, selectedFolder_, filter_, searchText_);
}

void AppModel::navigationLayoutChanged(bool isSplit) {
  if (isSplit) {
    if (path_.size() != 1) return;
    const auto* folder = std::get_if<Routes::Folder>(&path_.front());
    if (!folder) return;
    setSelectedFolder(folder->id);
    setPath({});
    return;
  }
  if (!path_.empty() || !selectedFolder_) return;
  const auto& folders = lists_.folders;
  if (std::any_of(folders.begin(), folders.end(), [&](const auto& folder) { return folder.id == *selectedFolder_; }))
    setPath({Routes::Folder{*selectedFolder_}});
}

std::int64_t AppModel::patientFolderCount() const {
  return std::count_if(lists_.folders.begin(), lists_.folders.end(),
                       [](const auto& folder) { return folder.kind == TolvaCore::FolderKind::patient; });
}

}  // namespace tolva::AppModel
