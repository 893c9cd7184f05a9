#include "ReviewFixtures.hpp"

#include <gtest/gtest.h>

using namespace reviewfixtures;
using tolva::TolvaCore::SpeakerRole;
namespace B = tolva::ReviewUI::ReviewTranscriptBuilder;

TEST(ReviewTranscriptBuilderTest, EmptyTranscriptListsDeclaredSpeakersOnly) {
  TranscriptEdits edits;
  edits.mergedSpeakers = {{SpeakerID{2}, SpeakerID{1}}};
  edits.approvedAt = tolva::TolvaCore::Date{5};
  const auto transcript = buildWith(machineOf({}), edits,
                                    {{SpeakerID{1}, {std::nullopt, SpeakerRole::participant}},
                                     {SpeakerID{2}, {std::nullopt, SpeakerRole::participant}}});
  EXPECT_TRUE(transcript.items.empty());
  ASSERT_EQ(transcript.speakers.size(), 1u);
  EXPECT_EQ(transcript.speakers[0].id, SpeakerID{1});
  EXPECT_TRUE(transcript.isVerified);
  ASSERT_EQ(transcript.joinedSpeakers.size(), 1u);
  EXPECT_EQ(transcript.joinedSpeakers[0].into, SpeakerID{1});
}

TEST(ReviewTranscriptBuilderTest, MarkersBecomeChaptersQuestionsAndBookmarks) {
  const auto a = seg({w(" a", 1, 3)}, 0), b = seg({w(" b", 6, 8)}, 1), c = seg({w(" c", 10, 12)}, 2);
  const auto inside = mark(Marker::Kind::moment, 2), inPause = mark(Marker::Kind::moment, 4), after = mark(Marker::Kind::moment, 20);
  const auto chapter1 = mark(Marker::Kind::chapter, 0, "Intro"), chapter2 = mark(Marker::Kind::chapter, 9);
  const auto askedByAudience = mark(Marker::Kind::audienceQuestion, 5.5), askedOfParticipant = mark(Marker::Kind::audienceQuestion, 9.5);
  const auto transcript = buildWith(
      machineOf({{c}, {a}, {b}, {inside}, {inPause}, {after}, {chapter1}, {chapter2}, {askedByAudience}, {askedOfParticipant}}), {},
      {{SpeakerID{1}, {std::nullopt, SpeakerRole::audience}}}, tolva::TolvaCore::RecordingMode::lecture);
  std::vector<ReviewItemID::Kind> kinds;
  for (const auto& item : transcript.items) kinds.push_back(item.id().kind);
  using K = ReviewItemID::Kind;
  EXPECT_EQ(kinds, (std::vector<K>{K::chapter, K::segment, K::marker, K::marker, K::segment, K::chapter, K::marker, K::segment, K::marker}));
  const auto chapters = transcript.chapters();
  EXPECT_EQ(chapters[0].number, 1);
  EXPECT_EQ(chapters[0].title, "Intro");
  EXPECT_EQ(chapters[1].number, 2);
  const auto segments = transcript.segments();
  EXPECT_TRUE(segments[0].isBookmarked);
  EXPECT_TRUE(segments[1].isBookmarked);
  EXPECT_FALSE(segments[2].isBookmarked);
  EXPECT_EQ(std::get<ReviewMarker>(transcript.items[6].value).kind, ReviewMarker::Kind::question);
  EXPECT_EQ(transcript.layout, tolva::TolvaCore::TranscriptLayout::prose);
}

