#include "AudioTriage/TriageAnalyzer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "AudioIO/AudioIOError.hpp"
#include "Signals.hpp"

namespace tolva::AudioTriage {
namespace {

using AudioTriageTests::ScriptedSource;
using AudioTriageTests::sine;
using TolvaCore::TriageFlag;
using TolvaCore::TriageMeasurements;
using Flags = std::set<TriageFlag>;

TEST(TriageAnalyzerTest, ASourceWithoutFramesIsSilentAndQuiet) {
  ScriptedSource source(48000, {});
  const auto report = TriageAnalyzer::measure(source, std::nullopt, false);
  const TriageMeasurements expected{.durationSeconds = 0,
                                    .integratedLoudnessLUFS = -120,
                                    .truePeakDBTP = -120,
                                    .clippedFraction = 0,
                                    .dcOffsetDB = -120,
                                    .noiseFloorDB = -120,
                                    .noiseFloorJumpDB = 0,
                                    .humProminenceDB = std::nullopt,
                                    .humFrequencyHz = std::nullopt,
                                    .bandwidthHz = std::nullopt,
                                    .hasIsolatedTransient = false,
                                    .sourceCodec = std::nullopt,
                                    .sourceIsLossy = false};
  EXPECT_EQ(report.measurements, expected);
  EXPECT_EQ(report.flags, (Flags{TriageFlag::tooQuiet, TriageFlag::gatedBackground}));
  EXPECT_TRUE(report.speakerLevels.empty());
  EXPECT_EQ(source.reads, 0);

  EXPECT_EQ(TriageAnalyzer::measure(source, std::nullopt, true).flags,
            (Flags{TriageFlag::tooQuiet, TriageFlag::gatedBackground, TriageFlag::compressedSource}));
}

TEST(TriageAnalyzerTest, AMinuteOfDigitalSilenceHasTheFullBandwidth) {
  ScriptedSource source(48000, std::vector<float>(48000 * 60, 0.0f));
  const auto report = TriageAnalyzer::measure(source, "alac", false);
  const auto& m = report.measurements;
  EXPECT_EQ(m.durationSeconds, 60);
  EXPECT_EQ(m.integratedLoudnessLUFS, -120);
  EXPECT_EQ(m.truePeakDBTP, -120);
  EXPECT_EQ(m.noiseFloorDB, -120);
  EXPECT_EQ(m.bandwidthHz, 24000);
  EXPECT_EQ(m.humProminenceDB, std::nullopt);
  EXPECT_EQ(m.sourceCodec, "alac");
  EXPECT_EQ(report.flags, (Flags{TriageFlag::tooQuiet, TriageFlag::gatedBackground}));
}

TEST(TriageAnalyzerTest, ListedCodecsAreLossyInAnyCase) {
  struct Case {
    std::optional<std::string> codec;
    bool lossyArgument;
    bool lossy;
  };
  const Case cases[] = {
      {"MP3", false, true},   {"aac", false, true},   {"pcm_mulaw", false, true}, {"flac", false, false},
      {"alac", false, false}, {"pcm", false, false},  {std::nullopt, false, false}, {"flac", true, true},
      {std::nullopt, true, true},
  };
  ScriptedSource source(16000, std::vector<float>(100, 0.1f));
  for (const Case& c : cases) {
    const auto report = TriageAnalyzer::measure(source, c.codec, c.lossyArgument);
    EXPECT_EQ(report.measurements.sourceIsLossy, c.lossy) << c.codec.value_or("none");
    EXPECT_EQ(report.flags.contains(TriageFlag::compressedSource), c.lossy) << c.codec.value_or("none");
  }
}

TEST(TriageAnalyzerTest, ClippedRunsAreCountedAcrossBlocks) {
  struct Case {
    std::vector<std::size_t> clippedAt;
    double fraction;
    bool flagged;
  };
  std::vector<std::size_t> exactlyOnePerMille, justOver;
  for (std::size_t i = 0; i < 48; ++i) exactlyOnePerMille.push_back(1000 + i);
  justOver = exactlyOnePerMille;
  justOver.push_back(1048);
  const Case cases[] = {
      {{32766, 32767, 32768, 32769}, 4.0 / 48000, false},  // one run over a block boundary
      {{32767, 32768}, 0, false},
      {{47997, 47998, 47999}, 3.0 / 48000, false},  // still open at the end
      {exactlyOnePerMille, 0.001, false},
      {justOver, 49.0 / 48000, true},
  };
  for (const Case& c : cases) {
    auto samples = sine(440, 48000, 48000, 0.5);
    for (const std::size_t i : c.clippedAt) samples[i] = (i % 2) ? 1.0f : -1.0f;
    ScriptedSource source(48000, samples);
    const auto report = TriageAnalyzer::measure(source, std::nullopt, false);
    EXPECT_EQ(report.measurements.clippedFraction, c.fraction) << c.clippedAt.size();
    EXPECT_EQ(report.flags.contains(TriageFlag::clipping), c.flagged) << c.clippedAt.size();
  }
}

TEST(TriageAnalyzerTest, DCOffsetIsTheMeanSample) {
  struct Case {
    float offset;
    double expectedDB;
    bool flagged;
  };
  for (const Case c : {Case{0.01f, -40, true}, Case{-0.01f, -40, true}, Case{0.001f, -60, false}}) {
    auto samples = sine(1000, 16000, 16000, 0.1);
    for (float& s : samples) s += c.offset;
    ScriptedSource source(16000, samples);
    const auto report = TriageAnalyzer::measure(source, std::nullopt, false);
    EXPECT_NEAR(report.measurements.dcOffsetDB, c.expectedDB, 0.01) << c.offset;
    EXPECT_EQ(report.flags.contains(TriageFlag::dcOffset), c.flagged) << c.offset;
  }
}

TEST(TriageAnalyzerTest, ReportsProgressAfterEachBlock) {
  ScriptedSource source(16000, std::vector<float>(70000, 0.1f));
  std::vector<double> fractions;
  TriageAnalyzer::measure(source, std::nullopt, false, [&](double f) { fractions.push_back(f); });
  EXPECT_EQ(fractions, (std::vector<double>{32768.0 / 70000, 65536.0 / 70000, 1.0}));
}

TEST(TriageAnalyzerTest, ReadFailuresPassThroughUnchanged) {
  ScriptedSource source(16000, std::vector<float>(70000, 0.1f));
  source.failAt = 65536;
  try {
    TriageAnalyzer::measure(source, std::nullopt, false);
    FAIL() << "no error";
  } catch (const AudioIO::AudioIOError& error) {
    EXPECT_EQ(error, AudioIO::AudioIOError::readFailed("scripted.caf"));
  }
}

TEST(TriageAnalyzerTest, ASampleRateThatIsNotPositiveAndFiniteIsRefused) {
  for (const double rate : {0.0, -48000.0, std::nan(""), double(INFINITY)}) {
    ScriptedSource source(rate, std::vector<float>(100, 0.1f));
    EXPECT_THROW(TriageAnalyzer::measure(source, std::nullopt, false), std::logic_error) << rate;
    EXPECT_THROW(TriageAnalyzer::frameFeatures(source), std::logic_error) << rate;
    EXPECT_THROW(TriageAnalyzer::addSpeakerLevels({}, source, {}, {}), std::logic_error) << rate;
  }
}

TEST(TriageAnalyzerTest, ASourceThatReadsShortIsMeasuredOverWhatItGave) {
  auto samples = std::vector<float>(32768, 0.01f);
  samples.resize(70000, 0.5f);
  ScriptedSource source(16000, samples);
  source.shortAt = 32768;
  const auto& m = TriageAnalyzer::measure(source, std::nullopt, false).measurements;
  EXPECT_EQ(m.durationSeconds, 2.048);
  EXPECT_NEAR(m.dcOffsetDB, -40, 1e-4);
}

// Measurements that raise no flag; each case changes one of them.
TriageMeasurements quiet() {
  return TriageMeasurements{.durationSeconds = 60,
                            .integratedLoudnessLUFS = -23,
                            .truePeakDBTP = -3,
                            .clippedFraction = 0,
                            .dcOffsetDB = -80,
                            .noiseFloorDB = -60,
                            .noiseFloorJumpDB = 1,
                            .humProminenceDB = 3,
                            .humFrequencyHz = 50,
                            .bandwidthHz = 20000,
                            .hasIsolatedTransient = false,
                            .sourceCodec = "alac",
                            .sourceIsLossy = false};
}

TEST(TriageAnalyzerTest, EachFlagHasItsThreshold) {
  struct Case {
    const char* name;
    void (*change)(TriageMeasurements&);
    Flags flags;
  };
  const Case cases[] = {
      {"nothing", [](TriageMeasurements&) {}, {}},
      {"clipping at 0.001", [](TriageMeasurements& m) { m.clippedFraction = 0.001; }, {}},
      {"clipping over", [](TriageMeasurements& m) { m.clippedFraction = 0.0011; }, {TriageFlag::clipping}},
      {"DC at -50", [](TriageMeasurements& m) { m.dcOffsetDB = -50; }, {}},
      {"DC over", [](TriageMeasurements& m) { m.dcOffsetDB = -49.9; }, {TriageFlag::dcOffset}},
      {"loudness at -35", [](TriageMeasurements& m) { m.integratedLoudnessLUFS = -35; }, {}},
      {"loudness under", [](TriageMeasurements& m) { m.integratedLoudnessLUFS = -35.1; }, {TriageFlag::tooQuiet}},
      {"transient", [](TriageMeasurements& m) { m.hasIsolatedTransient = true; }, {TriageFlag::isolatedTransient}},
      {"floor at -50", [](TriageMeasurements& m) { m.noiseFloorDB = -50; }, {}},
      {"floor -40", [](TriageMeasurements& m) { m.noiseFloorDB = -40; }, {TriageFlag::highNoiseFloor}},
      {"floor at -85", [](TriageMeasurements& m) { m.noiseFloorDB = -85; }, {}},
      {"floor under -85", [](TriageMeasurements& m) { m.noiseFloorDB = -85.1; }, {TriageFlag::gatedBackground}},
      {"jump 6", [](TriageMeasurements& m) { m.noiseFloorJumpDB = 6; }, {}},
      {"jump 8 at -60",
       [](TriageMeasurements& m) { m.noiseFloorJumpDB = 8; },
       {TriageFlag::unstableNoiseFloor}},
      {"jump 8 at -90",
       [](TriageMeasurements& m) {
         m.noiseFloorJumpDB = 8;
         m.noiseFloorDB = -90;
       },
       {TriageFlag::gatedBackground}},
      {"lossy", [](TriageMeasurements& m) { m.sourceIsLossy = true; }, {TriageFlag::compressedSource}},
      {"bandwidth 7000", [](TriageMeasurements& m) { m.bandwidthHz = 7000; }, {}},
      {"bandwidth 6750", [](TriageMeasurements& m) { m.bandwidthHz = 6750; }, {TriageFlag::compressedSource}},
      {"no bandwidth", [](TriageMeasurements& m) { m.bandwidthHz = std::nullopt; }, {}},
      {"hum 10", [](TriageMeasurements& m) { m.humProminenceDB = 10; }, {TriageFlag::mainsHum}},
      {"hum 9.9", [](TriageMeasurements& m) { m.humProminenceDB = 9.9; }, {}},
      {"no hum", [](TriageMeasurements& m) { m.humProminenceDB = std::nullopt; }, {}},
  };
  for (const Case& c : cases) {
    TriageMeasurements m = quiet();
    c.change(m);
    EXPECT_EQ(TriageAnalyzer::flags(m), c.flags) << c.name;
  }
}

TEST(TriageAnalyzerTest, FrameFeaturesAreTheFrameAnalysis) {
  ScriptedSource source(16000, std::vector<float>(16000, 0.1f));
  const auto features = TriageAnalyzer::frameFeatures(source);
  EXPECT_EQ(features.energyDB, std::vector<float>(50, -20.0f));
}

}  // namespace
}  // namespace tolva::AudioTriage
