#include <gtest/gtest.h>

#include <cmath>

#include "AudioTriage/TriageAnalyzer.hpp"
#include "Signals.hpp"

namespace tolva::AudioTriage {
namespace {

using AudioTriageTests::joined;
using AudioTriageTests::ScriptedSource;
using AudioTriageTests::sine;
using AudioTriageTests::whiteNoise;
using TolvaCore::Diarization;
using TolvaCore::SampleRange;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerLevel;
using TolvaCore::SpeakerTurn;
using TolvaCore::SpeechRegion;
using TolvaCore::TriageFlag;
using TolvaCore::TriageReport;
using Flags = std::set<TriageFlag>;

constexpr double rate = 16000;

// A 1 kHz tone lasting `seconds`; its speech-band level is that of the
// tone, 20 log10(amplitude) - 3.01 dB.
std::vector<float> tone(double seconds, double amplitude) {
  return sine(1000, rate, std::size_t(seconds * rate), amplitude);
}
double toneDB(double amplitude) { return 20 * std::log10(amplitude) - 3.0103; }

SampleRange seconds(double start, double end) { return SampleRange::fromSeconds(start, end); }
SpeakerTurn turn(std::int64_t speaker, double start, double end) { return {SpeakerID{speaker}, seconds(start, end)}; }

TEST(SpeakerPassTest, MeasuresEachSpeakerInAscendingOrder) {
  const auto noise = whiteNoise(std::size_t(2 * rate), 1e-3);
  ScriptedSource source(rate, joined(joined(joined(joined(noise, tone(2, 0.1)), tone(2, 0.04)), tone(1, 0.2)), noise));
  Diarization diarization;
  // Each turn ends 50 ms before its tone, so that no window of it reaches
  // into the next speaker's sound.
  diarization.turns = {turn(7, 2, 3.95), turn(2, 4, 5.95), turn(5, 6, 6.95)};
  const auto report = TriageAnalyzer::addSpeakerLevels(TriageReport{}, source, diarization, {});

  ASSERT_EQ(report.speakerLevels.size(), 3u);
  const SpeakerLevel& two = report.speakerLevels[0];
  const SpeakerLevel& five = report.speakerLevels[1];
  const SpeakerLevel& seven = report.speakerLevels[2];
  EXPECT_EQ(two.speaker, SpeakerID{2});
  EXPECT_EQ(five.speaker, SpeakerID{5});
  EXPECT_EQ(seven.speaker, SpeakerID{7});
  EXPECT_NEAR(two.activeLevelDB, toneDB(0.04), 0.3);
  EXPECT_NEAR(five.activeLevelDB, toneDB(0.2), 0.3);
  EXPECT_NEAR(seven.activeLevelDB, toneDB(0.1), 0.3);
  EXPECT_DOUBLE_EQ(two.speakingShare, 1.95 / 4.85);
  EXPECT_DOUBLE_EQ(five.speakingShare, 0.95 / 4.85);
  EXPECT_DOUBLE_EQ(seven.speakingShare, 1.95 / 4.85);
  // One noise reference for all: the median of the background, white noise
  // of which the speech band holds about 3100 / 8000 of the power.
  const double reference = two.activeLevelDB - two.signalToNoiseDB;
  EXPECT_NEAR(reference, -60 + 10 * std::log10(3100.0 / 8000), 1.0);
  EXPECT_DOUBLE_EQ(five.activeLevelDB - five.signalToNoiseDB, reference);
  // About 14 dB between the loudest and the quietest.
  EXPECT_EQ(report.flags, (Flags{TriageFlag::speakerLevelDifference, TriageFlag::largeSpeakerLevelDifference}));
}

TEST(SpeakerPassTest, SpeakerFlagsHaveTheirThresholds) {
  struct Case {
    const char* name;
    std::vector<SpeakerLevel> levels;
    Flags flags;
  };
  const auto level = [](std::int64_t id, double active, double snr, double share) {
    return SpeakerLevel{SpeakerID{id}, active, snr, share};
  };
  const Case cases[] = {
      {"one speaker", {level(0, -20, 40, 1)}, {}},
      {"6 dB apart", {level(0, -20, 40, 0.5), level(1, -26, 34, 0.5)}, {}},
      {"6.5 dB apart", {level(0, -20, 40, 0.5), level(1, -26.5, 33.5, 0.5)}, {TriageFlag::speakerLevelDifference}},
      {"12 dB apart", {level(0, -20, 40, 0.5), level(1, -32, 28, 0.5)}, {TriageFlag::speakerLevelDifference}},
      {"13 dB apart",
       {level(0, -20, 40, 0.3), level(1, -33, 27, 0.3), level(2, -25, 35, 0.4)},
       {TriageFlag::speakerLevelDifference, TriageFlag::largeSpeakerLevelDifference}},
      {"SNR 15", {level(0, -20, 15, 0.05)}, {}},
      {"SNR 12, share 0.05", {level(0, -20, 12, 0.05)}, {TriageFlag::speakerAtRisk, TriageFlag::speakerBarelyPresent}},
      {"SNR 12, share 0.1", {level(0, -20, 12, 0.1)}, {TriageFlag::speakerAtRisk}},
      {"SNR 10", {level(0, -20, 10, 0.5)}, {TriageFlag::speakerAtRisk}},
      {"SNR 8, share 0.05",
       {level(0, -20, 8, 0.05)},
       {TriageFlag::speakerLikelyLost, TriageFlag::speakerBarelyPresent}},
      {"no levels", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TriageAnalyzer::flags(c.levels), c.flags) << c.name;
}

TEST(SpeakerPassTest, WithoutTurnsOnlyTheEarlierSpeakerResultsGo) {
  ScriptedSource source(rate, tone(1, 0.1));
  TriageReport earlier;
  earlier.measurements.noiseFloorDB = -61;
  earlier.flags = {TriageFlag::clipping, TriageFlag::speakerAtRisk, TriageFlag::largeSpeakerLevelDifference};
  earlier.speakerLevels = {SpeakerLevel{SpeakerID{1}, -20, 12, 1}};
  const auto report = TriageAnalyzer::addSpeakerLevels(earlier, source, Diarization{}, {});
  EXPECT_EQ(report.measurements, earlier.measurements);
  EXPECT_EQ(report.flags, Flags{TriageFlag::clipping});
  EXPECT_TRUE(report.speakerLevels.empty());
  EXPECT_EQ(source.reads, 0);
}

TEST(SpeakerPassTest, ExclusiveTurnsStandInForMissingTurnsAndASecondPassChangesNothing) {
  ScriptedSource source(rate, joined(whiteNoise(std::size_t(2 * rate), 1e-3), tone(2, 0.1)));
  Diarization diarization;
  diarization.exclusiveTurns = {turn(3, 2, 4)};
  TriageReport earlier;
  earlier.flags = {TriageFlag::mainsHum, TriageFlag::speakerLikelyLost};
  const auto once = TriageAnalyzer::addSpeakerLevels(earlier, source, diarization, {});
  ASSERT_EQ(once.speakerLevels.size(), 1u);
  EXPECT_EQ(once.speakerLevels[0].speaker, SpeakerID{3});
  EXPECT_EQ(once.speakerLevels[0].speakingShare, 1);
  EXPECT_EQ(once.flags, Flags{TriageFlag::mainsHum});
  EXPECT_EQ(TriageAnalyzer::addSpeakerLevels(once, source, diarization, {}), once);
}

TEST(SpeakerPassTest, TheNoiseReferenceNeedsMoreThan100BackgroundWindows) {
  // 10 ms windows: 30 of silence, then a faint tone, then a speaker from
  // window `start`; 250 windows in all.
  const auto source = [] {
    auto samples = std::vector<float>(160 * 32, 0.0f);
    samples = joined(samples, sine(1000, rate, 160 * (101 - 32), 1e-3));
    return ScriptedSource(rate, joined(samples, sine(1000, rate, 160 * (252 - 101), 0.1)));
  };
  const auto reference = [&](std::int64_t background) {
    auto samples = source();
    Diarization diarization;
    diarization.turns = {SpeakerTurn{SpeakerID{0}, SampleRange(480 * background, 480 * 252)}};
    const auto level = TriageAnalyzer::addSpeakerLevels(TriageReport{}, samples, diarization, {}).speakerLevels.at(0);
    return level.activeLevelDB - level.signalToNoiseDB;
  };
  // 100 windows: the 10th percentile of all 250, inside the silence.
  EXPECT_EQ(reference(100), -120);
  // 101 windows: the median of the background, the faint tone.
  EXPECT_NEAR(reference(101), toneDB(1e-3), 0.5);
}

TEST(SpeakerPassTest, LevelsComeFromCleanSpeechWhenThereIsEnough) {
  // Speaker 0 talks alone for 1.98 s (loud, then soft), then with speaker 1
  // over a loud tone from 2 s on.
  ScriptedSource source(rate, joined(joined(tone(1, 0.1), tone(1, 0.01)), tone(2, 0.5)));
  const double aloneDB = 10 * std::log10((0.01 + 0.0001) / 4);  // the loud and the soft second alike
  struct Case {
    const char* name;
    std::vector<SpeakerTurn> turns;
    std::vector<SampleRange> overlaps;
    std::vector<SpeechRegion> speech;
    double speaker0DB;
  };
  const Case cases[] = {
      {"others' turns left out", {turn(0, 0, 4), turn(1, 1.98, 4)}, {}, {}, aloneDB},
      {"overlaps left out", {turn(0, 0, 4)}, {seconds(1.98, 4)}, {}, aloneDB},
      // 21 windows of detected speech are enough, 20 are not.
      {"21 speech windows", {turn(0, 0, 4), turn(1, 1.98, 4)}, {}, {{seconds(0, 0.21), 0.9f}}, toneDB(0.1)},
      {"20 speech windows", {turn(0, 0, 4), turn(1, 1.98, 4)}, {}, {{seconds(0, 0.2), 0.9f}}, aloneDB},
  };
  for (const Case& c : cases) {
    Diarization diarization;
    diarization.turns = c.turns;
    diarization.overlaps = c.overlaps;
    const auto report = TriageAnalyzer::addSpeakerLevels(TriageReport{}, source, diarization, c.speech);
    ASSERT_GE(report.speakerLevels.size(), 1u) << c.name;
    EXPECT_NEAR(report.speakerLevels[0].activeLevelDB, c.speaker0DB, 0.3) << c.name;
  }
  // Speaker 1 never talks alone: all of its turn counts.
  Diarization diarization;
  diarization.turns = {turn(0, 0, 4), turn(1, 1.98, 4)};
  const auto report = TriageAnalyzer::addSpeakerLevels(TriageReport{}, source, diarization, {});
  EXPECT_NEAR(report.speakerLevels.at(1).activeLevelDB, toneDB(0.5), 0.3);
}

}  // namespace
}  // namespace tolva::AudioTriage
