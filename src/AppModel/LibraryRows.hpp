#pragma once
#include "Records/Folder.hpp"
#include "Records/FolderSummary.hpp"
#include "SettingsUI/PrivacySettings.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolva::AppModel {

// The dotted initials of a text's words ("Dana Levi" gives "D. L."): the
// first character of every word as it stands, each followed by a full stop,
// joined by single spaces; empty for a text without words.
std::string dottedInitials(std::string_view text);

// The name under which a folder is listed: under initials-only display a
// patient folder shows its code one character at a time with full stops
// ("AB" gives "A. B."), or the dotted initials of its name without a code;
// every other folder, and every folder under full names, its name.
std::string folderShownName(const Records::Folder& folder, SettingsUI::NameDisplay display);

// One folder as the folder lists show it.
struct LibraryFolder {
  TolvaCore::Uuid id;
  TolvaCore::FolderKind kind = TolvaCore::FolderKind::general;
  std::string displayCode;
  std::string name;  // the shown name
  std::optional<TolvaCore::Date> lastSessionDate;

  static LibraryFolder of(const Records::FolderSummary& summary, SettingsUI::NameDisplay display);
  bool operator==(const LibraryFolder&) const = default;
};

// One recording waiting for review.
struct LibrarySession {
  TolvaCore::Uuid id;
  TolvaCore::Uuid folderID;
  std::string folderName;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  TolvaCore::Date date;
  double durationSeconds = 0;
  std::int64_t segmentsToCheck = 0;
  bool operator==(const LibrarySession&) const = default;
};

// How far a recording in a list has come.
enum class RowState { processing, waitingForTranscript, toReview, verified };

// One of the most recent recordings as the library home shows it.
struct RecentRecording {
  TolvaCore::Uuid id;
  std::optional<std::string> title;  // none for a title of white space only
  std::string folderName;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  TolvaCore::Date date;
  double durationSeconds = 0;
  RowState state = RowState::processing;
  std::int64_t segmentsToCheck = 0;
  std::optional<double> progress;
  bool operator==(const RecentRecording&) const = default;
};

// A title that is empty once white space and line breaks are trimmed is none.
std::optional<std::string> shownTitle(const std::string& title);

}  // namespace tolva::AppModel
