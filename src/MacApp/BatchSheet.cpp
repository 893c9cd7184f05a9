#include "MacApp/BatchSheet.hpp"

#include "MacApp/MacApp.hpp"
#include "MacApp/MainThreadAnswer.hpp"

namespace tolva::MacApp {

namespace {

// The view's import of one request: into the "Recordings" folder when it
// names the batch's stand-in (made on first use), as a new session queued
// from its recorded stage. Runs on the view's worker; the application model
// is asked on the main thread.
class AppImporter final : public LibraryUI::RecordingImporting {
 public:
  AppImporter(MacApp& app, std::optional<TolvaCore::Uuid> standIn, std::shared_ptr<const std::atomic<bool>> abandoned)
      : app_(&app), standIn_(standIn), abandoned_(std::move(abandoned)) {}

  TolvaCore::Uuid importRecording(const LibraryUI::BatchImportRequest& request) override {
    auto folderID = request.folderID;
    if (standIn_ && folderID == *standIn_) {
      const auto folder = answerFromMainThread<std::optional<Records::Folder>>(app_, *abandoned_, [app = app_](auto answer) {
        if (!app) return answer(std::nullopt);
        app->model().recordingsFolder(answer);
      });
      if (!folder || !*folder) throw std::runtime_error("no recordings folder");
      folderID = (*folder)->id;
    }
    const auto service = answerFromMainThread<std::optional<AppServices::SessionService>>(app_, *abandoned_, [app = app_](auto answer) {
      const auto* environment = app ? app->model().environment() : nullptr;
      answer(environment ? std::optional(environment->sessions()) : std::nullopt);
    });
    if (!service || !*service) throw std::runtime_error("no library");
    const auto asksClinicalMaterial = answerFromMainThread<bool>(
        app_, *abandoned_, [app = app_](auto answer) { answer(app && app->model().featurePolicy().asksClinicalMaterial); });
    const AppServices::NewSessionDetails details{folderID,
                                                 request.date,
                                                 request.mode,
                                                 request.sessionType,
                                                 request.language,
                                                 request.name.value_or(""),
                                                 request.isClinicalMaterial && asksClinicalMaterial.value_or(false),
                                                 request.declaredSpeakers};
    auto sessions = **service;
    const auto session = sessions.importFile(request.fileURL, details);
    answerFromMainThread<bool>(app_, *abandoned_, [app = app_, id = session.id, speakers = request.declaredSpeakers](auto answer) {
      if (app) {
        app->model().jobs().enqueue({id, speakers, TolvaCore::JobStage::recorded, std::nullopt});
        app->model().libraryDidChange();
      }
      answer(true);
    });
    return session.id;
  }

 private:
  QPointer<MacApp> app_;
  const std::optional<TolvaCore::Uuid> standIn_;
  // Set when the sheet goes, so that the view's worker, joined as the view
  // goes, stops waiting for the main thread.
  const std::shared_ptr<const std::atomic<bool>> abandoned_;
};

}  // namespace

BatchSheet::BatchSheet(MacApp& app, QObject* parent) : QObject(parent), app_(app) {
  connect(&app_, &MacApp::batchChanged, this, &BatchSheet::follow);
  follow();
}

BatchSheet::~BatchSheet() { *abandoned_ = true; }

void BatchSheet::setIsAddingFiles(bool adding) {
  if (isAddingFiles_ == adding) return;
  isAddingFiles_ = adding;
  emit isAddingFilesChanged();
}

void BatchSheet::addFiles(const QStringList& paths) {
  setIsAddingFiles(false);
  std::vector<std::filesystem::path> files;
  for (const auto& path : paths) files.emplace_back(path.toStdString());
  app_.openFiles(std::move(files));
}

// A new view for a batch the view does not show already.
void BatchSheet::follow() {
  const auto* batch = app_.batch();
  if (model_ && batch && model_->batch() == *batch) return;
  if (model_ && model_->isImporting()) return;  // the running import keeps its view
  if (model_) model_->deleteLater();
  model_ = nullptr;
  if (batch) {
    model_ = new LibraryUI::BatchImportModel(*batch, app_.languages(), app_.minutesPerHour(),
                                             DeviceCapacity::DeviceKind::mac,
                                             std::make_shared<AppImporter>(app_, app_.recordingsStandInID(), abandoned_), "en", this);
    connect(model_, &LibraryUI::BatchImportModel::changed, this, &BatchSheet::viewChanged);
    connect(model_, &LibraryUI::BatchImportModel::closeRequested, this, &BatchSheet::viewClosed);
    connect(model_, &LibraryUI::BatchImportModel::filesRequested, this, [this] { setIsAddingFiles(true); });
  }
  emit modelChanged();
}

void BatchSheet::viewChanged() {
  if (model_ && app_.batch() && !model_->isImporting() && !model_->isFinished()) app_.updateBatch(model_->batch());
}

void BatchSheet::viewClosed() {
  if (!model_) return;
  const auto imported = model_->run().imported();
  app_.cancelBatchImport();  // ends the batch, and so this view
  if (imported.empty()) return;
  QPointer<MacApp> app(&app_);
  app_.refreshLibrary([app, first = imported.front()] {
    if (!app) return;
    app->library().setSection(LibraryUI::LibrarySection::all());
    app->library().setSelectedRecordingID(first);
  });
}

}  // namespace tolva::MacApp