TEST(ReviewTranscriptBuilderTest, UncertainWordsKeepTheirMarksCertain) {
  using Runs = std::vector<TextRun>;
  struct Case { std::vector<RecognizedWord> words; Runs runs; };
  const Case cases[] = {
      {{w(" A", 0, 1), w(" B,", 1, 2, 0.2f), w(" C", 2, 3)}, {{"A ", false}, {"B", true}, {", C", false}}},
      {{w(" x", 0, 1, 0.1f), w(" y", 1, 2, 0.1f)}, {{"x y", true}}},
      {{w(" ?", 0, 1, 0.1f)}, {{"?", false}}},
      {{w(" \"(hm)\".", 0, 1, 0.1f)}, {{"\"(", false}, {"hm", true}, {")\".", false}}},
      {{w(" a", 0, 1, NAN)}, {{"a", false}}},
  };
  for (const auto& c : cases) EXPECT_EQ(B::runs(c.words, 0.5f), c.runs);
}

TEST(ReviewTranscriptBuilderTest, SpeakerStylesStartFromTheOwnerOrLecturer) {
  const auto owner = B::speakers({SpeakerID{0}, SpeakerID{1}, SpeakerID{2}}, {{SpeakerID{0}, {std::nullopt, SpeakerRole::owner}}});
  ASSERT_EQ(owner.size(), 3u);
  EXPECT_EQ(owner[0].label, SpeakerLabel{SpeakerLabel::Fixed::you});
  EXPECT_EQ(owner[0].styleIndex, 0);
  EXPECT_EQ(owner[1].label, SpeakerLabel{SpeakerLabel::Numbered{2}});
  EXPECT_EQ(owner[1].styleIndex, 1);
  EXPECT_EQ(owner[2].styleIndex, 2);
  const auto lecturer = B::speakers({SpeakerID{0}, SpeakerID{1}, SpeakerID{3}}, {{SpeakerID{3}, {std::nullopt, SpeakerRole::lecturer}}});
  EXPECT_EQ(lecturer[2].styleIndex, 0);
  EXPECT_EQ(lecturer[0].styleIndex, 1);
  EXPECT_EQ(lecturer[1].styleIndex, 2);
  EXPECT_EQ(lecturer[0].role, SpeakerRole::participant);
}

TEST(ReviewTranscriptBuilderTest, JoinedSpeakersShowAsTheirTarget) {
  const auto a = seg({w(" a", 0, 1)}, 2), b = seg({w(" b", 1, 2)}, 1);
  TranscriptEdits edits;
  edits.mergedSpeakers = {{SpeakerID{2}, SpeakerID{1}}};
  const auto transcript = buildWith(machineOf({{a}, {b}}), edits);
  EXPECT_EQ(transcript.segments()[0].speaker, SpeakerID{1});
  EXPECT_EQ(transcript.segments()[0].machineSpeaker, SpeakerID{1});
  ASSERT_EQ(transcript.speakers.size(), 1u);
  EXPECT_EQ(transcript.speakers[0].id, SpeakerID{1});
  ASSERT_EQ(transcript.joinedSpeakers.size(), 1u);
  EXPECT_EQ(transcript.joinedSpeakers[0].id, SpeakerID{2});
  EXPECT_EQ(transcript.numberedSpeakerCount(), 1);
}

TEST(ReviewTranscriptBuilderTest, LookupsBySegment) {
  const auto a = seg({w(" a", 1, 2)}, 0), b = seg({w(" b", 4, 5)}, 0);
  const auto transcript = buildWith(machineOf({{mark(Marker::Kind::moment, 0)}, {a}, {SkippedSilence{t(2), t(4)}}, {b}}));
  EXPECT_EQ(transcript.segmentBefore(a.id), std::nullopt);
  EXPECT_EQ(transcript.segmentBefore(b.id)->id, a.id);
  EXPECT_EQ(transcript.segmentBefore(tolva::TolvaCore::Uuid::random()), std::nullopt);
  EXPECT_EQ(transcript.segment(b.id)->text, "b");
  EXPECT_EQ(transcript.speaker(std::nullopt), std::nullopt);
  EXPECT_EQ((ReviewItem{ReviewPause{3, 1}}.id()), (ReviewItem{ReviewPause{3, 2}}.id()));
}
