#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "SpeakerSeparation/OwnerMatcher.hpp"

namespace tolva::SpeakerSeparation {
namespace {

using TolvaCore::SpeakerID;

TolvaCore::Diarization withEmbeddings(std::map<SpeakerID, std::vector<float>> embeddings) {
  TolvaCore::Diarization diarization;
  diarization.embeddings = std::move(embeddings);
  return diarization;
}

TEST(OwnerMatcherTest, SimilarityIsTheCosineOrNothing) {
  struct Case {
    std::vector<float> a;
    std::vector<float> b;
    std::optional<float> expected;
  };
  const float nan = std::nanf("");
  const float huge = 3e38f;
  const std::vector<Case> cases{
      {{1, 2, 3}, {1, 2, 3}, 1.0f},
      {{1, 2, 3}, {-1, -2, -3}, -1.0f},
      {{1, 0}, {0, 5}, 0.0f},
      {{3, 4}, {4, 3}, 0.96f},
      {{}, {}, std::nullopt},
      {{1, 2}, {1, 2, 3}, std::nullopt},
      {{0, 0}, {1, 2}, std::nullopt},
      {{1, 2}, {0, 0}, std::nullopt},
      {{1, nan}, {1, 2}, std::nullopt},
      // Summed in 64 bits: float products would overflow here.
      {{huge, huge}, {huge, huge}, 1.0f},
  };
  for (const auto& c : cases) {
    const auto similarity = OwnerMatcher::similarity(c.a, c.b);
    ASSERT_EQ(similarity.has_value(), c.expected.has_value()) << c.a.size() << " " << c.b.size();
    if (c.expected) {
      EXPECT_FLOAT_EQ(*similarity, *c.expected);
    }
  }
}

TEST(OwnerMatcherTest, TheMostSimilarSpeakerAboveTheMinimumIsTheOwner) {
  const std::vector<float> owner{1, 0};
  // cos 0.6 and cos 0.8 for the two speakers with a non-zero vector.
  const auto diarization = withEmbeddings({{SpeakerID{0}, {0.6f, 0.8f}}, {SpeakerID{1}, {0, 0}},
                                           {SpeakerID{2}, {0.8f, 0.6f}}, {SpeakerID{3}, {1, 2, 3}}});
  const auto match = OwnerMatcher::standard().bestMatch(owner, diarization);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->speaker, SpeakerID{2});
  EXPECT_FLOAT_EQ(match->score, 0.8f);

  EXPECT_FALSE(OwnerMatcher::standard().bestMatch(owner, TolvaCore::Diarization{}));
  EXPECT_FALSE(OwnerMatcher::standard().bestMatch({}, diarization));
  EXPECT_FALSE(OwnerMatcher::standard().bestMatch({1, 0, 0, 0}, diarization));
  EXPECT_FALSE(OwnerMatcher::standard().bestMatch(owner, withEmbeddings({{SpeakerID{0}, {-1, 0}}})));
}

TEST(OwnerMatcherTest, EqualSimilaritiesGoToTheLowerSpeaker) {
  const auto diarization = withEmbeddings({{SpeakerID{4}, {2, 2}}, {SpeakerID{7}, {1, 1}}, {SpeakerID{9}, {0, 1}}});
  const auto match = OwnerMatcher::standard().bestMatch({1, 1}, diarization);
  ASSERT_TRUE(match);
  EXPECT_EQ(*match, (OwnerMatch{SpeakerID{4}, 1.0f}));
}

TEST(OwnerMatcherTest, TheMinimumItselfStillMatches) {
  const std::vector<float> owner{1, 0};
  const std::vector<float> speaker{0.35f, std::sqrt(1.0f - 0.35f * 0.35f)};
  const float score = *OwnerMatcher::similarity(owner, speaker);
  const auto diarization = withEmbeddings({{SpeakerID{0}, speaker}});
  EXPECT_EQ(OwnerMatcher{score}.bestMatch(owner, diarization), (OwnerMatch{SpeakerID{0}, score}));
  EXPECT_FALSE(OwnerMatcher{std::nextafter(score, 2.0f)}.bestMatch(owner, diarization));
  EXPECT_EQ(OwnerMatcher::standard(), OwnerMatcher{0.35f});
}

}  // namespace
}  // namespace tolva::SpeakerSeparation
