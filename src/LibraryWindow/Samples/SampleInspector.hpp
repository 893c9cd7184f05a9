#pragma once
#include "LibraryWindow/Quick/RecordingInspecting.hpp"

namespace tolva::LibraryWindow {

// An inspector model over values it keeps, for the samples: renames store
// the name (none for a blank one), moves change the details' folder, and
// requests for a new speaker count are counted. Main thread only.
class SampleInspector final : public RecordingInspecting {
  Q_OBJECT

 public:
  SampleInspector(std::vector<InspectorSpeaker> speakers, RecordingDetails details,
                  std::vector<LibraryUI::LibraryFolder> folders, QObject* parent = nullptr);

  std::vector<InspectorSpeaker> speakers() const override { return speakers_; }
  RecordingDetails details() const override { return details_; }
  std::vector<LibraryUI::LibraryFolder> folders() const override { return folders_; }
  void renameSpeaker(std::int64_t id, const std::string& name) override;
  void requestSpeakerCountChange() override;
  void moveToFolder(const TolvaCore::Uuid& folder) override;

  int speakerCountRequests() const { return speakerCountRequests_; }

 private:
  std::vector<InspectorSpeaker> speakers_;
  RecordingDetails details_;
  const std::vector<LibraryUI::LibraryFolder> folders_;
  int speakerCountRequests_ = 0;
};

}  // namespace tolva::LibraryWindow
