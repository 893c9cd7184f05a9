// Recognition on the small random-weight checkpoints: what they say means
// nothing, so the tests hold the recogniser to its checks, limits and shapes.
#include "Recognition/Fixtures.hpp"
#include "Recognition/RecognitionError.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tolva::Recognition {
namespace {

using testing::Checkpoint;

// 2.5 seconds of two tones, as the runtime's own tests use.
std::vector<float> tones(std::size_t count = 40000) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / 16000.0;
    samples[i] = static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 440 * t) + 0.25 * std::sin(2 * std::numbers::pi * 1250 * t));
  }
  return samples;
}

TolvaCore::DecodingOptions options(const char* language = "en") {
  TolvaCore::DecodingOptions o;
  o.language = language;
  return o;
}

RecognitionError recognitionFailure(const std::function<void()>& action) {
  try {
    action();
  } catch (const RecognitionError& error) {
    return error;
  }
  ADD_FAILURE() << "no recognition error";
  return RecognitionError::notPrepared();
}

class WhisperRecognizerTest : public ::testing::Test {
 protected:
  std::unique_ptr<WhisperRecognizer> loaded(
      Checkpoint checkpoint, const std::function<void(WhisperRecognizer::Configuration&)>& configure = {},
      const std::function<void(const std::filesystem::path&)>& adjust = {}) {
    const auto model = folder.path() / std::to_string(models++);
    testing::copyCheckpoint(checkpoint, model);
    if (adjust) adjust(model);
    auto recognizer = std::make_unique<WhisperRecognizer>(testing::configurationAt(model, configure));
    recognizer->prepare({});
    return recognizer;
  }

  TempFolder folder;
  int models = 0;
};

TEST_F(WhisperRecognizerTest, ChunkLimits) {
  const auto recognizer = loaded(Checkpoint::half80);
  EXPECT_EQ(recognitionFailure([&] { recognizer->recognize(std::vector<float>(480001), options("xx")); }),
            RecognitionError::chunkTooLong(480001));
  EXPECT_NO_THROW(recognizer->recognize(std::vector<float>(480000), options()));

  auto refused = options("xx");
  refused.conditionOnPreviousText = true;
  EXPECT_EQ(recognizer->recognize({}, refused), TolvaCore::RawRecognition::empty());
  WhisperRecognizer unprepared(testing::configurationAt(folder.path()));
  EXPECT_EQ(recognitionFailure([&] { unprepared.recognize({}, options()); }), RecognitionError::notPrepared());
}

TEST_F(WhisperRecognizerTest, LanguagesAndOptionsAreCheckedInOrder) {
  const auto recognizer = loaded(Checkpoint::half80);
  const auto samples = tones(8000);
  EXPECT_EQ(recognitionFailure([&] { recognizer->recognize(samples, options("xx")); }),
            RecognitionError::unsupportedLanguage("xx"));
  auto conditioned = options("xx");
  conditioned.conditionOnPreviousText = true;
  EXPECT_EQ(recognitionFailure([&] { recognizer->recognize(samples, conditioned); }),
            RecognitionError::unsupportedLanguage("xx"));
  conditioned.language = "he-IL";
  EXPECT_EQ(recognitionFailure([&] { recognizer->recognize(samples, conditioned); }),
            RecognitionError::unsupportedOption("conditionOnPreviousText"));
  EXPECT_NO_THROW(recognizer->recognize(samples, options("he-IL")));
}

TEST_F(WhisperRecognizerTest, TheModelMustServeTheLanguage) {
  const auto englishOnly = loaded(Checkpoint::half80, {}, testing::makeEnglishOnly);
  EXPECT_EQ(recognitionFailure([&] { englishOnly->recognize(tones(8000), options("fr")); }),
            RecognitionError::unsupportedLanguage("fr"));
  EXPECT_NO_THROW(englishOnly->recognize(tones(8000), options("en")));
  EXPECT_EQ(recognitionFailure([&] { englishOnly->measureSpeed("he"); }), RecognitionError::unsupportedLanguage("he"));

  const auto withoutHebrew = loaded(Checkpoint::half80, {}, [](const auto& model) { testing::forgetLanguage(model, "he"); });
  EXPECT_EQ(recognitionFailure([&] { withoutHebrew->recognize(tones(8000), options("HE")); }),
            RecognitionError::unsupportedLanguage("HE"));
}

