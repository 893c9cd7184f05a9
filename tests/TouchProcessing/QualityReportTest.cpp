#include "TouchProcessing/QualityReportRows.hpp"
#include "TouchProcessing/TranscriptFacts.hpp"
#include "TouchReview/TranscriptMaking.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva;
using namespace tolva::TouchProcessing;
using namespace tolva::TouchReview::Testing;
using ReviewUI::QualityFinding;
using TolvaCore::RecordingMode;
using TolvaCore::TriageFlag;
using TolvaCore::TriageReport;

namespace {

TriageReport report(std::set<TriageFlag> flags = {}) {
  TriageReport made;
  made.measurements.durationSeconds = 60;
  made.measurements.integratedLoudnessLUFS = -23;
  made.measurements.noiseFloorDB = -60;
  made.flags = std::move(flags);
  return made;
}

std::vector<std::string> titles(const std::vector<FindingRowValue>& rows) {
  std::vector<std::string> all;
  for (const auto& row : rows) all.push_back(row.title);
  return all;
}

TranscriptFacts silences(std::vector<std::pair<double, double>> startAndLength, std::int64_t overlapped = 0) {
  TranscriptFacts facts;
  for (const auto& [start, length] : startAndLength) facts.longSilences.push_back({start, length});
  facts.overlappedSegments = overlapped;
  return facts;
}

}  // namespace

TEST(QualityReportRowsTest, CleanReportIsGoodWithOnlyTheQuietBackgroundRow) {
  const auto card = QualityReportRows::verdictCard(report());
  EXPECT_EQ(card.title, "The recording is good for transcription");
  EXPECT_EQ(card.corrections, "No corrections were needed. The original recording is kept unchanged.");
  EXPECT_TRUE(card.isCalm);
  const auto rows = QualityReportRows::findingRows(report(), std::nullopt);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].title, "Background noise · low");
  EXPECT_EQ(rows[0].tone, QualityFinding::Tone::corrected);

  const auto noisy = QualityReportRows::findingRows(report({TriageFlag::highNoiseFloor}), std::nullopt);
  EXPECT_EQ(titles(noisy), (std::vector<std::string>{ReviewUI::QualityFinding::of(TriageFlag::highNoiseFloor).title}));
  const auto lost = QualityReportRows::verdictCard(report({TriageFlag::speakerLikelyLost}));
  EXPECT_EQ(lost.title, "Parts of this recording may be missing");
  EXPECT_FALSE(lost.isCalm);
}

TEST(QualityReportRowsTest, LongSilencesNameTheFirstLongestAndOverlapsCountParts) {
  const struct {
    const char* what;
    TranscriptFacts facts;
    std::string title;
    std::string detail;
  } cases[] = {
      {"three, two equally long", silences({{100, 75}, {400, 130}, {900, 130}}), "3 long silences",
       "The longest is 2 min, 10 sec, starting at 06:40. They were skipped and are marked in the transcript."},
      {"one from an hour on", silences({{3725.6, 60}}), "1 long silences",
       "1 min, starting at 1:02:05. It was skipped and is marked in the transcript."},
      {"a half rounds away from zero", silences({{0, 90.5}}), "1 long silences",
       "1 min, 31 sec, starting at 00:00. It was skipped and is marked in the transcript."},
      {"no hours in a length", silences({{10, 3700}}), "1 long silences",
       "61 min, 40 sec, starting at 00:10. It was skipped and is marked in the transcript."},
  };
  for (const auto& k : cases) {
    const auto rows = QualityReportRows::findingRows(report(), k.facts);
    ASSERT_EQ(rows.size(), 2u) << k.what;
    EXPECT_EQ(rows[1].title, k.title) << k.what;
    EXPECT_EQ(rows[1].detail, k.detail) << k.what;
    EXPECT_EQ(rows[1].tone, QualityFinding::Tone::note);
    EXPECT_TRUE(rows[1].isAboutTranscript);
  }
  const auto overlap = QualityReportRows::findingRows(report(), silences({}, 1));
  ASSERT_EQ(overlap.size(), 2u);
  EXPECT_EQ(overlap[1].title, "1 parts with overlapping speech");
  EXPECT_EQ(overlap[1].tone, QualityFinding::Tone::caution);
  EXPECT_EQ(QualityReportRows::findingRows(report(), silences({}, 0)).size(), 1u);
}

TEST(QualityReportRowsTest, AdviceHeadingByModeAndTheDistanceInCentimetres) {
  EXPECT_EQ(QualityReportRows::adviceCard(report(), RecordingMode::session), std::nullopt);
  const auto lecture = QualityReportRows::adviceCard(report({TriageFlag::tooQuiet}), RecordingMode::lecture);
  EXPECT_EQ(lecture, (AdviceCard{"For the next lecture", "Put the phone closer to the lecturer."}));
  const auto session = QualityReportRows::adviceCard(report({TriageFlag::speakerLevelDifference}), RecordingMode::session);
  EXPECT_EQ(session->text, "Move the phone about 30 cm closer to the quieter speaker, and no correction will be needed.");
  const auto american = QualityReportRows::adviceCard(report({TriageFlag::speakerLevelDifference}), RecordingMode::session, "en-US");
  EXPECT_NE(american->text.find("30 cm"), std::string::npos);
}

