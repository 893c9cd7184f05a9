#pragma once
#include "AppModel/AppModel.hpp"
#include "LibraryFeed/LibrarySync.hpp"
#include "LibraryUI/Quick/LibraryModel.hpp"
#include "LibraryWindow/RecordingDetails.hpp"
#include "Modes/NewFolderDraft.hpp"
#include "ScreenRuntime/EngineCalls.hpp"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tolva::LibraryFeed {

// The library window's live feed: it rebuilds the library model's folders and
// recordings from the application model's record store, jobs and sync,
// keeps the window's selection valid and the navigation path on the
// selected recording, and carries out the window's requests. Nothing fails
// to the caller: an unreadable folder list is an empty library, a folder
// whose sessions cannot be read lists none, an unreadable manifest shows
// the microphone. Main thread only; the store is read on workers, and the
// answers arrive on the main thread.
class LibraryFeed final : public QObject {
  Q_OBJECT

 public:
  enum class MoveOutcome { moved, failed };
  using FolderAnswer = std::function<void(std::optional<Records::Folder>)>;

  // `app`, `library` and `sync` outlive the feed.
  LibraryFeed(AppModel::AppModel& app, LibraryUI::LibraryModel& library, std::string systemSoundName,
              std::shared_ptr<LibrarySync> sync, QObject* parent = nullptr);

  // Rebuilds both lists (empty ones while not in the main phase, locked or
  // without storage, with nothing else changed); then clears a selected
  // recording that is no longer listed and turns a folder section whose
  // folder is gone into all. Two refreshes may overlap: the last to end wins.
  void refresh(std::function<void()> done = {});
  // Brings unfinished rows up to date from the job center, writing only
  // rows whose status changed.
  void updateJobStatuses();
  // The path on the review of a selected recording that is to check or
  // ready; empty for anything else. Assigned only when it differs.
  void showSelection();

  // The chosen folder section's folder when it can hold `mode`, else the
  // application's folder for recordings; none without storage.
  void folderForRecording(TolvaCore::RecordingMode mode, FolderAnswer answer);
  // The chosen folder section's folder of any kind, else the default folder.
  void folderForImport(FolderAnswer answer);
  // Creates the draft's folder unless it cannot be created, refreshes, then
  // chooses the new folder's section.
  void createFolder(const Modes::NewFolderDraft& draft, FolderAnswer answer);
  // Moves the session, then tells the application model the library changed
  // (whether or not the move succeeded).
  void moveRecording(const TolvaCore::Uuid& recording, const TolvaCore::Uuid& folder,
                     std::function<void(MoveOutcome)> answer);

  // Every listed folder for a recording in a folder the feed knows; none otherwise.
  std::vector<LibraryUI::LibraryFolder> folderChoices(const std::optional<TolvaCore::Uuid>& folder) const;
  std::vector<LibraryUI::LibraryFolder> patientFolders() const;
  // The chosen folder section's id when it is a patient folder.
  std::optional<TolvaCore::Uuid> selectedPatientFolderID() const;
  LibraryWindow::CloudState cloudState(const TolvaCore::Uuid& recording) const;
  // Each listed folder's kind at the last refresh.
  const std::map<TolvaCore::Uuid, TolvaCore::FolderKind>& folderKinds() const { return folderKinds_; }

 signals:
  void folderKindsChanged();

 private:
  struct Read;
  struct Places {
    TolvaCore::JobStage stage;
    std::int64_t places = 0;
  };

  void publish(Read read);
  void readFolderOfSection(std::function<void(std::optional<Records::Folder>)> answer);

  AppModel::AppModel& app_;
  LibraryUI::LibraryModel& library_;
  const std::string systemSoundName_;
  const std::shared_ptr<LibrarySync> sync_;
  std::map<TolvaCore::Uuid, TolvaCore::FolderKind> folderKinds_;
  std::map<TolvaCore::Uuid, Places> placesToCheck_;
  std::map<TolvaCore::Uuid, LibraryUI::LibrarySource> sources_;
  ScreenRuntime::EngineCalls calls_{2};
};

}  // namespace tolva::LibraryFeed
