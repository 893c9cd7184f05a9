// How long a recording is kept, the words of its details and the rules of
// the inspector's speakers.
#include "LibraryWindow/InspectorSpeaker.hpp"
#include "LibraryWindow/RecordingDetails.hpp"

#include <gtest/gtest.h>

namespace tolva::LibraryWindow {
namespace {

using K = RecordingKeeping;
using TolvaCore::Date;

TEST(RecordingKeepingTest, TheKeepingRule) {
  const Date now = Date::fromUnixSeconds(1'800'000'000);
  constexpr double day = 86400;
  struct Case {
    const char* what;
    std::optional<std::int64_t> days;
    std::optional<Date> approvedAt;
    bool deleted;
    std::optional<K::Sound> sound;
  };
  const std::vector<Case> cases{
      {"deleted, whatever else", 30, now.advanced(-day), true, K::Deleted{}},
      {"no limit on the sound", std::nullopt, now.advanced(-day), false, std::nullopt},
      {"not approved", 30, std::nullopt, false, K::DeletedDaysAfterApproval{30}},
      {"approved 30 days ago", 30, now.advanced(-30 * day), false, K::DeletesIn{0}},
      {"approved 40 days ago", 30, now.advanced(-40 * day), false, K::DeletesIn{0}},
      {"10 days and an hour ago", 30, now.advanced(-10 * day - 3600), false, K::DeletesIn{20}},
      {"a second short of 29 days left", 30, now.advanced(-day + 1), false, K::DeletesIn{30}},
  };
  for (const auto& c : cases) {
    const auto keeping = K::of(c.days, 7, c.approvedAt, c.deleted, now);
    EXPECT_EQ(keeping.sound, c.sound) << c.what;
    EXPECT_EQ(keeping.transcriptYears, 7) << c.what;
  }
  EXPECT_TRUE(K::of(std::nullopt, std::nullopt, std::nullopt, false, now).isEmpty());
}

TEST(RecordingDetailsTest, RowsOfTheRecordingSection) {
  using Rows = std::vector<DetailsText::Row>;
  RecordingDetails details{{LibraryUI::LibrarySource::App{"Zoom", true}},
                           {LibraryUI::RecordedOn::ThisDevice{}},
                           TolvaCore::LanguageCode("he"),
                           SoundQuality::good,
                           SoundQuality::poor,
                           {CloudState::Synced{false}},
                           std::nullopt,
                           std::nullopt};
  EXPECT_EQ(DetailsText::recordingRows(details), (Rows{{"Source", "Zoom and microphone"},
                                                        {"Recorded on", "This computer"},
                                                        {"Language", "Hebrew"},
                                                        {"Sound quality, you", "Poor"},
                                                        {"Sound quality, the call", "Good"},
                                                        {"iCloud", "Synced, transcript only"}}));

  // No call quality: no quality row at all; cloud off: no cloud row; a
  // language the locale cannot name is shown by its code.
  details.soundQuality.reset();
  details.cloud = {CloudState::Off{}};
  details.language = TolvaCore::LanguageCode("qqx");
  details.recordedOn = {LibraryUI::RecordedOn::OtherDevice{"Studio laptop"}};
  EXPECT_EQ(DetailsText::recordingRows(details), (Rows{{"Source", "Zoom and microphone"},
                                                        {"Recorded on", "Studio laptop"},
                                                        {"Language", "qqx"}}));
  EXPECT_EQ(DetailsText::languageName("he", "de"), "Hebräisch");
}

TEST(RecordingDetailsTest, TextsOfCloudAndKeeping) {
  EXPECT_EQ(DetailsText::cloud({CloudState::Off{}}), "");
  EXPECT_EQ(DetailsText::cloud({CloudState::Waiting{}}), "Waiting to sync");
  EXPECT_EQ(DetailsText::cloud({CloudState::Uploading{}}), "Uploading");
  EXPECT_EQ(DetailsText::cloud({CloudState::Synced{true}}), "Synced, with audio");
  EXPECT_EQ(DetailsText::keepingSound(K::DeletedDaysAfterApproval{30}),
            "The recording is deleted 30 days after approval.");
  EXPECT_EQ(DetailsText::keepingSound(K::DeletesIn{4}), "The recording is deleted in 4 days.");
  EXPECT_EQ(DetailsText::keepingSound(K::Deleted{}), "Transcript only, the recording was deleted.");
  EXPECT_EQ(DetailsText::transcriptYears(7), "Transcripts are kept for 7 years after the last session.");
}

TEST(InspectorSpeakerTest, NamesLabelsAndRenames) {
  using S = InspectorSpeaker;
  EXPECT_EQ(S::make(1, S::Numbered{3}, " \n\t", 10, 0).name, std::nullopt);
  EXPECT_EQ(S::make(1, S::Numbered{3}, " Dana ", 10, 0).name, " Dana ");

  EXPECT_EQ(SpeakerRules::label(S::Owner{}), "You");
  EXPECT_EQ(SpeakerRules::label(S::Numbered{3}), "Speaker 3");
  EXPECT_EQ(SpeakerRules::label(S::Lecturer{}), "Lecturer");
  EXPECT_EQ(SpeakerRules::label(S::Audience{}), "Audience");

  EXPECT_EQ(SpeakerRules::rename("  Dana \n", "Dana"), std::nullopt);  // the same name, spaced
  EXPECT_EQ(SpeakerRules::rename(" Avel ", "Dana"), "Avel");
  EXPECT_EQ(SpeakerRules::rename("", "Dana"), "");  // takes the name away
  EXPECT_EQ(SpeakerRules::rename(" ", std::nullopt), std::nullopt);
}

TEST(InspectorSpeakerTest, ThreeSpeakersShowUntilAllAreAskedFor) {
  std::vector<InspectorSpeaker> speakers;
  for (int i = 0; i < 4; ++i) speakers.push_back(InspectorSpeaker::make(i, InspectorSpeaker::Numbered{i + 1}, {}, 60, i));
  EXPECT_EQ(SpeakerRules::shown(speakers, false).size(), 3u);
  EXPECT_EQ(SpeakerRules::hidden(speakers, false), std::vector<InspectorSpeaker>{speakers[3]});
  EXPECT_EQ(SpeakerRules::shown(speakers, true).size(), 4u);
  EXPECT_TRUE(SpeakerRules::hidden(speakers, true).empty());
  speakers.pop_back();
  EXPECT_TRUE(SpeakerRules::hidden(speakers, false).empty());
}

}  // namespace
}  // namespace tolva::LibraryWindow