TEST(QualityReportRowsTest, AudibilityTagsBarsAndLabelsOfLevels) {
  const struct {
    double snr;
    AudibilityTag tag;
  } audibility[] = {{15, AudibilityTag::none}, {14.9, AudibilityTag::hardToHear}, {10, AudibilityTag::hardToHear},
                    {9.9, AudibilityTag::almostInaudible}, {NAN, AudibilityTag::none}};
  for (const auto& k : audibility) {
    const auto row = QualityReportRows::speakerRow({SpeakerID{0}, -35, k.snr, 0.426}, {named(0, "Dana")});
    EXPECT_EQ(row.tag, k.tag) << k.snr;
    EXPECT_EQ(row.isCaution, k.tag != AudibilityTag::none) << k.snr;
  }
  const auto dana = QualityReportRows::speakerRow({SpeakerID{0}, -35, 12, 0.426}, {named(0, "Dana")});
  EXPECT_EQ(dana.label, "Dana");
  EXPECT_EQ(dana.share, "43% of the talk");
  EXPECT_EQ(dana.tagText, "Hard to hear");
  EXPECT_DOUBLE_EQ(dana.barFraction, 0.5);
  // Without a reviewed speaker: numbered one above its id, palette entry of its id.
  const auto unknown = QualityReportRows::speakerRow({SpeakerID{2}, -70, 30, 0.1}, {});
  EXPECT_EQ(unknown.label, "Speaker 3");
  EXPECT_EQ(unknown.styleIndex, 2);
  EXPECT_EQ(unknown.barFraction, 0);

  auto track = report();
  track.measurements.integratedLoudnessLUFS = -20;
  track.measurements.noiseFloorDB = -28;
  const auto faint = QualityReportRows::trackRow("You", track);
  EXPECT_EQ(faint.loudness, "-20.0 LUFS");
  EXPECT_EQ(faint.tagText, "Almost inaudible");
  EXPECT_DOUBLE_EQ(faint.barFraction, 0.8);
  EXPECT_EQ(faint.styleIndex, std::nullopt);
  track.measurements.noiseFloorDB = -40;
  EXPECT_EQ(QualityReportRows::trackRow("You", track).tag, AudibilityTag::none);
  EXPECT_EQ(CallSides::of(track, std::nullopt), std::nullopt);
}

TEST(QualityReportRowsTest, MeasuredNumbersInTheirUnitsAndOnlyWhatWasMeasured) {
  TolvaCore::TriageMeasurements m;
  m.durationSeconds = 3725.4;
  m.integratedLoudnessLUFS = -23.46;
  m.truePeakDBTP = -1;
  m.clippedFraction = 0.00123;
  m.dcOffsetDB = -70;
  m.noiseFloorDB = -58;
  m.noiseFloorJumpDB = 3;
  m.humProminenceDB = 13;
  m.humFrequencyHz = 50;
  m.bandwidthHz = 7520;
  m.hasIsolatedTransient = false;
  m.sourceCodec = "AAC";
  m.sourceIsLossy = true;
  const std::vector<MeasurementRowValue> expected{
      {"Length", "1 hr, 2 min, 5 sec"},
      {"Loudness", "-23.5 LUFS"},
      {"Highest peak", "-1.0 dBTP"},
      {"Distorted samples", "0.12%"},
      {"Microphone offset", "-70.0 dBFS"},
      {"Background noise", "-58.0 dBFS"},
      {"Largest change in background noise", "3.0 dB"},
      {"Electrical hum", "13.0 dB at 50 Hz"},
      {"Highest frequency in the file", "7.5 kHz"},
      {"Sudden loud noise", "None"},
      {"File format", "AAC · compressed"},
  };
  EXPECT_EQ(QualityReportRows::measurementRows(m), expected);

  m.durationSeconds = 59.5;
  m.clippedFraction = 0.5;
  m.humFrequencyHz.reset();
  m.bandwidthHz = 8000;
  m.sourceIsLossy = false;
  const auto rows = QualityReportRows::measurementRows(m);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].value, "1 min");
  EXPECT_EQ(rows[3].value, "50%");
  EXPECT_EQ(rows[7], (MeasurementRowValue{"Highest frequency in the file", "8 kHz"}));
  EXPECT_EQ(rows[9].value, "AAC · lossless");
  m.sourceCodec.reset();
  m.bandwidthHz.reset();
  EXPECT_EQ(QualityReportRows::measurementRows(m).size(), 8u);
}

TEST(TranscriptFactsTest, PausesOfAMinuteOrMoreAndSegmentsWithOverlap) {
  EXPECT_EQ(TranscriptFacts::of(transcript(RecordingMode::session, {})), TranscriptFacts{});
  const auto made = transcript(RecordingMode::session,
                               {{segment(0, 5, "a", 0, {SegmentFlag::overlappedSpeech, SegmentFlag::lowConfidence})},
                                {ReviewUI::ReviewPause{5, 60}},
                                {segment(65, 70, "b", 1, {SegmentFlag::lowConfidence})},
                                {ReviewUI::ReviewPause{70, 59.9}},
                                {ReviewUI::ReviewPause{200, NAN}},
                                {segment(300, 305, "c", 1, {SegmentFlag::overlappedSpeech})},
                                {ReviewUI::ReviewPause{305, 600}}});
  const auto facts = TranscriptFacts::of(made);
  EXPECT_EQ(facts.longSilences, (std::vector<ReviewUI::ReviewPause>{{5, 60}, {305, 600}}));
  EXPECT_EQ(facts.overlappedSegments, 2);
}
