#include "TouchCorrection/CorrectionTexts.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/TextTable.hpp"

#include <unicode/listformatter.h>
#include <unicode/locid.h>

#include <array>
#include <memory>

namespace tolva::TouchCorrection::CorrectionTexts {

using TolvaCore::SegmentFlag;

namespace {

constexpr std::array flagOrder{SegmentFlag::overlappedSpeech, SegmentFlag::uncertainSpeaker, SegmentFlag::lowConfidence,
                               SegmentFlag::weakSignal, SegmentFlag::forcedSeam};

// "a, b, and c" in the locale's conjunction list.
std::string joinedList(const std::vector<std::string>& texts, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::ListFormatter> format(
      icu::ListFormatter::createInstance(icu::Locale(std::string(locale).c_str()), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
  std::vector<icu::UnicodeString> items;
  for (const auto& text : texts) items.push_back(icu::UnicodeString::fromUTF8(text));
  icu::UnicodeString out;
  if (format) format->format(items.data(), static_cast<int32_t>(items.size()), out, status);
  std::string result;
  if (U_FAILURE(status) || !format) {
    for (const auto& text : texts) result += (result.empty() ? "" : ", ") + text;
    return result;
  }
  return out.toUTF8String(result);
}

}  // namespace

TouchReview::SegmentDraft initialDraft(const ReviewUI::ReviewSegment& segment) {
  return {segment.text, segment.speaker, segment.isChecked || segment.hasConcerns()};
}

std::string timeRange(const ReviewUI::ReviewSegment& segment, std::string_view locale) {
  using ReviewUI::ReviewFormat::clockText;
  return TolvaCore::fillPlaces(ReviewUI::localized("%@ to %@", locale),
                               {clockText(segment.startSeconds, locale), clockText(segment.endSeconds, locale)});
}

std::vector<std::string> concernNotes(const ReviewUI::ReviewSegment& segment, std::string_view draftText,
                                      std::string_view locale) {
  std::vector<std::string> notes;
  if (draftText == segment.text) {
    const auto unsure = segment.uncertainTexts();
    if (unsure.size() == 1)
      notes.push_back(TolvaCore::fillPlaces(
          ReviewUI::localized("The words “%@” were not heard clearly. Listen to make sure.", locale), {unsure.front()}));
    else if (unsure.size() > 1)
      notes.push_back(TolvaCore::fillPlaces(ReviewUI::localized("Not heard clearly: %@. Listen to make sure.", locale),
                                            {joinedList(unsure, locale)}));
  }
  for (const auto flag : flagOrder)
    if (segment.flags.contains(flag)) notes.push_back(ReviewUI::ReviewFormat::concernExplanation(flag, locale));
  return notes;
}

std::optional<std::string> machineSpeakerLine(const ReviewUI::ReviewSegment& segment,
                                              const std::optional<TolvaCore::SpeakerID>& draftSpeaker,
                                              const std::vector<ReviewUI::ReviewSpeaker>& speakers,
                                              std::string_view locale) {
  if (draftSpeaker == segment.machineSpeaker) return std::nullopt;
  ReviewUI::SpeakerLabel label{ReviewUI::SpeakerLabel::Fixed::unknown};
  for (const auto& speaker : speakers)
    if (segment.machineSpeaker && speaker.id == *segment.machineSpeaker) {
      label = speaker.label;
      break;
    }
  return TolvaCore::fillPlaces(ReviewUI::localized("Speaker: %@", locale), {label.string(locale)});
}

std::string saveTitle(bool hasNextToCheck, std::string_view locale) {
  return ReviewUI::localized(hasNextToCheck ? "Save and go to the next part" : "Save", locale);
}

std::string originalRowTitle(bool showsOriginal, std::string_view locale) {
  return ReviewUI::localized(showsOriginal ? "Hide the original" : "Show the original", locale);
}

bool isRightToLeft(std::string_view language) { return icu::Locale(std::string(language).c_str()).isRightToLeft(); }

}  // namespace tolva::TouchCorrection::CorrectionTexts
