#include "SessionReview/AudioPlayback.hpp"

#include "AudioIO/PCMFileWriter.hpp"
#include "Platform/AudioOutput/SimulatedAudioOutput.hpp"
#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tolva::SessionReview {
namespace {

constexpr double rate = 48'000;

// A quiet second at 0.01, a second of nothing, then a segment whose file
// holds only half of its second, at 0.05: the gain is about 2.52 (+8 dB).
class PlaybackTest : public ::testing::Test {
 protected:
  TempFolder temp;
  Platform::SimulatedAudioOutput output;
  std::unique_ptr<AudioPlayback> playback;

  void SetUp() override {
    write("one.caf", 48'000, 0.01f);
    write("two.caf", 24'000, 0.05f);
    const auto manifest = TolvaCore::RecordingManifest::singleTrack(
        TolvaCore::RecordingSource::recordedInApp,
        {{"one.caf", 0, 48'000, rate, 48'000}, {"two.caf", 96'000, 48'000, rate, 48'000}}, {}, {}, std::nullopt, false,
        TolvaCore::Date{0});
    playback = std::make_unique<AudioPlayback>(AudioPlayback::prepare(manifest, temp.path()), output);
  }

  void write(const std::string& name, std::size_t frames, float value) {
    AudioIO::PCMFileWriter writer(temp.path() / name, rate);
    writer.append(std::vector<float>(frames, value));
    writer.finish();
  }

  // The device asks for `seconds` of sound; the reader (given time to read
  // ahead even on a busy machine) and the clock run before and after.
  std::vector<float> listen(double seconds) {
    processEventsFor(60);
    auto block = output.pull(static_cast<std::size_t>(std::lround(seconds * rate)));
    processEventsFor(20);
    return block;
  }
};

double mean(const std::vector<float>& samples, double from, double to) {
  double sum = 0;
  for (auto i = std::size_t(from * rate); i < std::size_t(to * rate); ++i) sum += samples.at(i);
  return sum / ((to - from) * rate);
}

TEST_F(PlaybackTest, StartsPausedAndKeepsPositionsWithinTheSound) {
  EXPECT_EQ(playback->currentTime(), 0);
  EXPECT_FALSE(playback->isPlaying());
  EXPECT_EQ(playback->rate(), 1);
  EXPECT_EQ(playback->duration(), 3);
  EXPECT_FALSE(output.isRunning());
  playback->seek(-5);
  EXPECT_EQ(playback->currentTime(), 0);
  playback->seek(99);
  EXPECT_EQ(playback->currentTime(), 3);
}

TEST_F(PlaybackTest, PlaysTheTimelineWithTheGainAndStopsAtItsEnd) {
  const float gain = playback->gain();
  EXPECT_NEAR(gain, std::pow(10.0f, (-18 - 20 * std::log10(0.05f)) / 20), 1e-3f);
  playback->play();
  std::vector<float> played;
  // At the end the stream stops asking; what it was last given is silence.
  for (int i = 0; i < 16 && playback->isPlaying(); ++i) {
    const auto block = listen(0.2);
    played.insert(played.end(), block.begin(), block.end());
  }
  ASSERT_GE(played.size(), 3 * rate);
  EXPECT_NEAR(mean(played, 0, 1), 0.01 * gain, 1e-5);
  EXPECT_EQ(mean(played, 1, 2), 0);
  EXPECT_NEAR(mean(played, 2, 2.5), 0.05 * gain, 1e-5);
  EXPECT_EQ(mean(played, 2.5, 3), 0);  // the file ends before its span: silence

  EXPECT_FALSE(playback->isPlaying());
  EXPECT_EQ(playback->currentTime(), 3);
  playback->play();  // from the start again
  EXPECT_EQ(playback->currentTime(), 0);
  EXPECT_NEAR(mean(listen(0.5), 0, 0.5), 0.01 * gain, 1e-5);
}

TEST_F(PlaybackTest, TheClockFollowsTheSoundInStepsOfOneTwentiethSecond) {
  std::vector<double> published;
  QObject::connect(playback.get(), &AudioPlayback::currentTimeChanged,
                   [&] { published.push_back(playback->currentTime()); });
  playback->play();
  listen(0.1);
  listen(0.025);  // inside the same step: nothing new
  listen(0.025);
  listen(0.01);
  ASSERT_EQ(published.size(), 2u);
  EXPECT_NEAR(published[0], 0.1, 1e-9);
  EXPECT_NEAR(published[1], 0.15, 1e-9);

  playback->pause();
  EXPECT_FALSE(output.isRunning());
  playback->play();  // resumes where the sound was, not where the clock was
  listen(0.04);
  EXPECT_NEAR(playback->currentTime(), 0.2, 1e-9);
}

TEST_F(PlaybackTest, ASpeedTakesEffectAtOnceWhilePlayingElseAtTheNextPlay) {
  playback->setRate(2);
  EXPECT_EQ(playback->rate(), 2);
  EXPECT_FALSE(playback->isPlaying());
  playback->play();
  listen(0.1);
  EXPECT_NEAR(playback->currentTime(), 0.2, 1e-9);
  playback->setRate(1);
  listen(0.1);
  EXPECT_NEAR(playback->currentTime(), 0.3, 1e-9);
}

TEST_F(PlaybackTest, ASampleStopsWithinOneStepUnlessASeekCancelsIt) {
  playback->playSample(0.5, 0.2);
  for (int i = 0; i < 200 && playback->isPlaying(); ++i) listen(0.05);
  EXPECT_GE(playback->currentTime(), 0.7);
  EXPECT_LT(playback->currentTime(), 0.75 + 1e-9);

  playback->playSample(0, 0.1);
  playback->seek(1);
  for (int i = 0; i < 40 && playback->currentTime() < 1.3; ++i) listen(0.05);
  EXPECT_TRUE(playback->isPlaying());  // past the cancelled stop at 0.1 s
  EXPECT_GE(playback->currentTime(), 1.3);

  playback->playSample(2.9, 5);  // ends with the sound
  for (int i = 0; i < 200 && playback->isPlaying(); ++i) listen(0.05);
  EXPECT_EQ(playback->currentTime(), 3);
}

TEST_F(PlaybackTest, NothingSoundsAfterClose) {
  playback->play();
  playback->close();
  EXPECT_FALSE(playback->isPlaying());
  EXPECT_FALSE(output.isRunning());
  playback->play();
  EXPECT_FALSE(output.isRunning());
}

// Other speeds change the length, not the pitch: one second of a 440 Hz tone
// lasts 1/rate seconds and still crosses zero 880 times a second; the clock
// counts seconds of the sound and ends at its end.
TEST(TempoPlaybackTest, OtherSpeedsKeepThePitchAndTheClockReachesTheEnd) {
  constexpr double tone = 440;
  TempFolder temp;
  {
    std::vector<float> samples(48'000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * tone * static_cast<double>(i) / rate));
    }
    AudioIO::PCMFileWriter writer(temp.path() / "tone.caf", rate);
    writer.append(samples);
    writer.finish();
  }
  const auto manifest = TolvaCore::RecordingManifest::singleTrack(
      TolvaCore::RecordingSource::recordedInApp, {{"tone.caf", 0, 48'000, rate, 48'000}}, {}, {}, std::nullopt, false,
      TolvaCore::Date{0});

  for (const double speed : {1.5, 0.75}) {
    SCOPED_TRACE(speed);
    Platform::SimulatedAudioOutput output;
    AudioPlayback playback(AudioPlayback::prepare(manifest, temp.path()), output);
    playback.setRate(speed);
    playback.play();
    std::vector<float> played;
    for (int i = 0; i < 20 && playback.isPlaying(); ++i) {
      processEventsFor(60);
      const auto block = output.pull(9'600);
      played.insert(played.end(), block.begin(), block.end());
      processEventsFor(20);
    }
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(playback.currentTime(), 1);

    const auto last = std::find_if(played.rbegin(), played.rend(), [](float x) { return std::abs(x) > 1e-3f; });
    const auto length = static_cast<double>(played.rend() - last);
    EXPECT_NEAR(length, rate / speed, 1'024);

    // Away from the edges, where the filter fades in and out.
    const auto from = std::size_t(0.1 * rate);
    const auto to = static_cast<std::size_t>(length - 0.1 * rate);
    int crossings = 0;
    for (auto i = from + 1; i < to; ++i) crossings += (played[i - 1] < 0) != (played[i] < 0);
    EXPECT_NEAR(crossings / 2.0 / (static_cast<double>(to - from) / rate), tone, tone * 0.01);
  }
}

}  // namespace
}  // namespace tolva::SessionReview
