#include "LibraryFeed/FeedInspector.hpp"

namespace tolva::LibraryFeed {

FeedInspector::FeedInspector(LibraryFeed& feed, LibraryUI::LibraryModel& library, TolvaCore::Uuid recording,
                             QObject* parent)
    : RecordingInspecting(parent), feed_(feed), library_(library), recording_(recording) {
  connect(&library_, &LibraryUI::LibraryModel::recordingsChanged, this, &FeedInspector::changed);
  connect(&library_, &LibraryUI::LibraryModel::foldersChanged, this, &FeedInspector::changed);
}

LibraryWindow::RecordingDetails FeedInspector::details() const {
  LibraryWindow::RecordingDetails details;
  details.cloud = feed_.cloudState(recording_);
  for (const auto& recording : library_.recordings()) {
    if (recording.id != recording_) continue;
    details.source = recording.source;
    details.recordedOn = recording.recordedOn;
    details.folderID = recording.folderID;
  }
  return details;
}

std::vector<LibraryUI::LibraryFolder> FeedInspector::folders() const { return feed_.folderChoices(details().folderID); }

void FeedInspector::moveToFolder(const TolvaCore::Uuid& folder) {
  feed_.moveRecording(recording_, folder, [](LibraryFeed::MoveOutcome) {});
}

}  // namespace tolva::LibraryFeed
