#include "Merge/DoubledSpeech.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;
using namespace mergefixtures;

namespace {
LeveledWord lw(std::string text, double start, double end, std::optional<float> level) {
  return {std::move(text), SampleRange(t(start), t(end)), level};
}
}  // namespace

TEST(DoubledSpeechTest, MatchingNeedsKeyTimeAndAQuieterMicrophone) {
  struct Case { const char* name; double systemStart; float microphoneLevel; bool matches; };
  const Case cases[] = {
      {"quieter, shortly after", 9.80, -30, true}, {"only 2 dB quieter", 9.80, -22, false},
      {"system 0.3 s later", 10.30, -30, false},   {"system 1.1 s earlier", 8.90, -30, false},
      {"exactly 1 s earlier", 9.00, -30, true},    {"exactly 0.25 s later", 10.25, -30, true},
  };
  for (const auto& c : cases) {
    const std::vector<LeveledWord> microphone = {lw("hello", 10.00, 10.4, c.microphoneLevel)};
    const std::vector<LeveledWord> system = {lw("Hello,", c.systemStart, c.systemStart + 0.4, -20)};
    EXPECT_EQ(DoubledSpeech::matchedIndices(microphone, system).size(), c.matches ? 1u : 0u) << c.name;
  }
  EXPECT_TRUE(DoubledSpeech::matchedIndices({}, {lw("a", 0, 1, {})}).empty());
  EXPECT_TRUE(DoubledSpeech::doubledIndices({lw("a", 0, 1, {})}, {}).empty());
}

TEST(DoubledSpeechTest, EachSystemWordConfirmsOneMicrophoneWordAndTheNearestWins) {
  const auto yes = DoubledSpeech::matchedIndices({lw("yes", 10, 10.2, {}), lw("yes", 10.3, 10.5, {})},
                                                 {lw("yes", 9.9, 10.1, {})});
  EXPECT_EQ(yes, (std::set<std::size_t>{0}));
  // Equal distance: the earlier system word is used, so the later one is left for the next.
  const auto nearest = DoubledSpeech::matchedIndices({lw("so", 10, 10.2, {}), lw("so", 10.4, 10.6, {})},
                                                     {lw("so", 10.1, 10.3, {}), lw("so", 9.9, 10.1, {})});
  EXPECT_EQ(nearest, (std::set<std::size_t>{0, 1}));
}

TEST(DoubledSpeechTest, LoneMatchesCountOnlyWhenIsolated) {
  const std::vector<LeveledWord> system = {lw("right", 4.9, 5.2, {})};
  EXPECT_EQ(DoubledSpeech::doubledIndices({lw("a", 3, 4, {}), lw("right", 5, 5.3, {}), lw("b", 5.8, 6, {})}, system),
            (std::set<std::size_t>{1}));
  EXPECT_TRUE(DoubledSpeech::doubledIndices({lw("a", 3, 4, {}), lw("right", 5, 5.3, {}), lw("b", 5.7, 6, {})}, system).empty());
}

TEST(DoubledSpeechTest, RunsBridgeTwoWordsAndTakeInQuietNeighbours) {
  // System: "one two three"; microphone hears them with two extra words inside the run.
  const std::vector<LeveledWord> system = {lw("one", 1, 1.3, -10), lw("two", 2, 2.3, -10), lw("three", 3, 3.3, -10)};
  const std::vector<LeveledWord> microphone = {
      lw("before", 0.3, 0.9, -33), lw("one", 1.1, 1.4, -30), lw("uh", 1.5, 1.6, -31), lw("LOUD", 1.7, 1.9, -20),
      lw("two", 2.1, 2.4, -30), lw("three", 3.1, 3.4, -30), lw("after1", 3.5, 3.7, -30), lw("after2", 3.8, 3.9, -30),
      lw("after3", 4.0, 4.1, -30)};
  EXPECT_EQ(DoubledSpeech::doubledIndices(microphone, system), (std::set<std::size_t>{0, 1, 2, 4, 5, 6, 7}));

  // Without microphone levels the unmatched words inside the run go, and nothing is taken in.
  auto unlevelled = microphone;
  for (auto& w : unlevelled) w.levelDB.reset();
  EXPECT_EQ(DoubledSpeech::doubledIndices(unlevelled, system), (std::set<std::size_t>{1, 2, 3, 4, 5}));
}

TEST(DoubledSpeechTest, RunsBreakAtLongGapsAndThreeUnmatchedWords) {
  const std::vector<LeveledWord> system = {lw("one", 1, 1.3, {}), lw("two", 3.8, 4.1, {})};
  // 2.5 s between the matched words: two runs of one word, neither isolated.
  EXPECT_TRUE(DoubledSpeech::doubledIndices({lw("one", 1, 1.3, {}), lw("x", 1.5, 1.6, {}), lw("two", 3.8, 4.1, {}),
                                             lw("y", 4.2, 4.3, {})}, system).empty());
  // Exactly 2 s: one run.
  const std::vector<LeveledWord> close = {lw("one", 1, 1.3, {}), lw("two", 3.3, 3.6, {})};
  EXPECT_EQ(DoubledSpeech::doubledIndices(close, {lw("one", 1, 1.3, {}), lw("two", 3.3, 3.6, {})}),
            (std::set<std::size_t>{0, 1}));
  const std::vector<LeveledWord> threeBetween = {lw("one", 1, 1.2, {}), lw("a", 1.25, 1.3, {}), lw("b", 1.35, 1.4, {}),
                                                 lw("c", 1.45, 1.5, {}), lw("two", 1.55, 1.6, {})};
  // The third unmatched word ends the run at "one"; neither lone match is isolated.
  EXPECT_TRUE(DoubledSpeech::doubledIndices(threeBetween, {lw("one", 1, 1.2, {}), lw("two", 1.55, 1.6, {})}).empty());
  auto twoBetween = threeBetween;
  twoBetween.erase(twoBetween.begin() + 3);
  EXPECT_EQ(DoubledSpeech::doubledIndices(twoBetween, {lw("one", 1, 1.2, {}), lw("two", 1.55, 1.6, {})}),
            (std::set<std::size_t>{0, 1, 2, 3}));
}

TEST(DoubledSpeechTest, TrackLevelsAreMeanPowerLessGain) {
  TrackLevels levels;
  levels.features.hopTicks = 960;
  levels.features.energyDB = {-20, -20, -10, -40};
  levels.gainDB = 6;
  const auto level = levels.levelDB(SampleRange(0, 960 * 2));
  ASSERT_TRUE(level);
  EXPECT_NEAR(*level, -26.0f, 1e-4);
  const auto mixed = levels.levelDB(SampleRange(960, 960 * 3));
  EXPECT_NEAR(*mixed, static_cast<float>(10 * std::log10((0.01 + 0.1) / 2) - 6), 1e-4);
  EXPECT_NEAR(*levels.levelDB(SampleRange(960 * 3, 960 * 3)), -46.0f, 1e-4);
  levels.features.hopTicks = 0;
  EXPECT_FALSE(levels.levelDB(SampleRange(0, 10)));
}
