#pragma once
#include "LibraryUI/LibraryFolder.hpp"
#include "LibraryUI/LibraryRecording.hpp"
#include "LibraryUI/LibrarySyncStatus.hpp"
#include "LibraryWindow/InspectorSpeaker.hpp"
#include "LibraryWindow/RecordingDetails.hpp"
#include "TolvaCore/Date.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolva::LibraryUI {
class LibraryModel;
}

namespace tolva::LibraryWindow {

// The library window's sample values, counted back from `now`: three
// folders, five recordings (the first with a fixed id, the others new each
// time the list is made), the inspector's six speakers and details.
struct LibrarySamples {
  std::string language = "en";
  TolvaCore::Date now;

  std::string text(std::string_view key) const;

  LibraryUI::LibraryFolder statisticsFolder() const;
  LibraryUI::LibraryFolder workFolder() const;
  LibraryUI::LibraryFolder recordingsFolder() const;
  std::vector<LibraryUI::LibraryFolder> folders() const;
  LibraryUI::LibraryRecording selectedRecording() const;
  std::vector<LibraryUI::LibraryRecording> recordings() const;
  // Up to date two minutes ago unless another status is given; section all,
  // the first recording selected.
  std::unique_ptr<LibraryUI::LibraryModel> model(std::optional<LibraryUI::LibrarySyncStatus> syncStatus = {}) const;
  std::vector<InspectorSpeaker> speakers() const;
  RecordingDetails details() const;
};

}  // namespace tolva::LibraryWindow
