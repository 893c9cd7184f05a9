#include <vector>

#include <gtest/gtest.h>

#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeakerSeparation/SpeakerSeparationError.hpp"

namespace tolva::SpeakerSeparation {
namespace {

using TolvaCore::SampleRange;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerTurn;

TolvaCore::Diarization diarization(std::vector<SpeakerTurn> turns, std::map<SpeakerID, std::vector<float>> embeddings) {
  TolvaCore::Diarization result;
  result.turns = std::move(turns);
  result.embeddings = std::move(embeddings);
  return result;
}

SpeakerTurn turn(std::int64_t speaker, TolvaCore::Ticks start, TolvaCore::Ticks end) {
  return SpeakerTurn{SpeakerID{speaker}, SampleRange(start, end)};
}

TEST(SingleSpeakerTest, TheSpeakerWithTheMostTimeInAllTurnsGivesTheVoice) {
  const std::map<SpeakerID, std::vector<float>> embeddings{{SpeakerID{0}, {0}}, {SpeakerID{1}, {1}}, {SpeakerID{2}, {2}}};
  struct Case {
    const char* name;
    std::vector<SpeakerTurn> turns;
    std::vector<float> expected;
  };
  const std::vector<Case> cases{
      {"longest total", {turn(0, 0, 100), turn(1, 100, 160), turn(1, 200, 260)}, {1}},
      // Overlapping turns count in full for each speaker.
      {"overlaps count", {turn(0, 0, 100), turn(2, 0, 150)}, {2}},
      {"equal totals: lower id", {turn(2, 0, 50), turn(1, 50, 100), turn(2, 100, 150), turn(1, 150, 200)}, {1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PyannoteSpeakerSeparator::singleSpeakerEmbedding(diarization(c.turns, embeddings)), c.expected) << c.name;
  }
}

TEST(SingleSpeakerTest, NoTurnsOrNoEmbeddingForTheChosenSpeakerIsNoSpeech) {
  const std::vector<TolvaCore::Diarization> cases{
      TolvaCore::Diarization::empty(),
      diarization({}, {{SpeakerID{0}, {1}}}),
      diarization({turn(0, 0, 100), turn(1, 100, 150)}, {{SpeakerID{1}, {1}}}),
  };
  for (const auto& value : cases) {
    try {
      PyannoteSpeakerSeparator::singleSpeakerEmbedding(value);
      ADD_FAILURE() << value.toJson().dump();
    } catch (const SpeakerSeparationError& error) {
      EXPECT_EQ(error, SpeakerSeparationError::noSpeechInClip());
    }
  }
}

}  // namespace
}  // namespace tolva::SpeakerSeparation
