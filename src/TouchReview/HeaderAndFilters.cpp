#include "TouchReview/HeaderAndFilters.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/TextTable.hpp"

namespace tolva::TouchReview {

using ReviewUI::localized;
using ReviewUI::localizedNumber;
using ReviewUI::TranscriptFilter;
using TolvaCore::fillPlaces;
using TolvaCore::RecordingMode;
using Kind = ReviewUI::TranscriptFilter::Kind;

namespace {

std::optional<ReviewUI::SpeakerID> chosenSpeaker(const TranscriptFilter& filter) {
  if (const auto* speaker = std::get_if<TranscriptFilter::Speaker>(&filter.value)) return speaker->speaker;
  return std::nullopt;
}

FilterChip chip(std::string title, const TranscriptFilter& now, Kind kind) {
  const TranscriptFilter value{kind};
  return {std::move(title), now == value, value};
}

}  // namespace

TranscriptHeaderTexts TranscriptHeaderTexts::of(const ReviewUI::ReviewTranscript& transcript, bool showsApproval,
                                                const std::string& numericDate, const std::string& weekdayDate) {
  TranscriptHeaderTexts texts;
  // Isolated so a title in the other direction does not reorder the line.
  texts.title = transcript.title ? fillPlaces(localized("%@ · %@"), {"\u2068" + *transcript.title + "\u2069", numericDate})
                                 : weekdayDate;

  const auto length = ReviewUI::ReviewFormat::durationText(transcript.durationSeconds);
  enum class Status { none, draft, approved };
  const auto status = transcript.isVerified ? Status::approved : showsApproval ? Status::draft : Status::none;
  const auto found = localizedNumber("%lld speakers found", static_cast<long long>(transcript.speakers.size()));
  switch (transcript.mode) {
    case RecordingMode::session:
      texts.subtitle = status == Status::none    ? length
                       : status == Status::draft ? fillPlaces(localized("%@ · unreviewed draft"), {length})
                                                 : fillPlaces(localized("%@ · checked and approved"), {length});
      break;
    case RecordingMode::lecture:
      texts.subtitle = fillPlaces(localized(status == Status::none    ? "%@ · lecturer and audience questions"
                                            : status == Status::draft ? "%@ · lecturer and audience questions · draft"
                                                                      : "%@ · lecturer and audience questions · approved"),
                                  {length});
      break;
    case RecordingMode::meeting:
    case RecordingMode::conversation:
      texts.subtitle = fillPlaces(localized(status == Status::none    ? "%@ · %@"
                                            : status == Status::draft ? "%@ · %@ · unreviewed draft"
                                                                      : "%@ · %@ · checked and approved"),
                                  {length, found});
      break;
  }
  if (const auto unnamed = transcript.numberedSpeakerCount(); unnamed > 0)
    texts.namingBanner = localizedNumber("%lld speakers have no name yet", unnamed);
  return texts;
}

std::vector<FilterChip> filterChips(const ReviewUI::ReviewTranscript& transcript, const ReviewUI::TranscriptCounts& counts,
                                    bool showsToCheck, const TranscriptFilter& filter) {
  std::vector<FilterChip> chips;
  const auto is = [&](Kind kind) { return filter == TranscriptFilter{kind}; };
  if (transcript.layout == TolvaCore::TranscriptLayout::prose) {
    chips.push_back(chip(localized("Transcript"), filter, Kind::all));
    if (showsToCheck && (counts.toCheck > 0 || is(Kind::toCheck)))
      chips.push_back(chip(localizedNumber("To check · %lld", counts.toCheck), filter, Kind::toCheck));
    if (counts.chapters > 0) chips.push_back(chip(localizedNumber("Chapters · %lld", counts.chapters), filter, Kind::chapters));
    if (counts.questions > 0)
      chips.push_back(chip(localizedNumber("Questions · %lld", counts.questions), filter, Kind::questions));
    return chips;
  }
  chips.push_back(chip(localized("All"), filter, Kind::all));
  if (showsToCheck) chips.push_back(chip(localizedNumber("To check · %lld", counts.toCheck), filter, Kind::toCheck));
  if (counts.marked > 0 || is(Kind::marked))
    chips.push_back(chip(localizedNumber("Marked · %lld", counts.marked), filter, Kind::marked));
  const bool bySpeaker = transcript.mode == RecordingMode::meeting || transcript.mode == RecordingMode::conversation;
  if (bySpeaker && !transcript.speakers.empty()) {
    const bool chosen = chosenSpeaker(filter).has_value();
    chips.push_back({localized("By speaker"), chosen,
                     chosen ? TranscriptFilter{Kind::all}
                            : TranscriptFilter{TranscriptFilter::Speaker{transcript.speakers.front().id}}});
  }
  return chips;
}

std::vector<FilterChip> speakerChips(const ReviewUI::ReviewTranscript& transcript, const TranscriptFilter& filter) {
  const auto chosen = chosenSpeaker(filter);
  if (!chosen) return {};
  std::vector<FilterChip> chips;
  for (const auto& speaker : transcript.speakers)
    chips.push_back({speaker.label.string(), speaker.id == *chosen, TranscriptFilter{TranscriptFilter::Speaker{speaker.id}}});
  return chips;
}

}  // namespace tolva::TouchReview
