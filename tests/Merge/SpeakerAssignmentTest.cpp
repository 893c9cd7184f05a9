#include "Merge/SpeakerAssignment.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;
using namespace mergefixtures;

TEST(SpeakerAssignmentTest, LargestShareWinsAndTiesGoToTheLowerId) {
  std::vector<PlacedWord> words = {placed("a", 1, 2), placed("b", 3, 4), placed("c", 5, 5)};
  assignSpeakers(words, {}, {turn(2, 0, 1.6), turn(1, 1.6, 3.5), turn(0, 3.5, 4), turn(3, 4.5, 6), turn(1, 4.9, 5.2)});
  EXPECT_EQ(words[0].speaker, SpeakerID{2});
  EXPECT_EQ(words[0].shares.at(SpeakerID{2}), t(0.6));
  EXPECT_EQ(words[0].shares.at(SpeakerID{1}), t(0.4));
  EXPECT_EQ(words[1].speaker, SpeakerID{0});  // 0.5 s each: the lower id
  // A word of no length touches the turns around it but adds nothing.
  EXPECT_EQ(words[2].speaker, SpeakerID{1});
  EXPECT_EQ(words[2].shares.at(SpeakerID{3}), 0);
  EXPECT_TRUE(words[2].hadTurn);
}

TEST(SpeakerAssignmentTest, WordsOutsideEveryTurnTakeTheNearest) {
  std::vector<PlacedWord> words = {placed("halfway", 4.5, 5.5), placed("nearer later", 5.8, 6), placed("before all", 0, 0.5),
                                   placed("after all", 20, 21)};
  assignSpeakers(words, {turn(5, 9, 10)}, {turn(1, 1, 4), turn(2, 6, 8)});
  EXPECT_EQ(words[0].speaker, SpeakerID{1});  // 1 s to either side: the earlier turn
  EXPECT_EQ(words[1].speaker, SpeakerID{2});
  EXPECT_EQ(words[2].speaker, SpeakerID{1});
  EXPECT_EQ(words[3].speaker, SpeakerID{2});
  for (const auto& w : words) {
    EXPECT_FALSE(w.hadTurn);
    EXPECT_TRUE(w.shares.empty());
  }
}

TEST(SpeakerAssignmentTest, WithoutTurnsNothingChanges) {
  std::vector<PlacedWord> words = {placed("a", 1, 2)};
  assignSpeakers(words, {}, {});
  EXPECT_FALSE(words[0].speaker);
  EXPECT_TRUE(words[0].hadTurn);
}

TEST(SpeakerAssignmentTest, SentenceEdgesFollowTheirNeighbours) {
  const auto sentence = [](std::int64_t first) {
    std::vector<PlacedWord> words = {placed("a", 1, 1.5, first), placed("b", 1.5, 2, 2), placed("c", 2, 2.5, 2)};
    for (auto& w : words) w.sentence = 1;
    return words;
  };
  auto moved = sentence(1);
  smoothSentenceEdges(moved, {turn(1, 0, 3), turn(2, 1.5, 3)});
  EXPECT_EQ(moved[0].speaker, SpeakerID{2});

  // A short turn of its own speaker covering half the word keeps it.
  auto kept = sentence(1);
  smoothSentenceEdges(kept, {turn(1, 1.25, 1.5), turn(2, 1.5, 3)});
  EXPECT_EQ(kept[0].speaker, SpeakerID{1});
  auto tooLittle = sentence(1);
  smoothSentenceEdges(tooLittle, {turn(1, 1.26, 1.5), turn(2, 1.5, 3)});
  EXPECT_EQ(tooLittle[0].speaker, SpeakerID{2});

  // Two words are no sentence edge to smooth.
  std::vector<PlacedWord> pair = {placed("a", 1, 1.5, 1), placed("b", 1.5, 2, 2)};
  smoothSentenceEdges(pair, {turn(2, 0, 3)});
  EXPECT_EQ(pair[0].speaker, SpeakerID{1});
}
