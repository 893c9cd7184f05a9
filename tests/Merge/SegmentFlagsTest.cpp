#include "Merge/SegmentFlags.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;
using namespace mergefixtures;
using tolva::TolvaCore::SegmentFlag;

TEST(SegmentFlagsTest, SpeakerClarityAtSixtyPercent) {
  struct Case { Ticks own, rival; bool clear; };
  const Case cases[] = {{60, 40, true}, {59, 41, false}, {0, 1, false}, {0, 0, true}, {10, 0, true}};
  for (const auto& c : cases) {
    PlacedWord w = placed("a", 1, 2, 1);
    if (c.own) w.shares[SpeakerID{1}] = c.own;
    w.shares[SpeakerID{2}] = c.rival;
    EXPECT_EQ(speakerIsClear(SpeakerID{1}, {w}), c.clear) << c.own << "/" << c.rival;
  }
}

TEST(SegmentFlagsTest, OverlapsMergeAndTouchExactly) {
  const auto merged = mergedOverlaps({SampleRange(100, 200), SampleRange(0, 100), SampleRange::unchecked(300, 300)});
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0], SampleRange(0, 200));
  EXPECT_TRUE(touchesOverlap(SampleRange(150, 160), merged));
  EXPECT_FALSE(touchesOverlap(SampleRange(250, 300), {SampleRange(300, 400)}));
  EXPECT_TRUE(touchesOverlap(SampleRange(250, 301), {SampleRange(300, 400)}));
  EXPECT_TRUE(touchesOverlap(SampleRange(350, 350), {SampleRange(300, 400)}));
  EXPECT_FALSE(touchesOverlap(SampleRange(400, 400), {SampleRange(300, 400)}));
}

TEST(SegmentFlagsTest, FlagsFollowTheirWords) {
  PlacedWord good = placed("a", 1, 2, 1);
  good.shares[SpeakerID{1}] = t(1);
  PlacedWord failed = good;
  failed.failedGates = true;
  PlacedWord seam = good;
  seam.atSeam = true;
  PlacedWord guessed = good;
  guessed.hadTurn = false;
  PlacedWord doubted = good;
  doubted.speakerDoubt = true;
  struct Case { std::vector<PlacedWord> words; std::optional<SpeakerID> speaker; std::set<SpeakerID> weak; std::set<SegmentFlag> flags; };
  const Case cases[] = {
      {{good}, SpeakerID{1}, {}, {}},
      {{good, failed}, SpeakerID{1}, {}, {SegmentFlag::lowConfidence}},
      {{seam}, SpeakerID{1}, {}, {SegmentFlag::forcedSeam}},
      {{good, guessed}, SpeakerID{1}, {}, {SegmentFlag::uncertainSpeaker}},
      {{doubted}, SpeakerID{1}, {}, {SegmentFlag::uncertainSpeaker}},
      {{good}, SpeakerID{1}, {SpeakerID{1}}, {SegmentFlag::weakSignal}},
      {{guessed}, std::nullopt, {SpeakerID{1}}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(segmentFlags(c.words, c.speaker, SampleRange(t(1), t(2)), {}, c.weak), c.flags);
  EXPECT_EQ(segmentFlags({good}, SpeakerID{1}, SampleRange(t(1), t(2)), {SampleRange(t(1.5), t(3))}, {}),
            std::set<SegmentFlag>{SegmentFlag::overlappedSpeech});
}
