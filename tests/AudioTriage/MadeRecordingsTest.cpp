// Triage of recordings made with espeak-ng, sox and ffmpeg, as the job
// engine measures them: read from files, with the file's codec.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "AudioIO/AudioFileSource.hpp"
#include "AudioTriage/TriageAnalyzer.hpp"
#include "Support/FixtureCommand.hpp"
#include "Support/TempFolder.hpp"

namespace tolva::AudioTriage {
namespace {

using TolvaCore::TriageFlag;
using TolvaCore::TriageReport;
using Flags = std::set<TriageFlag>;

class MadeRecordingsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new TempFolder;
    const std::string f = folder->path().string() + "/";
    const std::string floatWav = " -r 48000 -e floating-point -b 32 ";
    runFixtureCommand("espeak-ng -v en -w '" + f +
                      "spoken.wav' 'The quick brown fox jumps over the lazy dog. "
                      "Then it rests for a while before the next sentence is spoken clearly.'");
    // Without its DC, at 48 kHz, with half a second of silence around it.
    runFixtureCommand("sox '" + f + "spoken.wav'" + floatWav + "'" + f +
                      "speech.wav' highpass 40 rate 48k pad 0.5 0.5");
    // A quiet room: white noise about 65 dB below full scale.
    runFixtureCommand("sox -n" + floatWav + "'" + f + "room.wav' synth 8.64 whitenoise vol 0.001");
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }

  static std::string path(const std::string& name) { return (folder->path() / name).string(); }

  static TriageReport measure(const std::string& name) {
    AudioIO::AudioFileSource source(path(name));
    return TriageAnalyzer::measure(source, source.codec(), source.isLossy());
  }

  // The integrated loudness of a file as ffmpeg's EBU R128 meter reads it.
  static double ffmpegLoudness(const std::string& name) {
    const std::string command = "ffmpeg -hide_banner -nostats -i '" + path(name) +
                                "' -af ebur128 -f null - 2>&1 | awk '/I:/ {value = $2} END {print value}' > '" +
                                path(name + ".lufs") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(path(name + ".lufs"));
    double lufs = 0;
    file >> lufs;
    return lufs;
  }

  // The speech at `lufs`, as ffmpeg measures it, in the quiet room.
  static void speechAt(double lufs, const std::string& name) {
    const double gain = lufs - ffmpegLoudness("speech.wav");
    runFixtureCommand("sox '" + path("speech.wav") + "' '" + path(name + ".dry.wav") + "' vol " + std::to_string(gain) +
                      "dB");
    runFixtureCommand("sox -m -v 1 '" + path(name + ".dry.wav") + "' -v 1 '" + path("room.wav") + "' '" + path(name) +
                      "'");
  }

  static TempFolder* folder;
};

TempFolder* MadeRecordingsTest::folder = nullptr;

TEST_F(MadeRecordingsTest, AReferenceToneReadsMinus23LUFS) {
  runFixtureCommand("sox -n -r 48000 -e floating-point -b 32 '" + path("tone.wav") + "' synth 10 sine 1000 vol 0.1");
  const auto report = measure("tone.wav");
  EXPECT_NEAR(report.measurements.integratedLoudnessLUFS, -23.0, 0.1);
  EXPECT_NEAR(report.measurements.truePeakDBTP, -20.0, 0.05);
  EXPECT_EQ(report.measurements.sourceCodec, "pcm");
  // A steady tone never pauses, so the floor is the tone itself.
  EXPECT_NEAR(report.measurements.noiseFloorDB, -23.01, 0.05);
}

TEST_F(MadeRecordingsTest, SpeechAtMinus20AndMinus45LUFS) {
  speechAt(-20, "speech-20.wav");
  const auto normal = measure("speech-20.wav");
  EXPECT_NEAR(normal.measurements.integratedLoudnessLUFS, -20, 0.3);
  EXPECT_EQ(normal.flags, Flags{});

  speechAt(-45, "speech-45.wav");
  const auto quiet = measure("speech-45.wav");
  EXPECT_NEAR(quiet.measurements.integratedLoudnessLUFS, -45, 0.3);
  EXPECT_EQ(quiet.flags, Flags{TriageFlag::tooQuiet});
}

