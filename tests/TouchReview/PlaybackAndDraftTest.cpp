#include "TouchReview/PlaybackTracking.hpp"
#include "TouchReview/SegmentDraft.hpp"
#include "TranscriptMaking.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchReview;
using namespace tolva::TouchReview::Testing;
using Edit = ReviewUI::SegmentEdit;

TEST(PlayingPlaceTest, LastSegmentStartedAndItsLastWord) {
  // a: 2-4 s, two words; b and c start together at 10 s; c's words begin at 11 s.
  auto a = segment(2, 4, "one two");
  auto b = segment(10, 12, "three");
  auto c = segment(10, 14, "four five");
  c.spokenWords = {{11, 5}, {12.5, 5}};
  const std::vector<ReviewUI::ReviewSegment> segments{a, b, c};
  const std::vector<double> starts{2, 10, 10};
  const struct {
    const char* what;
    double seconds;
    PlayingPlace place;
  } cases[] = {
      {"before the first segment", 1, {}},
      {"inside a, second word", 3.5, {a.id, 1}},
      {"in the pause after a: a and its last word", 7, {a.id, 1}},
      {"equal starts: the later segment", 10, {c.id, std::nullopt}},
      {"inside c after its first word starts", 11.2, {c.id, 0}},
  };
  for (const auto& k : cases) EXPECT_EQ(PlayingPlace::at(k.seconds, starts, segments), k.place) << k.what;
  EXPECT_EQ(PlayingPlace::at(5, {}, {}), PlayingPlace{});
}

TEST(SegmentDraftTest, OnlyWhatDiffersInTheOrderTextSpeakerChecked) {
  const auto part = segment(0, 2, "Hello there", 0);
  EXPECT_TRUE(SegmentDraft::of(part).edits(part).empty());
  EXPECT_TRUE((SegmentDraft{" Hello there\n", TolvaCore::SpeakerID{0}, false}.edits(part).empty()));
  EXPECT_EQ((SegmentDraft{"  \n", TolvaCore::SpeakerID{0}, false}.edits(part)),
            (std::vector<Edit>{{Edit::SetText{part.id, ""}}}));
  EXPECT_EQ((SegmentDraft{"Hello", std::nullopt, true}.edits(part)),
            (std::vector<Edit>{{Edit::SetText{part.id, "Hello"}}, {Edit::SetSpeaker{part.id, std::nullopt}},
                               {Edit::SetChecked{part.id, true}}}));
}
