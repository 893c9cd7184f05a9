#include "LibraryFeed/LibraryFeed.hpp"

#include "LibraryFeed/FeedRules.hpp"
#include "LibraryUI/LibraryStrings.hpp"
#include "Modes/ModeFolders.hpp"
#include "ReviewUI/TranscriptRows.hpp"
#include "SessionReview/ReviewContent.hpp"

#include <algorithm>
#include <set>

namespace tolva::LibraryFeed {

namespace {

using LibraryUI::LibraryRecording;
using LibraryUI::LibrarySection;
using LibraryUI::RecordedOn;
using Status = LibraryRecording::Status;
using TolvaCore::JobStage;
using TolvaCore::Uuid;

// Runs `read`; a failure counts as no value.
template <class Read>
auto orNone(Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (...) {
    return std::nullopt;
  }
}

bool isInProgress(const Status& status) {
  return std::holds_alternative<Status::Transcribing>(status.value) ||
         std::holds_alternative<Status::Waiting>(status.value) ||
         std::holds_alternative<Status::WaitingForAnotherDevice>(status.value);
}

RecordedOn recordedOn(Records::RecordsStore& store, const Uuid& session) {
  const RecordedOn here{RecordedOn::ThisDevice{}};
  const auto origin = orNone([&] { return store.originDevice(session); });
  if (!origin || !*origin) return here;
  const auto thisDevice = orNone([&] { return store.deviceID(); });
  if (!thisDevice || **origin == *thisDevice) return here;
  if (const auto devices = orNone([&] { return store.syncDevices(); }))
    for (const auto& device : *devices)
      if (device.id == **origin) return {RecordedOn::OtherDevice{device.name}};
  return {RecordedOn::OtherDevice{LibraryUI::localized("another device")}};
}

std::int64_t placesToCheck(Records::RecordsStore& store, const Uuid& session) {
  const auto count = orNone([&] {
    const auto content = SessionReview::ReviewContent::load(session, store);
    return content ? static_cast<std::int64_t>(ReviewUI::CheckQueue::entriesIn(content->transcript).size())
                   : std::int64_t{0};
  });
  return count.value_or(0);
}

}  // namespace

struct LibraryFeed::Read {
  struct Row {
    Records::Session session;
    std::optional<LibraryUI::LibrarySource> source;  // read from the manifest this time
    RecordedOn recordedOn;
    std::optional<std::int64_t> places;  // counted this time
    bool waitsForAnotherDevice = false;
  };
  std::vector<Records::Folder> folders;
  std::vector<Row> rows;
};

LibraryFeed::LibraryFeed(AppModel::AppModel& app, LibraryUI::LibraryModel& library, std::string systemSoundName,
                         std::shared_ptr<LibrarySync> sync, QObject* parent)
    : QObject(parent), app_(app), library_(library), systemSoundName_(std::move(systemSoundName)), sync_(std::move(sync)) {}

void LibraryFeed::refresh(std::function<void()> done) {
  const auto* environment = app_.environment();
  if (app_.phase() != AppModel::Phase::main || app_.lock() || !environment) {
    library_.setRecordings({});
    library_.setFolders({});
    if (done) done();
    return;
  }
  std::set<Uuid> knownSources;
  for (const auto& [id, source] : sources_) knownSources.insert(id);
  std::map<Uuid, JobStage> countedStages;
  for (const auto& [id, places] : placesToCheck_) countedStages.emplace(id, places.stage);
  const bool syncIsOn = sync_->isAvailable() && sync_->status().isOn;
  calls_.run(
      this, {},
      [store = environment->records, sync = sync_, knownSources, countedStages, syncIsOn,
       selected = library_.selectedRecordingID(), soundName = systemSoundName_](TolvaCore::StopToken) {
        Read read;
        read.folders = orNone([&] { return store->folders(); }).value_or(std::vector<Records::Folder>{});
        for (const auto& folder : read.folders) {
          const auto sessions = orNone([&] { return store->sessions(folder.id); });
          if (!sessions) continue;
          for (const auto& session : *sessions) {
            Read::Row row{session, std::nullopt, {RecordedOn::ThisDevice{}}, std::nullopt, false};
            if (!knownSources.contains(session.id))
              if (const auto manifest = orNone([&] { return store->manifest(session.id); }); manifest && *manifest)
                row.source = FeedRules::source(**manifest, soundName);
            if (syncIsOn) row.recordedOn = recordedOn(*store, session.id);
            if (session.stage == JobStage::readyForReview) {
              const auto counted = countedStages.find(session.id);
              // The selected recording is counted afresh every time.
              if (counted == countedStages.end() || counted->second != session.stage || selected == session.id)
                row.places = placesToCheck(*store, session.id);
            } else if (syncIsOn) {
              row.waitsForAnotherDevice = orNone([&] { return sync->waitsForAnotherDevice(session.id); }).value_or(false);
            }
            read.rows.push_back(std::move(row));
          }
        }
        return read;
      },
      [this, done](ScreenRuntime::Outcome<Read> outcome) {
        if (outcome.succeeded()) publish(std::move(outcome.value()));
        if (done) done();
      });
}

void LibraryFeed::publish(Read read) {
  const auto nameDisplay = app_.settings().privacy.nameDisplay;
  const bool showsApproval = app_.featurePolicy().showsApproval;
  auto& jobs = app_.jobs();

  std::vector<LibraryRecording> recordings;
  for (auto& row : read.rows) {
    const auto& session = row.session;
    if (row.source) sources_[session.id] = *row.source;
    if (row.places) placesToCheck_[session.id] = {session.stage, *row.places};
    Status status;
    if (session.stage == JobStage::readyForReview) {
      const auto places = placesToCheck_.count(session.id) ? placesToCheck_[session.id].places : 0;
      status = FeedRules::reviewStatus(places, showsApproval, session.verifiedAt.has_value());
    } else if (const auto* progress = jobs.progressOf(session.id)) {
      status = FeedRules::jobStatus(progress);
    } else {
      status = row.waitsForAnotherDevice ? Status{Status::WaitingForAnotherDevice{}} : FeedRules::jobStatus(nullptr);
    }
    const auto source = sources_.find(session.id);
    recordings.push_back({session.id, FeedRules::title(session, "en"), session.date, session.durationSeconds,
                          session.mode,
                          source != sources_.end() ? source->second
                                                   : LibraryUI::LibrarySource{LibraryUI::LibrarySource::Microphone{}},
                          row.recordedOn, session.folderID, status});
  }

  std::map<Uuid, TolvaCore::FolderKind> kinds;
  std::vector<LibraryUI::LibraryFolder> folders;
  for (const auto& folder : read.folders) {
    kinds.emplace(folder.id, folder.kind);
    folders.push_back(FeedRules::folderRow(folder, nameDisplay));
  }
  FeedRules::sortByName(folders);
  if (kinds != folderKinds_) {
    folderKinds_ = std::move(kinds);
    emit folderKindsChanged();
  }
  library_.setFolders(std::move(folders));
  library_.setRecordings(std::move(recordings));

  if (const auto selected = library_.selectedRecordingID(); selected && !library_.selectedRecording())
    library_.setSelectedRecordingID(std::nullopt);
  if (const auto& section = library_.section())
    if (const auto* folder = std::get_if<LibrarySection::Folder>(&section->value))
      if (std::none_of(read.folders.begin(), read.folders.end(), [&](const auto& f) { return f.id == folder->id; }))
        library_.setSection(LibrarySection::all());
}

void LibraryFeed::updateJobStatuses() {
  auto& jobs = app_.jobs();
  std::vector<std::pair<std::size_t, Status>> changes;
  const auto& rows = library_.recordings();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!isInProgress(rows[i].status)) continue;
    auto status = FeedRules::jobStatus(jobs.progressOf(rows[i].id));
    if (status != rows[i].status) changes.emplace_back(i, std::move(status));
  }
  if (changes.empty()) return;
  library_.changeRecordings([&](std::vector<LibraryRecording>& recordings) {
    for (auto& [index, status] : changes) recordings[index].status = std::move(status);
  });
}

