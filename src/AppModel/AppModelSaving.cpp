// Turning finished recordings and imported files into sessions.
#include "AppModel/AppModel.hpp"

#include "AppModel/RecordingPlanFile.hpp"

#include "AudioImport/AudioImporter.hpp"
#include "ScreenRuntime/ModelProperty.hpp"

#include <filesystem>
#include <system_error>

namespace tolva::AppModel {

using RecordingControl::RecordingNote;
using RecordingControl::RecordingPlan;
using TolvaCore::Uuid;

namespace {

using RecordingPlanFile::hasNoFolder;

void removeFolder(const std::filesystem::path& folder) {
  std::error_code ignored;  // a folder left behind is found by the next launch's recovery
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

void AppModel::folderID(const RecordingPlan& plan, std::function<void(std::optional<Uuid>)> answer) {
  if (!hasNoFolder(plan)) return answer(plan.folderID);
  recordingsFolder([answer = std::move(answer)](std::optional<Records::Folder> folder) {
    answer(folder ? std::optional(folder->id) : std::nullopt);
  });
}

void AppModel::saveRecording(TolvaCore::RecordingManifest manifest, RecordingPlan plan,
                             std::function<void(bool)> answer) {
  const auto directory = recordingDirectory(plan.id);
  if (!environment_ || !directory) return answer(false);
  folderID(plan, [this, manifest = std::move(manifest), plan, directory = *directory,
                  answer = std::move(answer)](std::optional<Uuid> folder) mutable {
    if (!folder || !environment_) return answer(false);
    const AppServices::NewSessionDetails details{*folder,         manifest.startedAt, plan.mode,
                                                 plan.sessionType, plan.language,     plan.title,
                                                 plan.isClinicalMaterial, plan.declaredParticipants};
    offMainThread(
        [service = environment_->sessions(), details, manifest, directory](TolvaCore::StopToken) mutable {
          return service.createSession(details, manifest, directory);
        },
        [this, plan, directory, folder = *folder, startedAt = manifest.startedAt,
         answer = std::move(answer)](ScreenRuntime::Outcome<Records::Session> session) {
          if (!session.succeeded()) return answer(false);
          removeFolder(directory);
          activeRecordings_.erase(plan.id);
          endActiveRecording(plan.id);
          if (hasNoFolder(plan)) {
            recordingNotes_.push_back(
                RecordingNote::make({RecordingNote::Kind::RecordedFromOutside{}}, session.value().id, startedAt));
            emit recordingNotesChanged();
          }
          queueTranscription(session.value(), plan.declaredParticipants, folder);
          answer(true);
        });
  });
}

void AppModel::queueTranscription(const Records::Session& session, std::optional<std::int64_t> declaredParticipants,
                                  const Uuid& folder) {
  jobs().enqueue({session.id, declaredParticipants, TolvaCore::JobStage::recorded, std::nullopt});
  libraryDidChange();
  setPath({Routes::Folder{folder}, Routes::Processing{session.id}});
}

void AppModel::discardRecording(const RecordingPlan& plan) {
  if (const auto directory = recordingDirectory(plan.id)) removeFolder(*directory);
  activeRecordings_.erase(plan.id);
  endActiveRecording(plan.id);
}

void AppModel::setIsPickingFile(bool picking) {
  ScreenRuntime::assignProperty(this, &AppModel::isPickingFileChanged, isPickingFile_, picking);
}

void AppModel::beginImport(std::optional<Uuid> folder) {
  importFolderID_ = folder;
  setIsPickingFile(true);
}

void AppModel::prepareImport(std::filesystem::path file, Done done) {
  offMainThread([file](TolvaCore::StopToken) { return AudioImport::AudioImporter::inspect(file); },
                [this, file, done](ScreenRuntime::Outcome<AudioImport::ImportedFileInfo> info) {
                  if (!info.succeeded()) {
                    setNotice(Notice::fileNotReadable);
                  } else {
                    ImportDraft draft{Uuid::random(), file, info.value(), importFolderID_};
                    if (topIs<Routes::ImportFile>(path_)) {
                      path_.pop_back();
                      emit pathChanged();
                    }
                    appendRoute(Routes::ImportFile{std::move(draft)});
                  }
                  if (done) done();
                });
}

void AppModel::importFile(ImportDraft draft, ImportRequest request, Done done) {
  const auto finish = [done] {
    if (done) done();
  };
  if (!environment_ || isImporting_) return finish();
  ScreenRuntime::assignProperty(this, &AppModel::isImportingChanged, isImporting_, true);
  offMainThread(
      [service = environment_->sessions(), records = environment_->records, file = draft.url, request,
       fallback = settings_.defaultLanguage](TolvaCore::StopToken) mutable {
        std::optional<Records::Folder> folder;
        try {
          folder = records->folder(request.folder.id);
        } catch (...) {
          // An unreadable folder only loses its language; the import goes on.
        }
        const auto language = request.language ? *request.language : folder ? folder->defaultLanguage : fallback;
        const AppServices::NewSessionDetails details{request.folder.id, request.date,    request.mode,
                                                     request.sessionType, language,        "",
                                                     request.isClinicalMaterial, request.declaredParticipants};
        return service.importFile(file, details);
      },
      [this, request, finish](ScreenRuntime::Outcome<Records::Session> session) {
        if (session.succeeded())
          queueTranscription(session.value(), request.declaredParticipants, request.folder.id);
        else
          setNotice(Notice::importFailed);
        ScreenRuntime::assignProperty(this, &AppModel::isImportingChanged, isImporting_, false);
        finish();
      });
}

}  // namespace tolva::AppModel
