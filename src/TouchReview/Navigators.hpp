#pragma once
#include "ReviewUI/TranscriptRows.hpp"

#include <optional>
#include <string>

// The top line of the playback bar: a status and a button that jumps onward.
namespace tolva::TouchReview {

struct NavigatorRow {
  enum class Onward { none, nextPart, correct, done, nextChapter };
  std::string status;
  std::optional<std::string> icon;
  std::optional<std::string> next;  // the onward button's title; none: no button
  Onward onward = Onward::none;
  bool operator==(const NavigatorRow&) const = default;
};

// Where the review cursor stands in the parts to check; `cursor` none counts
// from the first part.
NavigatorRow checkNavigator(const ReviewUI::CheckQueue& queue, bool isVerified, bool isReading,
                            std::optional<double> cursor, bool showsApproval);
// Which chapter plays at `seconds`: its own number, or the count before the first.
NavigatorRow chapterNavigator(const ReviewUI::ReviewTranscript& transcript, double seconds);

}  // namespace tolva::TouchReview
