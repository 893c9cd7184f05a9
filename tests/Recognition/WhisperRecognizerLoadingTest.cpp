#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Recognition/Fixtures.hpp"
#include "Recognition/RecognitionError.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace tolva::Recognition {
namespace {

using StageEvent = std::pair<ModelStage, bool>;  // the stage, and whether it came with seconds

// Stage reports arrive from the loading thread.
struct StageLog {
  std::mutex lock;
  std::vector<StageEvent> events;
  WhisperRecognizer::StageHandler handler() {
    return [this](ModelStage stage, std::optional<double> seconds) {
      std::lock_guard guard(lock);
      events.emplace_back(stage, seconds.has_value() && *seconds >= 0);
    };
  }
};

struct ProgressLog {
  std::mutex lock;
  std::vector<double> fractions;
  TolvaCore::ProgressHandler handler() {
    return [this](double fraction) {
      std::lock_guard guard(lock);
      fractions.push_back(fraction);
    };
  }
};

RecognitionError recognitionFailure(const std::function<void()>& action) {
  try {
    action();
  } catch (const RecognitionError& error) {
    return error;
  }
  ADD_FAILURE() << "no recognition error";
  return RecognitionError::notPrepared();
}

TEST(WhisperRecognizerLoadingTest, MissingFilesAreReportedBeforeLoading) {
  TempFolder folder;
  WhisperRecognizer empty(testing::configurationAt(folder.path()));
  EXPECT_EQ(recognitionFailure([&] { empty.prepare({}); }),
            RecognitionError::modelFilesMissing({folder.path() / "config.json", folder.path() / "model.safetensors"}));

  std::filesystem::create_directories(folder.path() / "model");
  testing::copyCheckpoint(testing::Checkpoint::half80, folder.path() / "model", false);
  std::filesystem::remove(folder.path() / "model" / "model.safetensors");
  WhisperRecognizer noWeights(testing::configurationAt(folder.path() / "model"));
  EXPECT_EQ(recognitionFailure([&] { noWeights.prepare({}); }),
            RecognitionError::modelFilesMissing({folder.path() / "model" / "model.safetensors"}));
}

TEST(WhisperRecognizerLoadingTest, TheTokenizerIsRequiredUnlessItMayBeFetched) {
  TempFolder folder;
  testing::copyCheckpoint(testing::Checkpoint::half80, folder.path(), false);
  StageLog stages;
  WhisperRecognizer strict(testing::configurationAt(folder.path(), [&](auto& c) {
    c.tokenizerFolder = folder.path() / "tokenizer";
    c.onStage = stages.handler();
  }));
  EXPECT_EQ(recognitionFailure([&] { strict.prepare({}); }),
            RecognitionError::tokenizerMissing(folder.path() / "tokenizer" / "tokenizer.json"));
  EXPECT_TRUE(stages.events.empty());

  // Allowed to go without: the loading starts and the runtime reports the missing file.
  WhisperRecognizer lenient(testing::configurationAt(folder.path(), [&](auto& c) {
    c.downloadsMissingTokenizer = true;
    c.onStage = stages.handler();
  }));
  try {
    lenient.prepare({});
    ADD_FAILURE() << "loaded without a tokenizer";
  } catch (const WhisperRuntime::WhisperRuntimeError& error) {
    EXPECT_EQ(error.kind, WhisperRuntime::WhisperRuntimeError::Kind::fileMissing);
  }
  EXPECT_FALSE(stages.events.empty());
  EXPECT_EQ(recognitionFailure([&] { lenient.recognize(std::vector<float>(100), {}); }), RecognitionError::notPrepared());
}

TEST(WhisperRecognizerLoadingTest, LoadsOnceReportingEachStage) {
  TempFolder folder;
  testing::copyCheckpoint(testing::Checkpoint::half80, folder.path());
  StageLog stages;
  WhisperRecognizer recognizer(testing::configurationAt(folder.path(), [&](auto& c) { c.onStage = stages.handler(); }));
  EXPECT_EQ(recognizer.modelID(), "tiny");

  ProgressLog first;
  recognizer.prepare(first.handler());
  EXPECT_EQ(first.fractions, (std::vector<double>{0.0, 0.9, 1.0}));
  const std::vector<StageEvent> expected{
      {ModelStage::featureExtractor, false}, {ModelStage::featureExtractor, true}, {ModelStage::textDecoder, false},
      {ModelStage::textDecoder, true},       {ModelStage::audioEncoder, false},    {ModelStage::audioEncoder, true},
      {ModelStage::loading, false},          {ModelStage::loading, true}};
  EXPECT_EQ(stages.events, expected);

  ProgressLog again;
  recognizer.prepare(again.handler());
  EXPECT_EQ(again.fractions, (std::vector<double>{1.0}));
  EXPECT_EQ(stages.events.size(), expected.size());
}

TEST(WhisperRecognizerLoadingTest, ASecondPrepareJoinsTheLoadInFlight) {
  TempFolder folder;
  testing::copyCheckpoint(testing::Checkpoint::half80, folder.path());
  StageLog stages;
  WhisperRecognizer recognizer(testing::configurationAt(folder.path(), [&](auto& c) { c.onStage = stages.handler(); }));
  ProgressLog firstProgress, secondProgress;
  std::thread first([&] { recognizer.prepare(firstProgress.handler()); });
  std::thread second([&] { recognizer.prepare(secondProgress.handler()); });
  first.join();
  second.join();
  EXPECT_EQ(stages.events.size(), 8u) << "one load";
  EXPECT_EQ(firstProgress.fractions.back(), 1.0);
  EXPECT_EQ(secondProgress.fractions.back(), 1.0);
  // Whichever came second saw only the end.
  EXPECT_TRUE(firstProgress.fractions.size() == 1 || secondProgress.fractions.size() == 1);
  EXPECT_NO_THROW(recognizer.recognize({}, {}));
}

TEST(WhisperRecognizerLoadingTest, AStoppedLoadLeavesNothingLoaded) {
  TempFolder folder;
  testing::copyCheckpoint(testing::Checkpoint::half80, folder.path());
  StageLog stages;
  WhisperRecognizer recognizer(testing::configurationAt(folder.path(), [&](auto& c) { c.onStage = stages.handler(); }));
  TolvaCore::StopSource stop;
  stop.request_stop();
  EXPECT_THROW(recognizer.prepare({}, stop.get_token()), TolvaCore::CancellationError);
  EXPECT_TRUE(stages.events.empty());
  EXPECT_EQ(recognitionFailure([&] { recognizer.recognize({}, {}); }), RecognitionError::notPrepared());
  recognizer.prepare({});
  EXPECT_NO_THROW(recognizer.recognize({}, {}));
}

TEST(WhisperRecognizerLoadingTest, UnloadReleasesTheModel) {
  TempFolder folder;
  testing::copyCheckpoint(testing::Checkpoint::half80, folder.path());
  WhisperRecognizer recognizer(testing::configurationAt(folder.path(), [](auto& c) { c.beamSize = -3; }));
  EXPECT_EQ(recognizer.configuration().beamSize, 1);
  recognizer.unload();  // nothing loaded: nothing happens
  recognizer.prepare({});
  recognizer.unload();
  EXPECT_EQ(recognitionFailure([&] { recognizer.recognize({}, {}); }), RecognitionError::notPrepared());
  EXPECT_EQ(recognitionFailure([&] { recognizer.measureSpeed("en"); }), RecognitionError::notPrepared());
}

TEST(ModelStageTest, RawValues) {
  EXPECT_EQ(modelStage(0), std::nullopt);
  EXPECT_EQ(modelStage(7), std::nullopt);
  EXPECT_EQ(modelStage(4), ModelStage::loading);
  EXPECT_EQ(modelStage(1), ModelStage::featureExtractor);
  EXPECT_EQ(modelStage(6), ModelStage::separationCheck);
}

}  // namespace
}  // namespace tolva::Recognition
