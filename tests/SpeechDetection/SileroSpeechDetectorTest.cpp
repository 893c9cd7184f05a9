#include "SpeechDetection/SileroSpeechDetector.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>

#include "Platform/SileroVad/SileroVadError.hpp"
#include "SpeechDetection/ModelsFolder.hpp"
#include "SpeechDetection/SpeechDetectionError.hpp"
#include "Support/TempFolder.hpp"

namespace tolva::SpeechDetection {
namespace {

using TolvaCore::CancellationError;
using TolvaCore::StopSource;

struct SourceFailure : std::runtime_error {
  SourceFailure() : std::runtime_error("disk gone") {}
};

// A source that records its reads and can be told to misbehave on one.
class ScriptedSource final : public TolvaCore::PCMSource {
 public:
  ScriptedSource(double sampleRate, std::int64_t count) : sampleRate_(sampleRate), samples_(static_cast<std::size_t>(count)) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      samples_[i] = 0.2f * std::sin(0.05f * static_cast<float>(i)) * std::sin(0.0007f * static_cast<float>(i));
    }
  }
  double sampleRate() const override { return sampleRate_; }
  std::int64_t frameCount() const override { return static_cast<std::int64_t>(samples_.size()); }
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override {
    reads.emplace_back(lower, upper);
    if (failOnRead == reads.size()) throw SourceFailure();
    if (reads.size() == 1 && firstReadLength) upper = lower + *firstReadLength;
    return {samples_.begin() + lower, samples_.begin() + std::min<std::int64_t>(upper, frameCount())};
  }

  std::vector<std::pair<std::int64_t, std::int64_t>> reads;
  std::optional<std::int64_t> firstReadLength;
  std::size_t failOnRead = 0;  // 1-based; 0: never

 private:
  double sampleRate_;
  std::vector<float> samples_;
};

class SileroSpeechDetectorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::filesystem::exists(installedModelFile())) << "run tools/install-deps.sh";
    models = new TempFolder;
    installModel(SileroSpeechDetector::modelURL(models->path()));
  }
  static void TearDownTestSuite() { delete models; }
  static inline TempFolder* models = nullptr;
};

