#pragma once
#include "RecordingControl/FlowValues.hpp"

#include <optional>
#include <string>
#include <vector>

// The values of the touch library home and how a search narrows them.
namespace tolva::TouchLibrary {

using RecordingControl::SessionRow;

struct RecentRecording {
  // A title that is only white space and line breaks is stored as none;
  // any other is kept as given.
  RecentRecording(TolvaCore::Uuid id, std::optional<std::string> title, std::string folderName,
                  TolvaCore::RecordingMode mode, TolvaCore::Date date, double durationSeconds, SessionRow::State state,
                  std::int64_t segmentsToCheck, std::optional<double> progress);

  TolvaCore::Uuid id;
  std::optional<std::string> title;
  std::string folderName;  // searched, not shown
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  TolvaCore::Date date;
  double durationSeconds = 0;
  SessionRow::State state = SessionRow::State::processing;
  std::int64_t segmentsToCheck = 0;
  std::optional<double> progress;  // 0 to 1
  bool operator==(const RecentRecording&) const = default;
};

struct LibraryFolderItem {
  TolvaCore::Uuid id;
  TolvaCore::FolderKind kind = TolvaCore::FolderKind::general;
  std::string name;
  std::string displayCode;  // a patient folder's badge; not searched
  std::int64_t recordingCount = 0;
  bool isDefault = false;   // receives recordings made without a folder
  bool operator==(const LibraryFolderItem&) const = default;
};

struct LibraryHomeState {
  std::vector<RecentRecording> recent;
  std::vector<LibraryFolderItem> folders;
  bool loadFailed = false;
  bool operator==(const LibraryHomeState&) const = default;
};

// What the home shows below the notices.
enum class HomeContent { failure, lists, emptyLibrary };

// The lists a search text leaves, in their given order: spaces and tabs
// around it do not count (line breaks do); titles, folder names of
// recordings and folder names are matched without regard to case but with
// regard to accents.
struct LibrarySearch {
  std::string query;
  explicit LibrarySearch(const std::string& searchText);

  std::vector<RecentRecording> recent(const LibraryHomeState& state) const;
  std::vector<LibraryFolderItem> folders(const LibraryHomeState& state) const;
  static HomeContent content(const LibraryHomeState& state);
};

struct StateTagText {
  enum class Tone { attention, done, neutral };
  std::string text;
  Tone tone = Tone::neutral;
  bool operator==(const StateTagText&) const = default;
};

namespace HomeTexts {
// The mode, the weekday and time when the title already took the first line,
// and the length.
std::vector<std::string> recentFacts(const RecentRecording& recording, const std::string& weekdayTime);
std::optional<StateTagText> recentTag(const RecentRecording& recording);
// "Patient file · 3 recordings", "4 not filed" or "2 recordings".
std::string folderDetail(const LibraryFolderItem& folder);
std::string folderBadgeSymbol(const LibraryFolderItem& folder);
std::string modeSymbol(TolvaCore::RecordingMode mode);
}  // namespace HomeTexts

}  // namespace tolva::TouchLibrary
