#include "TranscriptView/SegmentRowLook.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"

namespace tolva::TranscriptView {

using Entry = SegmentRowLook::MenuEntry;

SegmentRowLook::Background SegmentRowLook::background(const Flags& flags) {
  if (flags.isEditing) return Background::surface;
  if (flags.isTheMatch) return Background::theMatch;
  if (flags.isFound) return Background::found;
  if (flags.isCurrent) return Background::current;
  return Background::clear;
}

std::string SegmentRowLook::speakerName(const std::optional<ReviewUI::ReviewSpeaker>& speaker,
                                        std::string_view language) {
  const auto label = speaker ? speaker->label : ReviewUI::SpeakerLabel{ReviewUI::SpeakerLabel::Fixed::unknown};
  return label.string(language);
}

std::string SegmentRowLook::startText(double seconds, std::string_view locale) {
  return "· " + ReviewUI::ReviewFormat::clockText(static_cast<double>(ReviewUI::ReviewFormat::duration(seconds)), locale);
}

std::optional<std::string> SegmentRowLook::trackNote(const ReviewUI::ReviewSegment& segment,
                                                     std::string_view language) {
  if (!segment.isFromMicrophone()) return std::nullopt;
  return "· " + ReviewUI::localized("from your microphone", language);
}

std::vector<Entry> SegmentRowLook::rowMenu(const ReviewUI::ReviewSegment& segment, const Flags& flags) {
  std::vector<Entry> entries{Entry::playFromHere, Entry::copy};
  if (flags.isReadOnly) return entries;
  entries.push_back(Entry::edit);
  entries.push_back(Entry::changeSpeaker);
  if (segment.hasConcerns()) entries.push_back(segment.isChecked ? Entry::markNotChecked : Entry::markChecked);
  if (flags.canJoin) entries.push_back(Entry::join);
  return entries;
}

std::vector<Entry> SegmentRowLook::wordMenu(const ReviewUI::ReviewSegment& segment, const Flags& flags,
                                            std::size_t position) {
  std::vector<Entry> entries;
  if (position > 0 && !flags.isReadOnly) entries.push_back(Entry::split);
  const auto row = rowMenu(segment, flags);
  entries.insert(entries.end(), row.begin(), row.end());
  return entries;
}

}  // namespace tolva::TranscriptView
