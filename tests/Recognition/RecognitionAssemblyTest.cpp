#include "Recognition/RecognitionAssembly.hpp"
#include "Recognition/RecognitionError.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tolva::Recognition {
namespace {

using WhisperRuntime::TranscriptionSegment;
using WhisperRuntime::WordTiming;

TranscriptionSegment segment(float start, float end, std::size_t tokens, float logProbability, float noSpeech, float ratio) {
  TranscriptionSegment s;
  s.start = start;
  s.end = end;
  s.tokens.assign(tokens, 1);
  s.averageLogProbability = logProbability;
  s.noSpeechProbability = noSpeech;
  s.compressionRatio = ratio;
  return s;
}

TEST(RecognitionAssemblyTest, FiguresAreWeightedByTokensAndDurations) {
  const auto recognition =
      assembleRecognition(" Hi. ", {segment(0, 2, 10, -0.2f, 0.1f, 1.5f), segment(2, 3, 30, -0.6f, 0.4f, 2.1f)}, false, 3.0);
  EXPECT_EQ(recognition.text, "Hi.");
  EXPECT_FLOAT_EQ(recognition.averageLogProbability, -0.5f);
  EXPECT_FLOAT_EQ(recognition.compressionRatio, 2.1f);
  EXPECT_FLOAT_EQ(recognition.noSpeechProbability, 0.2f);

  // No tokens and no duration: plain means.
  const auto bare = assembleRecognition("", {segment(1, 1, 0, -0.3f, 0.7f, 0.5f)}, false, 3.0);
  EXPECT_FLOAT_EQ(bare.averageLogProbability, -0.3f);
  EXPECT_FLOAT_EQ(bare.noSpeechProbability, 0.7f);
  EXPECT_FLOAT_EQ(bare.compressionRatio, 0.5f);
}

TEST(RecognitionAssemblyTest, WordTimesAreClampedToTheChunk) {
  auto first = segment(0, 30, 5, -0.1f, 0.1f, 1.0f);
  first.words = std::vector<WordTiming>{{" over", {}, 29.8f, 30.4f, 0.9f}, {" before", {}, -0.1f, -0.05f, 0.8f},
                                        {" back", {}, 5.0f, 4.0f, 0.7f}, {" nan", {}, std::nanf(""), std::nanf(""), 0.6f}};
  auto second = segment(0, 30, 1, -0.1f, 0.1f, 1.0f);  // a segment without a word list adds none
  const auto recognition = assembleRecognition("x", {first, second}, true, 30.0);
  const std::vector<TolvaCore::RawWord> expected{
      {" over", 29.8f, 30.0, 0.9f}, {" before", 0, 0, 0.8f}, {" back", 5.0, 5.0, 0.7f}, {" nan", 0, 0, 0.6f}};
  ASSERT_EQ(recognition.words.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(recognition.words[i].text, expected[i].text);
    EXPECT_DOUBLE_EQ(recognition.words[i].startSeconds, expected[i].startSeconds) << expected[i].text;
    EXPECT_DOUBLE_EQ(recognition.words[i].endSeconds, expected[i].endSeconds) << expected[i].text;
    EXPECT_EQ(recognition.words[i].probability, expected[i].probability);
  }
}

TEST(RecognitionAssemblyTest, RequiredWordsMustComeWithText) {
  const auto words = segment(0, 1, 2, -0.1f, 0.1f, 1.0f);
  try {
    assembleRecognition(" .", {words}, true, 1.0);
    ADD_FAILURE() << "text without words was accepted";
  } catch (const RecognitionError& error) {
    EXPECT_EQ(error, RecognitionError::wordTimingsUnavailable());
  }
  EXPECT_EQ(assembleRecognition("  \n", {words}, true, 1.0).text, "");
  EXPECT_EQ(assembleRecognition(" .", {words}, false, 1.0).text, ".");
}

TEST(RecognitionAssemblyTest, NoSegmentsGiveTheEmptyRecognition) {
  EXPECT_EQ(assembleRecognition(" Something", {}, true, 2.0), TolvaCore::RawRecognition::empty());
}

}  // namespace
}  // namespace tolva::Recognition
