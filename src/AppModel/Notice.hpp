#pragma once
#include <optional>
#include <string_view>

namespace tolva::AppModel {

// What the screens tell the user after an operation could not do its work.
// The error itself is never shown; the case alone says what happened.
enum class Notice {
  notAvailableYet,
  fileNotReadable,
  importFailed,
  setupFailed,
  recordingNotSaved,
  saveFailed,
  soundDeleted,
  soundInICloudOnly,
  recordingStoppedForSpace,
};

// The case's own name.
std::string_view rawValue(Notice notice);
// None for a text that names no case.
std::optional<Notice> noticeFromRawValue(std::string_view text);
// The title the main window shows for the notice.
std::string_view noticeTitle(Notice notice);

}  // namespace tolva::AppModel
