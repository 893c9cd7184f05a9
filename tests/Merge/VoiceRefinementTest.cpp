#include "Merge/VoiceRefinement.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::Merge;
using namespace mergefixtures;
using tolva::TolvaCore::Voiceprint;

namespace {

const std::vector<float> voiceA = {1, 0, 0}, voiceB = {0, 1, 0};

// Phrases of 2 s each, 0.5 s apart, alternating speakers 0 and 1, every one
// ending a sentence, with a voiceprint of the given voice.
struct Conversation {
  std::vector<PlacedWord> words;
  std::vector<Voiceprint> prints;
  void add(double start, std::int64_t speaker, const std::vector<float>& voice, std::string text = "word.") {
    words.push_back(placed(std::move(text), start, start + 2, speaker));
    prints.push_back({SampleRange(t(start), t(start + 2)), voice});
  }
};

Conversation twoClearSpeakers() {
  Conversation c;
  for (int i = 0; i < 4; ++i) {
    c.add(i * 5.0, 0, voiceA);
    c.add(i * 5.0 + 2.5, 1, voiceB);
  }
  return c;
}

}  // namespace

TEST(VoiceRefinementTest, PhrasesSplitAtExactGaps) {
  std::vector<PlacedWord> words = {placed("a", 0, 1, 0), placed("b", 1.3, 2, 0), placed("c", 0, 0, 0)};
  words[2].word.range = SampleRange(t(2) + VoiceRefinement::phraseGapTicks - 1, t(3));
  EXPECT_EQ(VoiceRefinement::checkRanges(words).size(), 2u);  // a | b c
  words[2].word.range = SampleRange(t(2) + VoiceRefinement::phraseGapTicks, t(3));
  EXPECT_EQ(VoiceRefinement::checkRanges(words).size(), 3u);
  EXPECT_TRUE(VoiceRefinement::checkRanges({}).empty());
}

TEST(VoiceRefinementTest, CheckRangesListPhrasesThenTheirClauses) {
  std::vector<PlacedWord> words = {placed("first,", 0, 1, 0), placed("second", 1, 2, 0), placed("alone", 5, 6, 0)};
  const auto ranges = VoiceRefinement::checkRanges(words);
  EXPECT_EQ(ranges, (std::vector<SampleRange>{SampleRange(0, t(2)), SampleRange(0, t(1)), SampleRange(t(1), t(2)),
                                              SampleRange(t(5), t(6))}));
}

TEST(VoiceRefinementTest, CannotRunWithoutVoiceprintsSpeakersOrTwoVoices) {
  auto c = twoClearSpeakers();
  auto untouched = c.words;
  EXPECT_FALSE(VoiceRefinement::refine(c.words, {}, {}));
  auto missing = c.words;
  missing[3].speaker.reset();
  EXPECT_FALSE(VoiceRefinement::refine(missing, c.prints, {}));
  // One voice for everybody: the centroids are too alike and no split is clear.
  auto same = c.prints;
  for (auto& p : same) p.vector = voiceA;
  EXPECT_FALSE(VoiceRefinement::refine(c.words, same, {}));
  EXPECT_EQ(c.words, untouched);
}

TEST(VoiceRefinementTest, APhraseInTheOtherVoiceMovesToThatSpeaker) {
  auto c = twoClearSpeakers();
  c.add(21, 0, voiceB);  // labelled 0 by the turns, but the voice is 1's
  ASSERT_TRUE(VoiceRefinement::refine(c.words, c.prints, {}));
  EXPECT_EQ(c.words.back().speaker, SpeakerID{1});
  EXPECT_FALSE(c.words.back().speakerDoubt);
  EXPECT_EQ(c.words.back().shares, (std::map<SpeakerID, Ticks>{{SpeakerID{1}, t(2)}}));
  EXPECT_EQ(c.words[0].speaker, SpeakerID{0});
}

TEST(VoiceRefinementTest, MostlyOverlappedPhrasesGetNoVerdict) {
  auto c = twoClearSpeakers();
  c.add(21, 0, voiceB);
  ASSERT_TRUE(VoiceRefinement::refine(c.words, c.prints, {SampleRange(t(21), t(22))}));
  EXPECT_EQ(c.words.back().speaker, SpeakerID{0});
}

TEST(VoiceRefinementTest, AFragmentFollowsItsDecidedNeighbourUnlessItsOwnVoiceHoldsIt) {
  // One sentence of two phrases: "so" (too short to decide by itself) and a
  // phrase in 1's voice that the turns gave to 0.
  const auto sentence = [](bool soHasVoiceprint) {
    auto c = twoClearSpeakers();
    c.words.push_back(placed("so", 21, 21.3, 0));
    if (soHasVoiceprint) c.prints.push_back({SampleRange(t(21), t(21.3)), voiceA});
    c.add(21.7, 0, voiceB);
    return c;
  };
  auto followed = sentence(false);
  ASSERT_TRUE(VoiceRefinement::refine(followed.words, followed.prints, {}));
  const auto& so = followed.words[followed.words.size() - 2];
  EXPECT_EQ(so.speaker, SpeakerID{1});
  EXPECT_FALSE(so.speakerDoubt);
  EXPECT_EQ(so.shares, (std::map<SpeakerID, Ticks>{{SpeakerID{1}, t(0.3)}}));

  auto held = sentence(true);
  ASSERT_TRUE(VoiceRefinement::refine(held.words, held.prints, {}));
  EXPECT_EQ(held.words[held.words.size() - 2].speaker, SpeakerID{0});
  EXPECT_TRUE(held.words[held.words.size() - 2].speakerDoubt);
  EXPECT_EQ(held.words.back().speaker, SpeakerID{1});
}
