#include "Merge/WordPlacement.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;
using namespace mergefixtures;

TEST(WordPlacementTest, ResultsAreTakenPerChunkInIndexOrder) {
  const auto words = placedWords({chunk(1, 30, 60), chunk(0, 0, 30), chunk(2, 60, 90)},
                                 {result(0, {word("stale", 1, 2)}), result(1, {word("one", 31, 32), word(" \n", 33, 34)}),
                                  result(0, {word(" first", 1, 2)}, false)});
  EXPECT_EQ(texts(words), (std::vector<std::string>{" first", "one"}));
  EXPECT_TRUE(words[0].failedGates);
  EXPECT_FALSE(words[1].failedGates);
  // Every chunk, even one without a result, starts a new sentence.
  EXPECT_EQ(words[0].sentence, 1);
  EXPECT_EQ(words[1].sentence, 2);
  const auto third = placedWords({chunk(0, 0, 30), chunk(1, 30, 60), chunk(2, 60, 90)},
                                 {result(0, {word("a", 1, 2)}), result(2, {word("c", 61, 62)})});
  EXPECT_EQ(third[1].sentence, 3);
}

TEST(WordPlacementTest, SentencesSplitAtMarksAndLongSilences) {
  const auto words = placedWords({chunk(0, 0, 30)}, {result(0, {word("a", 0, 1), word("b", 1 + 47999.0 / 48000, 3),
                                                                word("c", 4, 5), word("said.\"", 5, 6), word("d", 6, 7)})});
  std::vector<std::int64_t> sentences;
  for (const auto& w : words) sentences.push_back(w.sentence);
  EXPECT_EQ(sentences, (std::vector<std::int64_t>{1, 1, 2, 2, 3}));
}

TEST(WordPlacementTest, OverlapKeepsTheEarlierCopyOfAnAnchorWord) {
  // The chunks share 26 s … 29 s, middle 27.5 s.
  const auto words = placedWords(
      {chunk(0, 0, 29, BoundaryKind::forcedOverlap, 3), chunk(1, 26, 55)},
      {result(0, {word("before", 20, 21), word("we", 27.2, 27.5), word("talked", 27.6, 28), word("late", 28.5, 28.9)}),
       result(1, {word("early", 26.1, 26.5), word("We", 27.3, 27.6), word("talked", 27.7, 28.1), word("after", 30, 31)})});
  EXPECT_EQ(texts(words), (std::vector<std::string>{"before", "we", "talked", "after"}));
  EXPECT_FALSE(words[0].atSeam);
  EXPECT_TRUE(words[1].atSeam);
  EXPECT_TRUE(words[2].atSeam);
  EXPECT_FALSE(words[3].atSeam);
}

TEST(WordPlacementTest, OverlapWithoutAnchorSplitsAtTheMiddle) {
  const auto words = placedWords({chunk(0, 0, 29, BoundaryKind::energyValley, 2), chunk(1, 27, 55)},
                                 {result(0, {word("a", 26, 27.5), word("b", 27.6, 27.9), word("c", 28.2, 28.8)}),
                                  result(1, {word("x", 27.1, 27.4), word("y", 28.1, 28.4), word("z", 30, 31)})});
  // Middle 28 s: the earlier keeps centres before it, the later those at or after it.
  EXPECT_EQ(texts(words), (std::vector<std::string>{"a", "b", "y", "z"}));
}

TEST(WordPlacementTest, OverlapWithoutCandidatesKeepsEverythingButMarksTheSeam) {
  const auto words = placedWords({chunk(0, 0, 29, BoundaryKind::forcedOverlap, 3), chunk(1, 26, 55)},
                                 {result(0, {word("a", 25, 27)}), result(1, {word("b", 30, 31)})});
  EXPECT_EQ(texts(words), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(words[0].atSeam);
  EXPECT_FALSE(words[1].atSeam);
}

TEST(WordPlacementTest, SeamReachAtACutWithoutOverlapIsExact) {
  for (Ticks extra : {0, 1}) {
    auto earlier = word("a", 20, 21);
    earlier.range.end = t(29) - seamReachTicks - extra;
    auto later = word("b", 29, 31);
    later.range.start = t(29) + seamReachTicks + extra;
    const auto words = placedWords({chunk(0, 0, 29, BoundaryKind::energyValley, 0), chunk(1, 29, 55)},
                                   {result(0, {earlier}), result(1, {later})});
    EXPECT_EQ(words[0].atSeam, extra == 0);
    EXPECT_EQ(words[1].atSeam, extra == 0);
  }
  // A pause cut never marks a seam.
  const auto paused = placedWords({chunk(0, 0, 29, BoundaryKind::pause), chunk(1, 29, 55)},
                                  {result(0, {word("a", 28, 29)}), result(1, {word("b", 29, 30)})});
  EXPECT_FALSE(paused[0].atSeam);
  EXPECT_FALSE(paused[1].atSeam);
}
