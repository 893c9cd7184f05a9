#include "LibraryWindow/Samples/SampleInspector.hpp"

namespace tolva::LibraryWindow {

SampleInspector::SampleInspector(std::vector<InspectorSpeaker> speakers, RecordingDetails details,
                                 std::vector<LibraryUI::LibraryFolder> folders, QObject* parent)
    : RecordingInspecting(parent),
      speakers_(std::move(speakers)),
      details_(std::move(details)),
      folders_(std::move(folders)) {}

void SampleInspector::renameSpeaker(std::int64_t id, const std::string& name) {
  for (auto& speaker : speakers_) {
    if (speaker.id != id) continue;
    speaker = InspectorSpeaker::make(speaker.id, speaker.role, name, speaker.speakingSeconds, speaker.styleIndex);
    emit changed();
    return;
  }
}

void SampleInspector::requestSpeakerCountChange() {
  ++speakerCountRequests_;
  emit changed();
}

void SampleInspector::moveToFolder(const TolvaCore::Uuid& folder) {
  details_.folderID = folder;
  emit changed();
}

}  // namespace tolva::LibraryWindow
