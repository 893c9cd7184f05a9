#include "Conditioning/Conditioner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/AudioIOError.hpp"
#include "Conditioning/ConditioningPlanner.hpp"
#include "Conditioning/GainStage.hpp"
#include "Conditioning/Limiter.hpp"
#include "Conditioning/ResampleStage.hpp"
#include "Conditioning/ZeroPhaseFilter.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

using namespace tolva::Conditioning;
using tolva::AudioIO::AudioFileSource;
using tolva::AudioIO::AudioIOError;
using tolva::TolvaCore::ConditioningPlan;
using tolva::TolvaCore::InMemoryPCM;

namespace {

class ConditionerTest : public ::testing::Test {
 protected:
  TempFolder temporary;
  const std::filesystem::path& folder = temporary.path();
};

ConditioningPlan plannersPlan() { return ConditioningPlanner::plan(tolva::TolvaCore::TriageReport{}); }

std::vector<float> tone(double frequency, double rate, std::size_t frames, float amplitude) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = amplitude * float(std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
  }
  return samples;
}

// Fails its `failingRead`-th read (counting from 1).
class FailingSource final : public tolva::TolvaCore::PCMSource {
 public:
  FailingSource(std::int64_t frames, int failingRead) : frames_(frames), failingRead_(failingRead) {}
  double sampleRate() const override { return 48000; }
  std::int64_t frameCount() const override { return frames_; }
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override {
    if (++reads_ == failingRead_) throw AudioIOError::readFailed("track.caf");
    return std::vector<float>(std::size_t(std::min(upper, frames_) - std::max<std::int64_t>(lower, 0)), 0.1f);
  }

 private:
  std::int64_t frames_;
  int failingRead_;
  int reads_ = 0;
};

}  // namespace

TEST_F(ConditionerTest, TheChainDependsOnTheSourceRate) {
  InMemoryPCM at48(48000, std::vector<float>(100, 0.0f));
  const auto five = Conditioner::stages(plannersPlan(), {}, at48);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_TRUE(dynamic_cast<ZeroPhaseFilter*>(five[0].get()));
  EXPECT_TRUE(dynamic_cast<GainStage*>(five[1].get()));
  EXPECT_EQ(dynamic_cast<Limiter*>(five[2].get())->look(), 240u);
  EXPECT_TRUE(dynamic_cast<ResampleStage*>(five[3].get()));
  EXPECT_EQ(dynamic_cast<Limiter*>(five[4].get())->look(), 80u);

  InMemoryPCM at16(16000, std::vector<float>(100, 0.0f));
  const auto three = Conditioner::stages(plannersPlan(), {}, at16);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_TRUE(dynamic_cast<ZeroPhaseFilter*>(three[0].get()));

  ConditioningPlan bare;
  bare.limiterCeilingDBTP = -1.5;
  EXPECT_EQ(Conditioner::stages(bare, {}, at16).size(), 2u);  // no filter at all
}

TEST_F(ConditionerTest, OutputIsAlways16kWithTheRightLength) {
  struct Case {
    double rate;
    std::size_t frames;
    std::int64_t expected;
  };
  for (const auto& c : {Case{48000, 480000, 160000}, Case{16000, 50001, 50001}, Case{44100, 44101, 16001},
                        Case{48000, 0, 0}}) {
    InMemoryPCM source(c.rate, tone(300, c.rate, c.frames, 0.3f));
    const auto output = folder / "conditioned.wav";
    Conditioner::run(source, plannersPlan(), {}, output);
    AudioFileSource written(output);
    EXPECT_EQ(written.sampleRate(), 16000.0) << c.rate;
    EXPECT_EQ(written.frameCount(), c.expected) << c.rate;
  }
}

TEST_F(ConditionerTest, ProgressIsReportedOncePerBlock) {
  InMemoryPCM source(48000, std::vector<float>(100000, 0.0f));
  std::vector<double> reported;
  Conditioner::run(source, plannersPlan(), {}, folder / "out.caf", [&](double f) { reported.push_back(f); });
  EXPECT_EQ(reported, (std::vector<double>{0.32768, 0.65536, 0.98304, 1.0}));
}

TEST_F(ConditionerTest, AFailedReadLeavesNoFileBehind) {
  FailingSource source(200000, 4);  // the DC read, then the third block
  const auto output = folder / "out.wav";
  try {
    Conditioner::run(source, plannersPlan(), {}, output);
    ADD_FAILURE() << "no error";
  } catch (const AudioIOError& error) {
    EXPECT_EQ(error, AudioIOError::readFailed("track.caf"));
  }
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(ConditionerTest, ACancelledRunLeavesNoFileBehind) {
  InMemoryPCM source(48000, std::vector<float>(200000, 0.0f));
  tolva::TolvaCore::StopSource stop;
  const auto output = folder / "out.wav";
  EXPECT_THROW(Conditioner::run(source, plannersPlan(), {}, output,
                                [&](double f) { if (f > 0.3) stop.request_stop(); }, 32768, stop.get_token()),
               tolva::TolvaCore::CancellationError);
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(ConditionerTest, AnUnsupportedOutputTouchesNothing) {
  const auto output = folder / "out.mp3";
  std::ofstream(output) << "keep";
  InMemoryPCM source(48000, std::vector<float>(1000, 0.0f));
  try {
    Conditioner::run(source, plannersPlan(), {}, output);
    ADD_FAILURE() << "no error";
  } catch (const AudioIOError& error) {
    EXPECT_EQ(error, AudioIOError::unsupportedContainer("mp3"));
  }
  std::ifstream in(output);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "keep");
}

TEST_F(ConditionerTest, DCOffsetIsTheMeanOfTheFirstSecond) {
  std::vector<float> samples(96000, 0.5f);
  std::fill(samples.begin(), samples.begin() + 24000, -0.5f);
  InMemoryPCM source(48000, samples);
  EXPECT_NEAR(Conditioner::dcOffset(source), 0.0, 1e-6);
  InMemoryPCM empty(48000, {});
  EXPECT_EQ(Conditioner::dcOffset(empty), 0.0);
}

// Speech-band sound comes out lifted, without DC and hum, at 16 kHz and
// still aligned with the recording's clock.
TEST_F(ConditionerTest, ConditionedSoundIsCleanAndInPlace) {
  const std::size_t frames = 6 * 48000;
  auto samples = tone(1000, 48000, frames, 0.05f);
  const auto hum = tone(50, 48000, frames, 0.05f);
  for (std::size_t i = 0; i < frames; ++i) samples[i] += hum[i] + 0.1f;
  InMemoryPCM source(48000, samples);
  auto plan = plannersPlan();
  plan.notchFrequenciesHz = {50, 100, 150};
  plan.gainDB = 20 * std::log10(2.0);
  const auto output = folder / "clean.caf";
  Conditioner::run(source, plan, {}, output);

  AudioFileSource written(output);
  const auto out = written.readFrames(0, written.frameCount());
  const auto ideal = tone(1000, 16000, out.size(), 0.1f);
  float worst = 0;
  for (std::size_t i = 2 * 16000; i < 4 * 16000; ++i) worst = std::max(worst, std::abs(out[i] - ideal[i]));
  EXPECT_LT(worst, 0.002f);
}
