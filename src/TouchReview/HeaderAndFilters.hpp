#pragma once
#include "ReviewUI/TranscriptRows.hpp"

#include <optional>
#include <string>
#include <vector>

// The band above the transcript list: what the recording is, and the chips
// that narrow the rows.
namespace tolva::TouchReview {

struct TranscriptHeaderTexts {
  std::string title;
  std::string subtitle;
  std::optional<std::string> namingBanner;  // "%lld speakers have no name yet"; none when all are named

  // `dateText` writes the date: with the weekday when there is no title,
  // else as numbers after the title.
  static TranscriptHeaderTexts of(const ReviewUI::ReviewTranscript& transcript, bool showsApproval,
                                  const std::string& numericDate, const std::string& weekdayDate);
  bool operator==(const TranscriptHeaderTexts&) const = default;
};

struct FilterChip {
  std::string title;
  bool isSelected = false;
  // What a tap sets the filter to.
  ReviewUI::TranscriptFilter filter;
  bool operator==(const FilterChip&) const = default;
};

// The chips of the transcript's layout, in order, for the filter in force.
std::vector<FilterChip> filterChips(const ReviewUI::ReviewTranscript& transcript, const ReviewUI::TranscriptCounts& counts,
                                    bool showsToCheck, const ReviewUI::TranscriptFilter& filter);
// The speaker row, shown while one speaker is chosen; empty otherwise.
std::vector<FilterChip> speakerChips(const ReviewUI::ReviewTranscript& transcript, const ReviewUI::TranscriptFilter& filter);

}  // namespace tolva::TouchReview