void LibraryFeed::showSelection() {
  const auto selected = library_.selectedRecording();
  if (!selected || isInProgress(selected->status)) {
    if (!app_.path().empty()) app_.setPath({});
    return;
  }
  const AppModel::Path wanted{AppModel::Routes::Review{selected->id}};
  if (app_.path() != wanted) app_.setPath(wanted);
}

void LibraryFeed::readFolderOfSection(std::function<void(std::optional<Records::Folder>)> answer) {
  const auto& section = library_.section();
  const auto* folder = section ? std::get_if<LibrarySection::Folder>(&section->value) : nullptr;
  if (!folder) {
    answer(std::nullopt);
    return;
  }
  calls_.run(
      this, {},
      [store = app_.environment()->records, id = folder->id](TolvaCore::StopToken) {
        return orNone([&] { return store->folder(id); }).value_or(std::nullopt);
      },
      [answer](ScreenRuntime::Outcome<std::optional<Records::Folder>> outcome) {
        answer(outcome.succeeded() ? outcome.value() : std::nullopt);
      });
}

void LibraryFeed::folderForRecording(TolvaCore::RecordingMode mode, FolderAnswer answer) {
  if (!app_.environment()) {
    answer(std::nullopt);
    return;
  }
  readFolderOfSection([this, mode, answer](std::optional<Records::Folder> folder) {
    const auto kinds = Modes::ModeFolders::folderKinds(mode, true);
    if (folder && std::find(kinds.begin(), kinds.end(), folder->kind) != kinds.end()) {
      answer(folder);
      return;
    }
    app_.recordingsFolder(answer);
  });
}

