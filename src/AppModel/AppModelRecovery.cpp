// Recordings that an earlier run left behind in "recordings", and the notes
// the screens show about them.
#include "AppModel/AppModel.hpp"

#include "AppModel/RecordingPlanFile.hpp"
#include "ScreenRuntime/ModelProperty.hpp"

#include <algorithm>
#include <filesystem>

namespace tolva::AppModel {

namespace fs = std::filesystem;
using RecordingControl::RecordingNote;

namespace {

// Remembers, across launches, the recordings saved whose folders stayed.
constexpr const char* savedButNotRemovedKey = "recoveredRecordingsNotRemoved";

bool removeFolder(const fs::path& folder) {
  std::error_code failed;
  fs::remove_all(folder, failed);
  return !failed;
}

bool isKeptForLater(const RecordingNote& note, TolvaCore::Date startedAt) {
  return std::holds_alternative<RecordingNote::Kind::KeptForLater>(note.kind.value) && note.startedAt == startedAt;
}

}  // namespace

void AppModel::setRecordingNotes(std::vector<RecordingNote> notes) {
  ScreenRuntime::assignProperty(this, &AppModel::recordingNotesChanged, recordingNotes_, std::move(notes));
}

std::set<std::string> AppModel::savedButNotRemoved() const {
  std::set<std::string> ids;
  const auto value = platform_.preferences->value(hooks_.scopedKey(savedButNotRemovedKey));
  if (!value || !value->is_array()) return ids;
  for (const auto& id : *value)
    if (id.is_string()) ids.insert(id.get<std::string>());
  return ids;
}

void AppModel::setSavedButNotRemoved(const std::set<std::string>& ids) {
  try {
    const auto key = hooks_.scopedKey(savedButNotRemovedKey);
    if (ids.empty())
      platform_.preferences->removeValue(key);
    else
      platform_.preferences->setValue(key, TolvaCore::Json(ids));
  } catch (...) {
    // Unwritten, a folder that stays may be saved once more at the next launch.
  }
}

void AppModel::recoverInterruptedRecordings(Done done) {
  if (!environment_) return done();
  std::vector<std::string> names;
  std::error_code unlisted;
  for (fs::directory_iterator entry(environment_->paths.recordings(), unlisted), end; !unlisted && entry != end;
       entry.increment(unlisted))
    names.push_back(entry->path().filename().string());
  // A folder that cannot be listed (not made yet) holds nothing to recover.
  if (unlisted) return done();
  recoverEach(std::move(names), 0, std::move(done));
}

void AppModel::recoverEach(std::vector<std::string> names, std::size_t next, Done done) {
  const auto goOn = [this, names, next, done] { recoverEach(names, next + 1, done); };
  if (next >= names.size() || !environment_) {
    if (!activeRecording_ && platform_.recordingPresenter) platform_.recordingPresenter->endPresentation();
    return done();
  }
  const auto& name = names[next];
  const auto id = TolvaCore::Uuid::parse(name);
  if (id && activeRecordings_.contains(*id)) return goOn();
  const auto folder = environment_->paths.recordings() / name;
  // Saved by an earlier recovery that could not remove it: only removal is left.
  if (auto saved = savedButNotRemoved(); saved.contains(name)) {
    if (removeFolder(folder)) {
      saved.erase(name);
      setSavedButNotRemoved(saved);
    }
    return goOn();
  }
  offMainThread([folder](TolvaCore::StopToken) { return readInterrupted(folder); },
                [this, folder, goOn](ScreenRuntime::Outcome<std::optional<InterruptedRecording>> read) {
                  if (!read.succeeded() || !read.value()) {
                    removeFolder(folder);
                    return goOn();
                  }
                  saveInterrupted(std::move(*read.value()), goOn);
                });
}

void AppModel::saveInterrupted(InterruptedRecording recording, Done next) {
  const auto plan = recording.plan;
  folderID(plan, [this, recording = std::move(recording), next](std::optional<TolvaCore::Uuid> folder) mutable {
    if (!folder || !environment_) {
      keepInterrupted(recording);
      return next();
    }
    const auto& plan = recording.plan;
    AppServices::NewSessionDetails details{*folder,   recording.manifest.startedAt, plan.mode, plan.sessionType,
                                           plan.language, "", plan.isClinicalMaterial, plan.declaredParticipants};
    offMainThread(
        [sessions = environment_->sessions(), details, manifest = recording.manifest,
         from = recording.folder](TolvaCore::StopToken) mutable {
          return sessions.createSession(details, manifest, from).id;
        },
        [this, recording, next](ScreenRuntime::Outcome<TolvaCore::Uuid> session) {
          if (!session.succeeded()) {
            keepInterrupted(recording);
            return next();
          }
          const auto& plan = recording.plan;
          if (!removeFolder(recording.folder)) {
            auto saved = savedButNotRemoved();
            saved.insert(recording.folder.filename().string());
            setSavedButNotRemoved(saved);
          }
          platform_.recordRecovered(recording.seconds, 0);
          const auto startedAt = recording.manifest.startedAt;
          auto notes = recordingNotes_;
          notes.push_back(RecordingNote::make({RecordingNote::Kind::CutOff{recording.seconds}}, session.value(), startedAt));
          if (RecordingPlanFile::hasNoFolder(plan))
            notes.push_back(RecordingNote::make({RecordingNote::Kind::RecordedFromOutside{}}, session.value(), startedAt));
          setRecordingNotes(std::move(notes));
          jobs().enqueue({session.value(), plan.declaredParticipants, TolvaCore::JobStage::recorded, std::nullopt});
          next();
        });
  });
}

void AppModel::keepInterrupted(const InterruptedRecording& recording) {
  noteKeptForLater(recording.manifest.startedAt);
  platform_.recordRecovered(recording.seconds, 1);
}

void AppModel::noteKeptForLater(TolvaCore::Date startedAt) {
  if (std::any_of(recordingNotes_.begin(), recordingNotes_.end(),
                  [&](const auto& note) { return isKeptForLater(note, startedAt); }))
    return;
  auto notes = recordingNotes_;
  notes.push_back(RecordingNote::make({RecordingNote::Kind::KeptForLater{}}, std::nullopt, startedAt));
  setRecordingNotes(std::move(notes));
}

void AppModel::dismissRecordingNote(const TolvaCore::Uuid& id) {
  auto notes = recordingNotes_;
  std::erase_if(notes, [&](const RecordingNote& note) { return note.id == id; });
  setRecordingNotes(std::move(notes));
}

void AppModel::moveRecording(const TolvaCore::Uuid& session, const TolvaCore::Uuid& folder,
                             std::function<void(bool)> answer) {
  if (!environment_) {
    setNotice(Notice::saveFailed);
    return answer(false);
  }
  offMainThread(
      [records = environment_->records, session, folder](TolvaCore::StopToken) { records->moveSession(session, folder); },
      [this, session, answer](ScreenRuntime::Outcome<void> moved) {
        if (!moved.succeeded()) return answer(false);
        auto notes = recordingNotes_;
        std::erase_if(notes, [&](const RecordingNote& note) {
          return note.sessionID == session &&
                 std::holds_alternative<RecordingNote::Kind::RecordedFromOutside>(note.kind.value);
        });
        setRecordingNotes(std::move(notes));
        libraryDidChange();
        answer(true);
      });
}

}  // namespace tolva::AppModel