TEST_F(WhisperRecognizerTest, WordTimesNeedAlignmentHeadsAndStayInsideTheChunk) {
  auto wanted = options();
  wanted.wordTimestamps = true;
  const auto withoutHeads = loaded(Checkpoint::float128);
  EXPECT_EQ(recognitionFailure([&] { withoutHeads->recognize(tones(), wanted); }), RecognitionError::wordTimingsUnavailable());

  const auto recognizer = loaded(Checkpoint::half80);
  const auto samples = tones();
  const auto recognition = recognizer->recognize(samples, wanted);
  ASSERT_FALSE(recognition.text.empty());
  ASSERT_FALSE(recognition.words.empty());
  for (const auto& word : recognition.words) {
    EXPECT_GE(word.startSeconds, 0.0) << word.text;
    EXPECT_LE(word.startSeconds, word.endSeconds) << word.text;
    EXPECT_LE(word.endSeconds, 2.5) << word.text;
  }
  EXPECT_GE(recognition.noSpeechProbability, 0.0f);
  EXPECT_LE(recognition.noSpeechProbability, 1.0f);
  EXPECT_LE(recognition.averageLogProbability, 0.0f);
}

TEST_F(WhisperRecognizerTest, FavouredTermsReachTheDecodedText) {
  // Boosts far beyond the standard ones make the term's tokens win on random weights.
  const auto recognizer = loaded(Checkpoint::half80, [](auto& c) { c.termBias = {40.0f, 40.0f}; });
  auto favoured = options();
  const auto plain = recognizer->recognize(tones(), favoured);
  favoured.terms = {"world"};
  const auto biased = recognizer->recognize(tones(), favoured);
  EXPECT_EQ(plain.text.find("world"), std::string::npos) << plain.text;
  EXPECT_NE(biased.text.find("world"), std::string::npos) << biased.text;
  // Removing the terms removes the bias again.
  EXPECT_EQ(recognizer->recognize(tones(), options()), plain);
}

TEST_F(WhisperRecognizerTest, ABlankPromptIsNoPrompt) {
  const auto recognizer = loaded(Checkpoint::half80);
  auto prompted = options();
  const auto plain = recognizer->recognize(tones(), prompted);
  prompted.initialPrompt = " \n\t";
  EXPECT_EQ(recognizer->recognize(tones(), prompted), plain);
  prompted.initialPrompt = "hello world";
  EXPECT_NO_THROW(recognizer->recognize(tones(), prompted));
}

TEST_F(WhisperRecognizerTest, ABeamOfTwoDecodesThroughTheReplay) {
  const auto recognizer = loaded(Checkpoint::half80, [](auto& c) { c.beamSize = 2; });
  auto wanted = options();
  wanted.wordTimestamps = true;
  const auto recognition = recognizer->recognize(tones(), wanted);
  EXPECT_FALSE(recognition.text.empty());
  for (const auto& word : recognition.words) EXPECT_LE(word.endSeconds, 2.5) << word.text;
}

TEST_F(WhisperRecognizerTest, TheSpeedCheckTimesTheStages) {
  const auto recognizer = loaded(Checkpoint::half80);
  const auto speed = recognizer->measureSpeed("en");
  EXPECT_TRUE(speed.fromTimings);
  EXPECT_GT(speed.secondsPerWindow, 0.0);
  EXPECT_GT(speed.secondsPerToken, 0.0);
  EXPECT_LT(speed.secondsPerToken, speed.secondsPerWindow * 100);

  TolvaCore::StopSource stop;
  stop.request_stop();
  EXPECT_THROW(recognizer->measureSpeed("en", stop.get_token()), TolvaCore::CancellationError);
}

}  // namespace
}  // namespace tolva::Recognition
