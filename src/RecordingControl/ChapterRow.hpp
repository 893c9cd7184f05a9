#pragma once
#include "TolvaCore/Marker.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::RecordingControl {

// One row of the chapter list a lecture recording shows while it runs.
struct ChapterRow {
  std::int64_t number = 1;  // from 1 in list order; the row's identity
  std::optional<std::string> title;
  double startSeconds = 0;
  bool isCurrent = false;  // the last row: the chapter being recorded now

  std::int64_t id() const { return number; }

  // The chapter markers of `markers` (in the order they were added) sorted
  // stably by tick, behind an untitled chapter at 0 unless one starts there
  // (a negative tick counts as 0). Never empty. A title of only spaces and
  // tabs shows as none; any other title is kept untrimmed.
  static std::vector<ChapterRow> rows(const std::vector<TolvaCore::Marker>& markers);

  bool operator==(const ChapterRow&) const = default;
};

}  // namespace tolva::RecordingControl