TEST_F(SileroSpeechDetectorTest, CoversTheSoundWithOneFrameGridReadInBlocks) {
  using Reads = std::vector<std::pair<std::int64_t, std::int64_t>>;
  struct Case {
    std::int64_t samples;
    std::int64_t framesPerBlock;
    std::size_t frames;
    Reads reads;
    std::vector<double> progress;
  };
  const std::vector<Case> cases = {
      {0, 32, 0, {}, {0.0}},
      {4096, 32, 1, {{0, 4096}}, {0.0, 1.0}},
      {4097, 32, 2, {{0, 4097}}, {0.0, 1.0}},
      {32 * 4096 + 1, 32, 33, {{0, 131072}, {131072, 131073}}, {0.0, 131072.0 / 131073.0, 1.0}},
      {3 * 4096, 0, 3, {{0, 4096}, {4096, 8192}, {8192, 12288}}, {0.0, 1.0 / 3, 2.0 / 3, 1.0}},
      {2 * 4096 - 5, -5, 2, {{0, 4096}, {4096, 8187}}, {0.0, 4096.0 / 8187.0, 1.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("samples " + std::to_string(c.samples) + ", frames per block " + std::to_string(c.framesPerBlock));
    SileroSpeechDetector detector(models->path(), c.framesPerBlock);
    ScriptedSource source(16000, c.samples);
    std::vector<double> progress;
    const auto result = detector.speechProbabilities(source, [&](double f) { progress.push_back(f); }, {});
    EXPECT_EQ(result.frameTicks, 12288);
    EXPECT_EQ(result.probabilities.size(), c.frames);
    EXPECT_EQ(source.reads, c.reads);
    ASSERT_EQ(progress.size(), c.progress.size());
    for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_DOUBLE_EQ(progress[i], c.progress[i]);
    for (float p : result.probabilities) {
      EXPECT_GE(p, 0.0f);
      EXPECT_LE(p, 1.0f);
    }
  }
}

TEST_F(SileroSpeechDetectorTest, ASampleBeyondTheLastWholeFrameLeavesTheEarlierFramesAlone) {
  SileroSpeechDetector detector(models->path(), 32);
  ScriptedSource whole(16000, 8192);
  ScriptedSource longer(16000, 8193);
  const auto expected = detector.speechProbabilities(whole, {}, {}).probabilities;
  const auto probabilities = detector.speechProbabilities(longer, {}, {}).probabilities;
  ASSERT_EQ(probabilities.size(), 3u);
  // Equal up to float32 rounding: BLAS blocks and splits a product among its
  // threads by the number of rows, so one more step sums the same float32
  // terms in another order; the last-bit differences grow through the layers
  // and the cell to some 1e-5 over a few hundred steps. A sample that leaked
  // into earlier frames would move them by far more.
  constexpr float rounding = 1e-4f;
  EXPECT_NEAR(probabilities[0], expected[0], rounding);
  EXPECT_NEAR(probabilities[1], expected[1], rounding);
}

TEST_F(SileroSpeechDetectorTest, EachDetectionStartsFromAFreshStream) {
  SileroSpeechDetector detector(models->path(), 2);
  ScriptedSource source(16000, 5 * 4096);
  const auto first = detector.speechProbabilities(source, {}, {});
  const auto second = detector.speechProbabilities(source, {}, {});
  EXPECT_EQ(second, first);
}

TEST_F(SileroSpeechDetectorTest, RefusesAnyRateButSixteenKilohertzBeforeLoadingOrReading) {
  TempFolder empty;
  for (double rate : {44100.0, 16000.5, 8000.0, 0.0}) {
    SCOPED_TRACE(rate);
    SileroSpeechDetector detector(empty.path(), 32);
    ScriptedSource source(rate, 4096);
    std::vector<double> progress;
    try {
      detector.speechProbabilities(source, [&](double f) { progress.push_back(f); }, {});
      ADD_FAILURE() << "scored a source at " << rate;
    } catch (const SpeechDetectionError& error) {
      EXPECT_EQ(error, SpeechDetectionError::unsupportedSampleRate(rate));
    }
    EXPECT_TRUE(source.reads.empty());
    EXPECT_TRUE(progress.empty());
  }
}

TEST_F(SileroSpeechDetectorTest, AReadOfAnotherLengthIsAShortRead) {
  for (std::int64_t length : {4095, 4097}) {
    SCOPED_TRACE(length);
    SileroSpeechDetector detector(models->path(), 1);
    ScriptedSource source(16000, 3 * 4096);
    source.firstReadLength = length;
    try {
      detector.speechProbabilities(source, {}, {});
      ADD_FAILURE() << "accepted a read of " << length;
    } catch (const SpeechDetectionError& error) {
      EXPECT_EQ(error, SpeechDetectionError::shortRead(4096, length));
    }
    EXPECT_EQ(source.reads.size(), 1u);
  }
}

TEST_F(SileroSpeechDetectorTest, PassesOnTheSourcesFailure) {
  SileroSpeechDetector detector(models->path(), 1);
  ScriptedSource source(16000, 3 * 4096);
  source.failOnRead = 2;
  EXPECT_THROW(detector.speechProbabilities(source, {}, {}), SourceFailure);
}

TEST_F(SileroSpeechDetectorTest, StopsBeforeTheNextBlockOnceAsked) {
  SileroSpeechDetector detector(models->path(), 1);
  ScriptedSource source(16000, 4 * 4096);
  StopSource stop;
  std::vector<double> progress;
  EXPECT_THROW(detector.speechProbabilities(source,
                                            [&](double f) {
                                              progress.push_back(f);
                                              if (f > 0) stop.request_stop();
                                            },
                                            stop.get_token()),
               CancellationError);
  EXPECT_EQ(source.reads.size(), 1u);
  EXPECT_EQ(progress, (std::vector<double>{0.0, 0.25}));
}

TEST_F(SileroSpeechDetectorTest, AMissingModelIsReportedWithItsPlaceAndLookedForAgain) {
  TempFolder folder;
  const auto expected = folder.path() / "silero-vad" / "silero_vad_v6.onnx";
  EXPECT_EQ(SileroSpeechDetector::modelURL(folder.path()), expected);
  std::filesystem::create_directories(expected.parent_path());
  EXPECT_FALSE(SileroSpeechDetector::isModelPresent(folder.path()));

  SileroSpeechDetector detector(folder.path(), 32);
  ScriptedSource empty(16000, 0);
  try {
    detector.speechProbabilities(empty, {}, {});
    ADD_FAILURE() << "detected without a model";
  } catch (const SpeechDetectionError& error) {
    EXPECT_EQ(error, SpeechDetectionError::modelMissing(expected));
  }
  EXPECT_THROW(detector.prepare(), SpeechDetectionError);

  installModel(expected);
  EXPECT_TRUE(SileroSpeechDetector::isModelPresent(folder.path()));
  ScriptedSource source(16000, 4096);
  EXPECT_EQ(detector.speechProbabilities(source, {}, {}).probabilities.size(), 1u);
}

TEST_F(SileroSpeechDetectorTest, AnUnusableModelFileGivesTheNetworksError) {
  TempFolder folder;
  const auto file = SileroSpeechDetector::modelURL(folder.path());
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << std::string(5000, '\x7f');
  SileroSpeechDetector detector(folder.path(), 32);
  ScriptedSource source(16000, 4096);
  EXPECT_THROW(detector.speechProbabilities(source, {}, {}), SileroVad::SileroVadError);
  EXPECT_THROW(detector.prepare(), SileroVad::SileroVadError);
}

TEST_F(SileroSpeechDetectorTest, KeepsTheLoadedModelUntilUnloaded) {
  TempFolder folder;
  const auto file = SileroSpeechDetector::modelURL(folder.path());
  installModel(file);
  SileroSpeechDetector detector(folder.path(), 32);
  detector.prepare();
  std::filesystem::remove(file);

  ScriptedSource source(16000, 4096);
  EXPECT_EQ(detector.speechProbabilities(source, {}, {}).probabilities.size(), 1u);
  detector.unload();
  EXPECT_THROW(detector.speechProbabilities(source, {}, {}), SpeechDetectionError);
}

class ScriptedDownloader final : public SileroModelDownloading {
 public:
  void downloadSileroModel(const std::filesystem::path& modelsDirectory,
                           const TolvaCore::ProgressHandler& progress) override {
    folders.push_back(modelsDirectory);
    progress(0.5);
    if (fails) throw SourceFailure();
    installModel(SileroSpeechDetector::modelURL(modelsDirectory));
  }
  std::vector<std::filesystem::path> folders;
  bool fails = false;
};

TEST_F(SileroSpeechDetectorTest, DownloadsTheModelOnlyWhenItIsAbsent) {
  TempFolder folder;
  ScriptedDownloader downloader;
  std::vector<double> progress;
  const auto record = [&](double f) { progress.push_back(f); };

  downloader.fails = true;
  EXPECT_THROW(SileroSpeechDetector::downloadModel(folder.path(), downloader, record), SourceFailure);
  EXPECT_EQ(progress, (std::vector<double>{0.5}));

  downloader.fails = false;
  progress.clear();
  SileroSpeechDetector::downloadModel(folder.path(), downloader, record);
  EXPECT_EQ(progress, (std::vector<double>{0.5, 1.0}));
  EXPECT_TRUE(SileroSpeechDetector::isModelPresent(folder.path()));

  progress.clear();
  SileroSpeechDetector::downloadModel(folder.path(), downloader, record);
  EXPECT_EQ(progress, (std::vector<double>{1.0}));
  EXPECT_EQ(downloader.folders, (std::vector<std::filesystem::path>{folder.path(), folder.path()}));
}

}  // namespace
}  // namespace tolva::SpeechDetection
