#include "LibraryWindow/InspectorSpeaker.hpp"

#include "LibraryUI/LibraryStrings.hpp"
#include "TolvaCore/TextTable.hpp"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace tolva::LibraryWindow {

InspectorSpeaker InspectorSpeaker::make(std::int64_t id, Role role, std::optional<std::string> name,
                                        double speakingSeconds, std::int64_t styleIndex) {
  if (name && SpeakerRules::trimmed(*name).empty()) name.reset();
  return {id, std::move(role), std::move(name), speakingSeconds, styleIndex};
}

namespace SpeakerRules {

std::string label(const InspectorSpeaker::Role& role, const std::string& language) {
  if (std::holds_alternative<InspectorSpeaker::Owner>(role)) return LibraryUI::localized("You", language);
  if (const auto* numbered = std::get_if<InspectorSpeaker::Numbered>(&role))
    return TolvaCore::withNumber(LibraryUI::localized("Speaker %lld", language), numbered->number);
  if (std::holds_alternative<InspectorSpeaker::Lecturer>(role)) return LibraryUI::localized("Lecturer", language);
  return LibraryUI::localized("Audience", language);
}

std::vector<InspectorSpeaker> shown(const std::vector<InspectorSpeaker>& speakers, bool showsAll) {
  if (showsAll || speakers.size() <= shownAtFirst) return speakers;
  return {speakers.begin(), speakers.begin() + shownAtFirst};
}

std::vector<InspectorSpeaker> hidden(const std::vector<InspectorSpeaker>& speakers, bool showsAll) {
  if (showsAll || speakers.size() <= shownAtFirst) return {};
  return {speakers.begin() + shownAtFirst, speakers.end()};
}

std::optional<std::string> rename(const std::string& draft, const std::optional<std::string>& current) {
  auto name = trimmed(draft);
  if (name == current.value_or("")) return std::nullopt;
  return name;
}

std::string trimmed(const std::string& text) {
  const auto unicode = icu::UnicodeString::fromUTF8(text);
  int32_t start = 0;
  int32_t end = unicode.length();
  while (start < end && u_isUWhiteSpace(unicode.char32At(start))) start = unicode.moveIndex32(start, 1);
  while (end > start && u_isUWhiteSpace(unicode.char32At(unicode.moveIndex32(end, -1))))
    end = unicode.moveIndex32(end, -1);
  std::string result;
  unicode.tempSubStringBetween(start, end).toUTF8String(result);
  return result;
}

}  // namespace SpeakerRules

}  // namespace tolva::LibraryWindow