void LibraryFeed::folderForImport(FolderAnswer answer) {
  if (!app_.environment()) {
    answer(std::nullopt);
    return;
  }
  readFolderOfSection([this, answer](std::optional<Records::Folder> folder) {
    if (folder)
      answer(folder);
    else
      app_.defaultFolder(answer);
  });
}

void LibraryFeed::createFolder(const Modes::NewFolderDraft& draft, FolderAnswer answer) {
  if (!draft.canCreate()) {
    answer(std::nullopt);
    return;
  }
  app_.createFolder(draft.kind, draft.trimmedName(), draft.code(), draft.folderSessionType(),
                    [this, answer](std::optional<Records::Folder> folder) {
                      if (!folder) {
                        answer(std::nullopt);
                        return;
                      }
                      // Chosen only once listed.
                      refresh([this, answer, folder] {
                        library_.setSection(LibrarySection::folder(folder->id));
                        answer(folder);
                      });
                    });
}

void LibraryFeed::moveRecording(const Uuid& recording, const Uuid& folder, std::function<void(MoveOutcome)> answer) {
  const auto* environment = app_.environment();
  if (!environment) {
    answer(MoveOutcome::failed);
    return;
  }
  calls_.run(
      this, {},
      [store = environment->records, recording, folder](TolvaCore::StopToken) {
        store->moveSession(recording, folder);
        return true;
      },
      [this, answer](ScreenRuntime::Outcome<bool> outcome) {
        app_.libraryDidChange();
        answer(outcome.succeeded() ? MoveOutcome::moved : MoveOutcome::failed);
      });
}

std::vector<LibraryUI::LibraryFolder> LibraryFeed::folderChoices(const std::optional<Uuid>& folder) const {
  if (!folder || !folderKinds_.contains(*folder)) return {};
  return library_.folders();
}

std::vector<LibraryUI::LibraryFolder> LibraryFeed::patientFolders() const {
  std::vector<LibraryUI::LibraryFolder> patients;
  for (const auto& folder : library_.folders())
    if (folder.kind == TolvaCore::FolderKind::patient) patients.push_back(folder);
  return patients;
}

std::optional<Uuid> LibraryFeed::selectedPatientFolderID() const {
  const auto& section = library_.section();
  const auto* folder = section ? std::get_if<LibrarySection::Folder>(&section->value) : nullptr;
  if (!folder) return std::nullopt;
  const auto kind = folderKinds_.find(folder->id);
  if (kind == folderKinds_.end() || kind->second != TolvaCore::FolderKind::patient) return std::nullopt;
  return folder->id;
}

LibraryWindow::CloudState LibraryFeed::cloudState(const Uuid& recording) const {
  const bool available = sync_->isAvailable();
  return FeedRules::cloudState(available, available ? sync_->status() : SyncUI::SyncStatus::off(),
                               available ? sync_->mark(recording) : std::nullopt);
}

}  // namespace tolva::LibraryFeed
