#include "TouchProcessing/QualityReportRows.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/TextTable.hpp"
#include "TouchProcessing/NumberTexts.hpp"

namespace tolva::TouchProcessing {

using ReviewUI::localized;
using ReviewUI::QualityFinding;
using TolvaCore::TriageFlag;

std::optional<CallSides> CallSides::of(const std::optional<TolvaCore::TriageReport>& microphone,
                                       const std::optional<TolvaCore::TriageReport>& system) {
  if (!microphone || !system) return std::nullopt;
  return CallSides{*microphone, *system};
}

namespace QualityReportRows {

namespace {

AudibilityTag tagOf(const TolvaCore::SpeakerLevel& level) {
  switch (ReviewUI::QualityFindings::audibility(level)) {
    case ReviewUI::QualityFindings::Audibility::clear: return AudibilityTag::none;
    case ReviewUI::QualityFindings::Audibility::hardToHear: return AudibilityTag::hardToHear;
    case ReviewUI::QualityFindings::Audibility::almostInaudible: return AudibilityTag::almostInaudible;
  }
  return AudibilityTag::none;
}

void judge(LevelRowValue& row, const TolvaCore::SpeakerLevel& level) {
  row.tag = tagOf(level);
  if (row.tag == AudibilityTag::hardToHear) row.tagText = localized("Hard to hear");
  if (row.tag == AudibilityTag::almostInaudible) row.tagText = localized("Almost inaudible");
  row.barFraction = ReviewUI::QualityFindings::meterFraction(level);
  row.isCaution = row.tag != AudibilityTag::none;
}

}  // namespace

VerdictCard verdictCard(const TolvaCore::TriageReport& report) {
  const auto verdict = ReviewUI::QualityFindings::verdict(report);
  const auto corrected = ReviewUI::QualityFindings::correctedCount(report);
  return {verdict, ReviewUI::title(verdict),
          corrected > 0 ? ReviewUI::localizedNumber(
                              "%lld automatic corrections were made. The original recording is kept unchanged.", corrected)
                        : localized("No corrections were needed. The original recording is kept unchanged."),
          verdict == ReviewUI::QualityVerdict::good};
}

std::vector<FindingRowValue> findingRows(const TolvaCore::TriageReport& report, const std::optional<TranscriptFacts>& facts,
                                         std::string_view locale) {
  std::vector<FindingRowValue> rows;
  for (const auto& finding : ReviewUI::QualityFindings::findings(report))
    rows.push_back({finding.tone, finding.title, finding.detail});
  if (!report.flags.contains(TriageFlag::highNoiseFloor) && !report.flags.contains(TriageFlag::unstableNoiseFloor))
    rows.push_back({QualityFinding::Tone::corrected, localized("Background noise · low"),
                    localized("No noise removal was done, because it harms transcription accuracy.")});
  if (facts && !facts->longSilences.empty()) {
    const auto* longest = &facts->longSilences.front();
    for (const auto& silence : facts->longSilences)
      if (silence.durationSeconds > longest->durationSeconds) longest = &silence;
    const auto length = NumberTexts::duration(longest->durationSeconds, false, locale);
    const auto start = ReviewUI::ReviewFormat::clockText(static_cast<double>(ReviewUI::ReviewFormat::duration(longest->startSeconds)),
                                                         locale);
    const bool one = facts->longSilences.size() == 1;
    rows.push_back({QualityFinding::Tone::note,
                    ReviewUI::localizedNumber("%lld long silences", static_cast<long long>(facts->longSilences.size())),
                    TolvaCore::fillPlaces(
                        localized(one ? "%@, starting at %@. It was skipped and is marked in the transcript."
                                      : "The longest is %@, starting at %@. They were skipped and are marked in the transcript."),
                        {length, start}),
                    true});
  }
  if (facts && facts->overlappedSegments >= 1)
    rows.push_back({QualityFinding::Tone::caution,
                    ReviewUI::localizedNumber("%lld parts with overlapping speech", facts->overlappedSegments),
                    localized("Words may be missing there. They are marked in the transcript for checking."), true});
  return rows;
}

std::optional<AdviceCard> adviceCard(const TolvaCore::TriageReport& report, TolvaCore::RecordingMode mode,
                                     std::string_view locale) {
  const auto advice = ReviewUI::QualityFindings::advice(report, mode);
  if (!advice) return std::nullopt;
  using ReviewUI::QualityAdvice;
  using TolvaCore::RecordingMode;
  std::string heading;
  switch (mode) {
    case RecordingMode::session: heading = localized("For the next session"); break;
    case RecordingMode::meeting: heading = localized("For the next meeting"); break;
    case RecordingMode::lecture: heading = localized("For the next lecture"); break;
    case RecordingMode::conversation: heading = localized("For the next conversation"); break;
  }
  std::string text;
  switch (*advice) {
    case QualityAdvice::moveCloserToQuieterSpeaker:
      // 30 cm everywhere, also where inches are usual.
      text = TolvaCore::fillPlaces(
          localized("Move the phone about %@ closer to the quieter speaker, and no correction will be needed."),
          {NumberTexts::centimetres(30, locale)});
      break;
    case QualityAdvice::centreOfTable:
      text = localized("Put the phone in the middle of the table, at a similar distance from everyone.");
      break;
    case QualityAdvice::closerToLecturer: text = localized("Put the phone closer to the lecturer."); break;
    case QualityAdvice::closerToSpeakers:
      text = localized("Put the phone closer to the people speaking, and no correction will be needed.");
      break;
    case QualityAdvice::quieterRoom:
      text = localized("If you can, close the window or move away from whatever makes the noise.");
      break;
    case QualityAdvice::recordInTheApp:
      text = localized("Record in Tolva itself when you can. It keeps the sound as the microphone heard it.");
      break;
  }
  return AdviceCard{heading, text};
}

LevelRowValue speakerRow(const TolvaCore::SpeakerLevel& level, const std::vector<ReviewUI::ReviewSpeaker>& speakers,
                         std::string_view locale) {
  LevelRowValue row;
  const ReviewUI::ReviewSpeaker* speaker = nullptr;
  for (const auto& each : speakers)
    if (each.id == level.speaker) {
      speaker = &each;
      break;
    }
  row.label = speaker ? speaker->label.string() : ReviewUI::SpeakerLabel{ReviewUI::SpeakerLabel::Numbered{level.speaker.rawValue + 1}}.string();
  row.styleIndex = speaker ? speaker->styleIndex : level.speaker.rawValue;
  row.share = TolvaCore::fillPlaces(localized("%@ of the talk"), {NumberTexts::percent(level.speakingShare, 0, 0, locale)});
  judge(row, level);
  return row;
}

LevelRowValue trackRow(const std::string& title, const TolvaCore::TriageReport& report, std::string_view locale) {
  LevelRowValue row;
  row.label = title;
  row.loudness = TolvaCore::fillPlaces(localized("%@ LUFS"),
                                       {NumberTexts::oneDecimal(report.measurements.integratedLoudnessLUFS, locale)});
  judge(row, ReviewUI::QualityFindings::overallLevel(report));
  return row;
}

std::vector<MeasurementRowValue> measurementRows(const TolvaCore::TriageMeasurements& m, std::string_view locale) {
  const auto keyed = [](const char* key, std::initializer_list<std::string_view> values) {
    return TolvaCore::fillPlaces(localized(key), values);
  };
  const auto decimal = [&](double value) { return NumberTexts::oneDecimal(value, locale); };
  std::vector<MeasurementRowValue> rows{
      {localized("Length"), NumberTexts::duration(m.durationSeconds, true, locale)},
      {localized("Loudness"), keyed("%@ LUFS", {decimal(m.integratedLoudnessLUFS)})},
      {localized("Highest peak"), keyed("%@ dBTP", {decimal(m.truePeakDBTP)})},
      {localized("Distorted samples"), NumberTexts::percent(m.clippedFraction, 0, 2, locale)},
      {localized("Microphone offset"), keyed("%@ dBFS", {decimal(m.dcOffsetDB)})},
      {localized("Background noise"), keyed("%@ dBFS", {decimal(m.noiseFloorDB)})},
      {localized("Largest change in background noise"), keyed("%@ dB", {decimal(m.noiseFloorJumpDB)})},
  };
  if (m.humProminenceDB && m.humFrequencyHz)
    rows.push_back({localized("Electrical hum"),
                    keyed("%@ dB at %@", {decimal(*m.humProminenceDB), NumberTexts::hertz(*m.humFrequencyHz, locale)})});
  if (m.bandwidthHz) rows.push_back({localized("Highest frequency in the file"), NumberTexts::kilohertz(*m.bandwidthHz, locale)});
  rows.push_back({localized("Sudden loud noise"), localized(m.hasIsolatedTransient ? "Found" : "None")});
  if (m.sourceCodec)
    rows.push_back({localized("File format"), keyed(m.sourceIsLossy ? "%@ · compressed" : "%@ · lossless", {*m.sourceCodec})});
  return rows;
}

}  // namespace QualityReportRows

}  // namespace tolva::TouchProcessing
