#pragma once
#include "ReviewUI/ReviewTranscript.hpp"

#include <string>
#include <vector>

// The small texts of the transcript rows.
namespace tolva::TouchReview::RowTexts {

// Why a segment may need checking, or that it was checked.
struct Concerns {
  bool isChecked = false;         // "Checked" stands in place of the tags
  std::vector<std::string> tags;  // overlap, speaker, confidence, faint, cut
  bool operator==(const Concerns&) const = default;
};
// Checked shows only for a checked segment that has concerns; otherwise one
// tag per flag in a fixed order, whatever order the flags were added in.
Concerns concerns(const ReviewUI::ReviewSegment& segment);

// "Silence · 1:00": the length rounded to whole seconds before the pattern
// is chosen.
std::string pause(const ReviewUI::ReviewPause& pause);
// The title as written, else the wording of the kind and the mode.
std::string marker(const ReviewUI::ReviewMarker& marker, TolvaCore::RecordingMode mode);
// "Chapter 3", with " · “title”" when it has one.
std::string chapter(const ReviewUI::ReviewChapter& chapter);
// "Chapter 3" when the chapter has no title, else the title as written.
std::string chapterTitle(const ReviewUI::ReviewChapter& chapter);

}  // namespace tolva::TouchReview::RowTexts
