#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "LibraryUI/LibraryFolder.hpp"
#include "LibraryUI/LibraryLayout.hpp"
#include "LibraryUI/LibraryRecording.hpp"
#include "LibraryUI/LibrarySection.hpp"
#include "LibraryUI/LibrarySyncStatus.hpp"
#endif

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolva::LibraryUI {

// The library window's state: its recordings and folders, the sync line, the
// sidebar section, the search, the shown columns and the selection. The feed
// fills it and the window writes the user's choices into it. Assigning a
// value equal to the current one stores it silently; any other assignment,
// and every change in place, emits the property's signal once. The model
// never changes the section or the selection by itself. Main thread only.
class LibraryModel : public QObject {
  Q_OBJECT

 public:
  LibraryModel(std::vector<LibraryRecording> recordings, std::vector<LibraryFolder> folders,
               LibrarySyncStatus syncStatus, LibrarySection section, QObject* parent = nullptr);

  const std::vector<LibraryRecording>& recordings() const { return recordings_; }
  void setRecordings(std::vector<LibraryRecording> recordings);
  // Changes the list in place (one row's status, say) and always notifies.
  void changeRecordings(const std::function<void(std::vector<LibraryRecording>&)>& change);

  const std::vector<LibraryFolder>& folders() const { return folders_; }
  void setFolders(std::vector<LibraryFolder> folders);

  const LibrarySyncStatus& syncStatus() const { return syncStatus_; }
  void setSyncStatus(LibrarySyncStatus status);

  // None counts as `all` where a section is needed.
  const std::optional<LibrarySection>& section() const { return section_; }
  void setSection(std::optional<LibrarySection> section);

  const std::string& searchText() const { return searchText_; }
  void setSearchText(std::string text);

  const LibraryLayout::Showing& shownColumns() const { return shownColumns_; }
  void setShownColumns(LibraryLayout::Showing columns);
  // Changes one or more flags in place and always notifies.
  void changeShownColumns(const std::function<void(LibraryLayout::Showing&)>& change);

  const std::optional<TolvaCore::Uuid>& selectedRecordingID() const { return selectedRecordingID_; }
  void setSelectedRecordingID(std::optional<TolvaCore::Uuid> id);

  // The list the window shows: the section's recordings that match the
  // search, newest first. Computed on every call.
  std::vector<LibraryRecording> visibleRecordings() const;
  // How many recordings belong to the section, whatever the search.
  std::int64_t count(const LibrarySection& section) const;
  // The selected recording among all recordings, shown or not.
  std::optional<LibraryRecording> selectedRecording() const;
  std::optional<LibraryFolder> folder(const std::optional<TolvaCore::Uuid>& id) const;
  // The folder of a folder section; none for the other sections and for a
  // folder no longer listed.
  std::optional<LibraryFolder> selectedFolder() const;

 signals:
  void recordingsChanged();
  void foldersChanged();
  void syncStatusChanged();
  void sectionChanged();
  void searchTextChanged();
  void shownColumnsChanged();
  void selectedRecordingIDChanged();

 private:
  std::vector<LibraryRecording> recordings_;
  std::vector<LibraryFolder> folders_;
  LibrarySyncStatus syncStatus_;
  std::optional<LibrarySection> section_;
  std::string searchText_;
  LibraryLayout::Showing shownColumns_;
  std::optional<TolvaCore::Uuid> selectedRecordingID_;
};

}  // namespace tolva::LibraryUI
