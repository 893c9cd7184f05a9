#include "JobEngine/PlanningStage.hpp"
#include "JobEngine/RecognitionText.hpp"
#include "JobFixture.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace tolva::JobEngine::Testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;

constexpr Ticks length = 60 * 48000;

// One speaker in three stretches far apart: three chunks.
struct ThreeChunks : ScriptedRecording {
  ThreeChunks() : ScriptedRecording({RecordingTrackRole::microphone}, length, RecordingMode::conversation) {
    request.declaredParticipants = 1;
    detector->probabilities["working.caf"] = speechFrames(length, {{1, 5}, {20, 24}, {40, 44}});
  }
};

RawRecognition recognition(float logProbability, bool words, std::string text = " text") {
  RawRecognition made{text, {}, logProbability, 1.0f, 0.1f};
  if (words) made.words.push_back({text, 0.1, 0.3, 0.8f});
  return made;
}

struct Retry {
  const char* name;
  RawRecognition first;
  RawRecognition second;
  std::size_t calls;
  std::int64_t attempts;
  std::string keptText;
};

TEST(RecognitionStageTest, FailingChunkIsRecognisedOnceMoreAndTheSurerResultKept) {
  const Retry cases[] = {
      {"passes", recognition(-0.5f, true, " a"), recognition(0, true, " b"), 1, 1, " a"},
      {"fails without words", recognition(-2.0f, false, " a"), recognition(0, true, " b"), 1, 1, " a"},
      {"second is worse", recognition(-2.0f, true, " a"), recognition(-3.0f, true, " b"), 2, 2, " a"},
      {"second is as sure", recognition(-2.0f, true, " a"), recognition(-2.0f, true, " b"), 2, 2, " a"},
      {"second is surer", recognition(-2.0f, true, " a"), recognition(-1.5f, true, " b"), 2, 2, " b"},
      {"first is NaN", recognition(NAN, true, " a"), recognition(0, true, " b"), 2, 2, " a"},
  };
  for (const auto& c : cases) {
    ThreeChunks recording;
    recording.detector->probabilities["working.caf"] = speechFrames(length, {{1, 5}});
    recording.recognizer->script = [&](int call) { return call == 1 ? c.first : c.second; };
    recording.run();
    const auto results = recording.memory->chunkResults();
    ASSERT_EQ(results.size(), 1u) << c.name;
    EXPECT_EQ(recording.recognizer->options.size(), c.calls) << c.name;
    EXPECT_EQ(results[0].attempts, c.attempts) << c.name;
    EXPECT_EQ(results[0].text, c.keptText) << c.name;
  }
}

TEST(RecognitionStageTest, PromptsCarryTheRequestsPromptAndThePreviousChunkAsRecognised) {
  ThreeChunks recording;
  recording.request.prompt = "  Dr. Levi \n";
  recording.request.chainsPreviousText = true;
  recording.request.terms = {"Levi", "CBT"};
  recording.recognizer->script = [](int call) {
    auto made = ScriptedRecognizer::standard(call);
    if (call == 1) made.text = " \u200Fshalom\u200E ";
    return made;
  };
  recording.run();

  const auto& options = recording.recognizer->options;
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].initialPrompt, "Dr. Levi");
  EXPECT_EQ(options[1].initialPrompt, "Dr. Levi \u200Fshalom\u200E");
  EXPECT_EQ(options[2].initialPrompt, "Dr. Levi w2");
  EXPECT_THAT(options, Each(Field(&DecodingOptions::terms, ElementsAre("Levi", "CBT"))));
  EXPECT_THAT(options, Each(Field(&DecodingOptions::language, LanguageCode("en"))));
  EXPECT_EQ(recording.memory->chunkResults()[0].text, " shalom ");
}

TEST(RecognitionStageTest, UnchainedPromptsAreTheRequestsPromptAlone) {
  for (const auto& prompt : {std::optional<std::string>("context"), std::optional<std::string>(" \n "),
                             std::optional<std::string>()}) {
    ThreeChunks recording;
    recording.request.prompt = prompt;
    recording.run();
    const auto expected = prompt == "context" ? std::optional<std::string>("context") : std::nullopt;
    EXPECT_THAT(recording.recognizer->options, Each(Field(&DecodingOptions::initialPrompt, expected)));
  }
}

TEST(RecognitionStageTest, EveryChunkStoredMeansNoPreparationAndNoWorkingCopy) {
  ThreeChunks recording;
  recording.run();
  auto artifacts = recording.memory->stored();
  artifacts.transcript.reset();
  recording.memory->save(artifacts, JobStage::recognizing);
  std::filesystem::remove(recording.workingCopy());
  recording.conditioning->writesFile = false;  // conditioning runs again, but writes nothing

  const auto events = recording.run();
  EXPECT_EQ(recording.recognizer->prepared, 1);
  EXPECT_EQ(events.back(), JobEvent::finished());
}

TEST(RecognitionStageTest, PlannerSettingsShareSoundAtValleysOnlyWhenAsked) {
  ThreeChunks recording;
  recording.request.sharesAudioAtSpeechCuts = true;
  EXPECT_EQ(PlanningStage::settings(recording.request).valleyOverlapTicks,
            ChunkPlanner::ChunkPlannerSettings::standard().valleyOverlapTicks);
  EXPECT_EQ(PlanningStage::settings(recording.request).tailTicks, 19'200);
  recording.request.sharesAudioAtSpeechCuts = false;
  EXPECT_EQ(PlanningStage::settings(recording.request).valleyOverlapTicks, 0);
  EXPECT_EQ(PlanningStage::settings(recording.request).tailTicks, 19'200);
}

TEST(RecognitionTextTest, PromptTextJoinsTrimmedTexts) {
  using RecognitionText::promptText;
  EXPECT_EQ(promptText(" a ", "\tb\n"), "a b");
  EXPECT_EQ(promptText(std::nullopt, " b "), "b");
  EXPECT_EQ(promptText("a", "  "), "a");
  EXPECT_EQ(promptText("\n", std::nullopt), std::nullopt);
}

TEST(RecognitionTextTest, OnlyDirectionControlsAreRemoved) {
  using RecognitionText::removingDirectionControls;
  EXPECT_EQ(removingDirectionControls("\u200Ea\u200Fb\u202Ac\u202Ed\u2066e\u2069f"), "abcdef");
  // Joiners, other punctuation and invalid bytes stay.
  EXPECT_EQ(removingDirectionControls("a\u200Db\u2010c\u2070\xE2\x80"), "a\u200Db\u2010c\u2070\xE2\x80");
}

}  // namespace
}  // namespace tolva::JobEngine::Testing
