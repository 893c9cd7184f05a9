#include "TranscriptView/ReviewDetailRules.hpp"
#include "TranscriptView/Segments.hpp"
#include "TranscriptView/TranscriptTexts.hpp"

#include <gtest/gtest.h>

namespace tolva::TranscriptView {
namespace {

using namespace ReviewDetailRules;
using SessionReview::SoundForPlayback;
using Testing::segment;
using TolvaCore::SpeakerID;
using TolvaCore::TriageFlag;

TEST(ReviewDetailRules, SoundNoteTakesTheFirstRuleThatApplies) {
  EXPECT_EQ(soundNote(true, SoundForPlayback::notInICloud, Audio::ready),
            "Bringing the sound from iCloud. The player is ready when it has arrived.");
  EXPECT_EQ(soundNote(false, SoundForPlayback::damaged, Audio::destroyed),
            "The sound arrived damaged from iCloud, so there is no playback.");
  EXPECT_EQ(soundNote(false, SoundForPlayback::ready, Audio::destroyed),
            "The recording was deleted under the retention rule. The transcript remains, without playback.");
  EXPECT_EQ(soundNote(false, SoundForPlayback::ready, Audio::unavailable),
            "The recording could not be opened, so there is no playback.");
  EXPECT_EQ(soundNote(false, SoundForPlayback::ready, Audio::loading), std::nullopt);
}

TEST(ReviewDetailRules, InitialSpeakerCount) {
  auto transcript = Testing::transcriptOf({});
  EXPECT_EQ(initialSpeakerCount(std::nullopt), 2);
  EXPECT_EQ(initialSpeakerCount(transcript), 1);
  for (std::int64_t n : {1, 3, 12}) {
    transcript.speakers.clear();
    for (std::int64_t i = 0; i < n; ++i) transcript.speakers.push_back({SpeakerID{i}, {ReviewUI::SpeakerLabel::Numbered{i + 1}}});
    EXPECT_EQ(initialSpeakerCount(transcript), n);
  }
}

TEST(ReviewDetailRules, Quality) {
  const auto of = [](std::set<TriageFlag> flags) {
    TolvaCore::TriageReport report;
    report.flags = std::move(flags);
    return quality(report);
  };
  EXPECT_EQ(of({TriageFlag::mainsHum}), SoundQuality::good);
  EXPECT_EQ(of({TriageFlag::compressedSource}), SoundQuality::fair);
  EXPECT_EQ(of({TriageFlag::compressedSource, TriageFlag::clipping}), SoundQuality::poor);
}

TEST(ReviewDetailRules, SpeakersWithSpeakingTime) {
  auto backwards = segment("c", 9, 8, SpeakerID{0});
  auto transcript = Testing::transcriptOf(
      {segment("a", 0, 2.5, SpeakerID{0}), segment("b", 3, 4, SpeakerID{0}), backwards, segment("d", 4, 6)});
  transcript.speakers = {{SpeakerID{0}, {ReviewUI::SpeakerLabel::Named{"Ann"}}},
                         {SpeakerID{1}, {ReviewUI::SpeakerLabel::Numbered{2}}}};
  const auto listed = speakers(transcript);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].speakingSeconds, 3.5);
  EXPECT_EQ(listed[0].name, "Ann");
  EXPECT_EQ(listed[1].speakingSeconds, 0);
  EXPECT_EQ(listed[1].label, "Speaker 2");
  EXPECT_EQ(listed[1].name, std::nullopt);
}

TEST(TranscriptTexts, HeaderAndItems) {
  auto transcript = Testing::transcriptOf({segment("a")});
  transcript.date = TolvaCore::Date{800'000'000};
  const auto dated = TranscriptTexts::title(transcript, "en_US", TolvaCore::Calendar::gregorian("UTC"));
  EXPECT_TRUE(dated.starts_with("May 9, 2026")) << dated;
  EXPECT_NE(dated.find("6:13"), std::string::npos) << dated;
  transcript.title = "Intake";
  EXPECT_EQ(TranscriptTexts::title(transcript, "en_US", TolvaCore::Calendar::gregorian("UTC")), "Intake");
  EXPECT_EQ(TranscriptTexts::placesToCheck(transcript), std::nullopt);
  transcript.items.push_back({segment("b")});
  std::get<ReviewUI::ReviewSegment>(transcript.items.back().value).flags.insert(TolvaCore::SegmentFlag::lowConfidence);
  EXPECT_EQ(TranscriptTexts::placesToCheck(transcript), "1 places to check");

  transcript.isVerified = true;
  EXPECT_TRUE(TranscriptTexts::isReadOnly(transcript, true));
  EXPECT_FALSE(TranscriptTexts::isReadOnly(transcript, false));
  EXPECT_TRUE(TranscriptTexts::isRightToLeft(TolvaCore::LanguageCode("he")));
  EXPECT_FALSE(TranscriptTexts::isRightToLeft(TolvaCore::LanguageCode("en")));

  EXPECT_EQ(TranscriptTexts::pauseText({0, 66.4}), "Pause of 1:06");
  EXPECT_EQ(TranscriptTexts::markerText({{}, ReviewUI::ReviewMarker::Kind::moment, 65.9, std::nullopt}),
            "Marked moment · 01:05");
  EXPECT_EQ(TranscriptTexts::chapterText({{}, 2, std::nullopt, 0}), "Chapter 2");
}

}  // namespace
}  // namespace tolva::TranscriptView
