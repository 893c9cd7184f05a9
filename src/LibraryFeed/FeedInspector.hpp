#pragma once
#include "LibraryFeed/LibraryFeed.hpp"
#include "LibraryWindow/Quick/RecordingInspecting.hpp"

namespace tolva::LibraryFeed {

// The inspector of a recording selected in the library window, over the
// feed: its facts as the list knows them (source, device, cloud, folder),
// the listed folders to move it to, and moves through the feed. The library
// list knows no speakers, so none are listed; a request for a new speaker
// count is announced to the owner. Main thread only.
class FeedInspector final : public LibraryWindow::RecordingInspecting {
  Q_OBJECT

 public:
  FeedInspector(LibraryFeed& feed, LibraryUI::LibraryModel& library, TolvaCore::Uuid recording,
                QObject* parent = nullptr);

  std::vector<LibraryWindow::InspectorSpeaker> speakers() const override { return {}; }
  LibraryWindow::RecordingDetails details() const override;
  std::vector<LibraryUI::LibraryFolder> folders() const override;
  void renameSpeaker(std::int64_t, const std::string&) override {}
  void requestSpeakerCountChange() override { emit speakerCountRequested(); }
  void moveToFolder(const TolvaCore::Uuid& folder) override;

 signals:
  void speakerCountRequested();

 private:
  LibraryFeed& feed_;
  LibraryUI::LibraryModel& library_;
  const TolvaCore::Uuid recording_;
};

}  // namespace tolva::LibraryFeed