TEST_F(MadeRecordingsTest, DigitalSilenceIsQuietAndGated) {
  runFixtureCommand("sox -n -r 48000 -e floating-point -b 32 '" + path("silence.wav") + "' trim 0 10");
  const auto report = measure("silence.wav");
  EXPECT_EQ(report.measurements.bandwidthHz, 24000);
  EXPECT_EQ(report.flags, (Flags{TriageFlag::tooQuiet, TriageFlag::gatedBackground}));
}

TEST_F(MadeRecordingsTest, PinkNoiseIsAHighNoiseFloor) {
  runFixtureCommand("sox -n -r 48000 -e floating-point -b 32 '" + path("pink.wav") + "' synth 10 pinknoise vol 0.1");
  const auto report = measure("pink.wav");
  EXPECT_GT(report.measurements.noiseFloorDB, -50);
  EXPECT_EQ(report.measurements.bandwidthHz, 24000);
  EXPECT_EQ(report.flags, Flags{TriageFlag::highNoiseFloor});
}

TEST_F(MadeRecordingsTest, MainsHumWithHarmonicsIsFoundAtItsFundamental) {
  speechAt(-20, "speech-hum-base.wav");
  for (const int mains : {50, 60}) {
    const std::string hum = "hum" + std::to_string(mains) + ".wav";
    runFixtureCommand("sox -n -r 48000 -e floating-point -b 32 '" + path(hum) + "' synth 8.64 sine " +
                      std::to_string(mains) + " sine " + std::to_string(2 * mains) + " sine " +
                      std::to_string(3 * mains) + " channels 1 vol 0.03");
    const std::string mixed = "speech-hum" + std::to_string(mains) + ".wav";
    runFixtureCommand("sox -m -v 1 '" + path("speech-hum-base.wav") + "' -v 1 '" + path(hum) + "' '" + path(mixed) +
                      "'");
    const auto report = measure(mixed);
    EXPECT_EQ(report.measurements.humFrequencyHz, mains);
    EXPECT_GE(report.measurements.humProminenceDB.value_or(0), 20) << mains;
    EXPECT_EQ(report.flags, Flags{TriageFlag::mainsHum}) << mains;
  }
  const auto clean = measure("speech-hum-base.wav");
  EXPECT_LT(clean.measurements.humProminenceDB.value_or(0), 10);
}

TEST_F(MadeRecordingsTest, OverdrivenSpeechIsClipped) {
  speechAt(-20, "speech-loud.wav");
  runFixtureCommand("sox '" + path("speech-loud.wav") + "' -e floating-point -b 32 '" + path("clipped.wav") +
                    "' gain 10");
  const auto report = measure("clipped.wav");
  EXPECT_GT(report.measurements.clippedFraction, 0.001);
  EXPECT_EQ(report.flags, Flags{TriageFlag::clipping});
}

TEST_F(MadeRecordingsTest, ALowPassAt6kHzLooksLikeACompressedSource) {
  runFixtureCommand("sox -n -r 48000 -e floating-point -b 32 '" + path("lowpassed.wav") +
                    "' synth 10 whitenoise vol 0.3 sinc -6000");
  const auto report = measure("lowpassed.wav");
  ASSERT_TRUE(report.measurements.bandwidthHz.has_value());
  EXPECT_GE(*report.measurements.bandwidthHz, 6000);
  EXPECT_LE(*report.measurements.bandwidthHz, 6500);
  EXPECT_EQ(report.flags, (Flags{TriageFlag::compressedSource, TriageFlag::highNoiseFloor}));
}

TEST_F(MadeRecordingsTest, AnMP3IsLossyByItsCodec) {
  speechAt(-20, "speech-mp3-base.wav");
  runFixtureCommand("ffmpeg -hide_banner -y -i '" + path("speech-mp3-base.wav") + "' -b:a 192k '" + path("speech.mp3") +
                    "'");
  const auto report = measure("speech.mp3");
  EXPECT_TRUE(report.measurements.sourceIsLossy);
  EXPECT_TRUE(report.flags.contains(TriageFlag::compressedSource));
}

}  // namespace
}  // namespace tolva::AudioTriage
