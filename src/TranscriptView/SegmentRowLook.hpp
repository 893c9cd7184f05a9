#pragma once
#include "ReviewUI/SpeakerLabel.hpp"
#include "ReviewUI/ReviewSegment.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::TranscriptView {

// What a segment row shows and offers, from its segment and the flags the
// transcript view hands it.
struct SegmentRowLook {
  enum class Background { surface, theMatch, found, current, clear };
  // The menus' entries; `changeSpeaker` stands for the submenu.
  enum class MenuEntry { split, playFromHere, copy, edit, changeSpeaker, markChecked, markNotChecked, join };

  struct Flags {
    bool isReadOnly = false;
    bool isCurrent = false;
    bool isFound = false;
    bool isTheMatch = false;
    bool isEditing = false;
    bool canJoin = false;
  };

  static Background background(const Flags& flags);
  // The speaker's label, or "Unknown speaker" without one.
  static std::string speakerName(const std::optional<ReviewUI::ReviewSpeaker>& speaker,
                                 std::string_view language = "en");
  // "· 01:05", or "· 1:00:05" from an hour on.
  static std::string startText(double seconds, std::string_view locale = "en");
  // "· from your microphone" for the microphone track only.
  static std::optional<std::string> trackNote(const ReviewUI::ReviewSegment& segment, std::string_view language = "en");

  static std::vector<MenuEntry> rowMenu(const ReviewUI::ReviewSegment& segment, const Flags& flags);
  // The word at `position` of the piece list: a split entry before the row
  // menu for every word but the first, when the row can be edited.
  static std::vector<MenuEntry> wordMenu(const ReviewUI::ReviewSegment& segment, const Flags& flags,
                                         std::size_t position);
};

}  // namespace tolva::TranscriptView
