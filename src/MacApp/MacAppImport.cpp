// Sound and video files opened from outside, picked or dropped: gathered and
// inspected into a batch the batch-import sheet shows, then imported one
// after another into new recordings, each queued for transcription.
#include "LibraryUI/Importing/ChosenFiles.hpp"
#include "MacApp/MacApp.hpp"

#include <QTimer>

namespace tolva::MacApp {

using LibraryUI::BatchImportFile;
using LibraryUI::BatchImportRequest;

// What one import run carries from request to request.
struct ImportRun {
  std::vector<BatchImportRequest> requests;
  AppServices::SessionService service;
  std::vector<std::string> failedNames;
  std::optional<TolvaCore::Uuid> firstImported;
};

void MacApp::openFiles(std::vector<std::filesystem::path> files) {
  if (files.empty()) return;
  activate();
  openWindow("main");
  if (model_->phase() != AppModel::Phase::main || model_->lock()) {
    waitingFiles_.insert(waitingFiles_.end(), files.begin(), files.end());
    return;
  }
  QTimer::singleShot(0, this, [this, files = std::move(files)] { importOpenedFiles(files); });
}

void MacApp::importOpenedFiles(std::vector<std::filesystem::path> urls) {
  // Folders are walked and every file inspected on a worker.
  calls_.run(
      this, {},
      [urls = std::move(urls)](TolvaCore::StopToken) {
        std::vector<BatchImportFile> files;
        for (const auto& file : LibraryUI::ChosenFiles::expand(urls)) files.push_back(LibraryUI::ChosenFiles::probe(file));
        return files;
      },
      [this](ScreenRuntime::Outcome<std::vector<BatchImportFile>> files) {
        if (!files.succeeded() || files.value().empty()) return;
        if (!languages_.empty()) return setUpBatch(files.value());
        refreshRecordingSetup([this, files = files.value()] {
          if (languages_.empty()) return setNotice(MacNotice::noLanguagePack());
          setUpBatch(files);
        });
      });
}

void MacApp::setUpBatch(std::vector<BatchImportFile> files) {
  if (batch_) {
    batch_->add(files);  // files already listed are skipped
    emit batchChanged();
    return;
  }
  feed_->folderForImport([this, files = std::move(files)](std::optional<Records::Folder> folder) {
    refreshLibrary([this, files, folder] {
      auto folders = library_->folders();
      recordingsStandInID_.reset();
      TolvaCore::Uuid chosen;
      if (folder) {
        chosen = folder->id;
      } else {
        // Listed now, made only when an import goes into it.
        chosen = TolvaCore::Uuid::random();
        folders.push_back({chosen, AppModel::AppModel::recordingsFolderName(), TolvaCore::FolderKind::general, std::nullopt});
        recordingsStandInID_ = chosen;
      }
      const auto& preferred = model_->settings().defaultLanguage;
      const bool hasPreferred = std::find(languages_.begin(), languages_.end(), preferred) != languages_.end();
      const auto language = hasPreferred || languages_.empty() ? preferred : languages_.front();
      setBatch(LibraryUI::BatchImport(files, {TolvaCore::RecordingMode::conversation, language}, std::move(folders),
                                      chosen, model_->featurePolicy().asksClinicalMaterial));
    });
  });
}

void MacApp::cancelBatchImport() {
  recordingsStandInID_.reset();
  setBatch(std::nullopt);
}

void MacApp::startBatchImport(std::vector<BatchImportRequest> requests) {
  const auto standIn = std::exchange(recordingsStandInID_, std::nullopt);
  setBatch(std::nullopt);
  // One import at a time; a second is dropped, as is one without a library.
  if (requests.empty() || importing_ || !model_->environment()) return;
  auto service = model_->environment()->sessions();
  setImporting(ImportProgress{0, int(requests.size())});
  const bool usesStandIn = standIn && std::any_of(requests.begin(), requests.end(),
                                                  [&](const auto& request) { return request.folderID == *standIn; });
  if (!usesStandIn) return runBatchImport(std::move(requests), std::move(service));
  model_->recordingsFolder([this, standIn, requests = std::move(requests),
                            service = std::move(service)](std::optional<Records::Folder> folder) mutable {
    // Without the folder nothing is imported, and nothing is said.
    if (!folder) return setImporting(std::nullopt);
    for (auto& request : requests)
      if (request.folderID == *standIn) request.folderID = folder->id;
    runBatchImport(std::move(requests), std::move(service));
  });
}

void MacApp::runBatchImport(std::vector<BatchImportRequest> requests, AppServices::SessionService service) {
  importEach(std::make_shared<ImportRun>(ImportRun{std::move(requests), std::move(service), {}, std::nullopt}), 0);
}

void MacApp::importEach(std::shared_ptr<ImportRun> run, std::size_t next) {
  const int total = int(run->requests.size());
  if (next == run->requests.size()) {
    setImporting(std::nullopt);
    const auto failed = run->failedNames;
    if (!run->firstImported) {
      if (!failed.empty()) setNotice(MacNotice::importFailed(failed));
      return;
    }
    refreshLibrary([this, first = *run->firstImported, failed] {
      library_->setSection(LibraryUI::LibrarySection::all());
      library_->setSelectedRecordingID(first);
      if (!failed.empty()) setNotice(MacNotice::importFailed(failed));
    });
    return;
  }
  setImporting(ImportProgress{int(next), total});
  const auto& request = run->requests[next];
  const AppServices::NewSessionDetails details{
      request.folderID,
      request.date,
      request.mode,
      request.sessionType,
      request.language,
      request.name.value_or(""),
      request.isClinicalMaterial && model_->featurePolicy().asksClinicalMaterial,
      request.declaredSpeakers};
  calls_.run(
      this, {},
      [service = run->service, file = request.fileURL, details](TolvaCore::StopToken) mutable {
        return service.importFile(file, details);
      },
      [this, run, next](ScreenRuntime::Outcome<Records::Session> session) {
        const auto& request = run->requests[next];
        if (!session.succeeded()) {
          run->failedNames.push_back(request.fileURL.filename().string());
        } else {
          model_->jobs().enqueue({session.value().id, request.declaredSpeakers, TolvaCore::JobStage::recorded, std::nullopt});
          model_->libraryDidChange();
          if (!run->firstImported) run->firstImported = session.value().id;
        }
        importEach(run, next + 1);
      });
}

}  // namespace tolva::MacApp
