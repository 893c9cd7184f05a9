#include "AppModel/Notice.hpp"

#include <array>
#include <utility>

namespace tolva::AppModel {

namespace {

struct Row {
  Notice notice;
  std::string_view name;
  std::string_view title;
};

constexpr std::array<Row, 9> rows{{
    {Notice::notAvailableYet, "notAvailableYet", "Not available yet"},
    {Notice::fileNotReadable, "fileNotReadable", "This file cannot be imported"},
    {Notice::importFailed, "importFailed", "The import did not succeed"},
    {Notice::setupFailed, "setupFailed", "Setup could not be finished"},
    {Notice::recordingNotSaved, "recordingNotSaved", "The recording was not saved"},
    {Notice::saveFailed, "saveFailed", "The change was not saved"},
    {Notice::soundDeleted, "soundDeleted", "The recording was deleted"},
    {Notice::soundInICloudOnly, "soundInICloudOnly", "The recording is not on this computer yet"},
    {Notice::recordingStoppedForSpace, "recordingStoppedForSpace", "The recording was ended to save it"},
}};

const Row& row(Notice notice) { return rows[static_cast<std::size_t>(notice)]; }

}  // namespace

std::string_view rawValue(Notice notice) { return row(notice).name; }

std::optional<Notice> noticeFromRawValue(std::string_view text) {
  for (const auto& entry : rows)
    if (entry.name == text) return entry.notice;
  return std::nullopt;
}

std::string_view noticeTitle(Notice notice) { return row(notice).title; }

}  // namespace tolva::AppModel
