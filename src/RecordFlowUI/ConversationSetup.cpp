#include "RecordFlowUI/ConversationSetup.hpp"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace tolva::RecordFlowUI {

namespace {

std::int64_t clampCount(std::int64_t n) {
  return std::clamp(n, Modes::SpeakerCount::range.lower, Modes::SpeakerCount::range.upper);
}

}  // namespace

std::string ConversationSetup::trimmedTitle() const {
  const auto text = icu::UnicodeString::fromUTF8(title);
  std::int32_t start = 0;
  std::int32_t end = text.length();
  while (start < end && u_isUWhiteSpace(text.char32At(start))) start = text.moveIndex32(start, 1);
  while (end > start) {
    const auto previous = text.moveIndex32(end, -1);
    if (!u_isUWhiteSpace(text.char32At(previous))) break;
    end = previous;
  }
  std::string trimmed;
  text.tempSubStringBetween(start, end).toUTF8String(trimmed);
  return trimmed;
}

std::string folderRowValue(const std::optional<RecordingControl::FolderRef>& folder,
                           const std::optional<std::string>& defaultFolderName) {
  if (folder) return folder->name;
  if (defaultFolderName) return *defaultFolderName;
  return "Choose";
}

SpeakerCountChoice::SpeakerCountChoice(const Modes::SpeakerCount& count)
    : lastNumber_(count.knownCount() ? clampCount(*count.knownCount()) : 2) {}

Modes::SpeakerCount SpeakerCountChoice::chooseDetect(const Modes::SpeakerCount& count) {
  if (auto n = count.knownCount()) lastNumber_ = clampCount(*n);
  return Modes::SpeakerCount::detect();
}

std::int64_t SpeakerCountChoice::stepperValue(const Modes::SpeakerCount& count) {
  return clampCount(count.knownCount().value_or(2));
}

}  // namespace tolva::RecordFlowUI
