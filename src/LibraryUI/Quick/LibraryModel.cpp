#include "LibraryUI/Quick/LibraryModel.hpp"

#include "LibraryUI/LibraryFilter.hpp"
#include "ScreenRuntime/ModelProperty.hpp"

namespace tolva::LibraryUI {

using ScreenRuntime::assignProperty;

LibraryModel::LibraryModel(std::vector<LibraryRecording> recordings, std::vector<LibraryFolder> folders,
                           LibrarySyncStatus syncStatus, LibrarySection section, QObject* parent)
    : QObject(parent),
      recordings_(std::move(recordings)),
      folders_(std::move(folders)),
      syncStatus_(std::move(syncStatus)) {
  setSection(section);
}

void LibraryModel::setRecordings(std::vector<LibraryRecording> recordings) {
  assignProperty(this, &LibraryModel::recordingsChanged, recordings_, std::move(recordings));
}

void LibraryModel::changeRecordings(const std::function<void(std::vector<LibraryRecording>&)>& change) {
  change(recordings_);
  emit recordingsChanged();
}

void LibraryModel::setFolders(std::vector<LibraryFolder> folders) {
  assignProperty(this, &LibraryModel::foldersChanged, folders_, std::move(folders));
}

void LibraryModel::setSyncStatus(LibrarySyncStatus status) {
  assignProperty(this, &LibraryModel::syncStatusChanged, syncStatus_, std::move(status));
}

void LibraryModel::setSection(std::optional<LibrarySection> section) {
  assignProperty(this, &LibraryModel::sectionChanged, section_, std::move(section));
}

void LibraryModel::setSearchText(std::string text) {
  assignProperty(this, &LibraryModel::searchTextChanged, searchText_, std::move(text));
}

void LibraryModel::setShownColumns(LibraryLayout::Showing columns) {
  assignProperty(this, &LibraryModel::shownColumnsChanged, shownColumns_, columns);
}

void LibraryModel::changeShownColumns(const std::function<void(LibraryLayout::Showing&)>& change) {
  change(shownColumns_);
  emit shownColumnsChanged();
}

void LibraryModel::setSelectedRecordingID(std::optional<TolvaCore::Uuid> id) {
  assignProperty(this, &LibraryModel::selectedRecordingIDChanged, selectedRecordingID_, id);
}

std::vector<LibraryRecording> LibraryModel::visibleRecordings() const {
  return LibraryFilter::recordings(recordings_, section_.value_or(LibrarySection::all()), searchText_, folders_);
}

std::int64_t LibraryModel::count(const LibrarySection& section) const {
  return LibraryFilter::count(recordings_, section);
}

std::optional<LibraryRecording> LibraryModel::selectedRecording() const {
  if (!selectedRecordingID_) return std::nullopt;
  for (const auto& recording : recordings_)
    if (recording.id == *selectedRecordingID_) return recording;
  return std::nullopt;
}

std::optional<LibraryFolder> LibraryModel::folder(const std::optional<TolvaCore::Uuid>& id) const {
  if (!id) return std::nullopt;
  for (const auto& folder : folders_)
    if (folder.id == *id) return folder;
  return std::nullopt;
}

std::optional<LibraryFolder> LibraryModel::selectedFolder() const {
  if (!section_) return std::nullopt;
  if (const auto* folderSection = std::get_if<LibrarySection::Folder>(&section_->value))
    return folder(folderSection->id);
  return std::nullopt;
}

}  // namespace tolva::LibraryUI
