#include "SessionReview/AudioPlayback.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "Platform/AudioOutput/PipeWireAudioOutput.hpp"
#include "PlatformAudioHost/PrivatePipeWire.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tolva::SessionReview {
namespace {

constexpr double rate = 48'000;

// A quiet speaker (a tone at 0.02) for a second, then a louder one (0.1).
std::vector<float> twoSpeakers() {
  std::vector<float> samples(2 * 48'000);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = (i < 48'000 ? 0.02f : 0.1f) *
                 static_cast<float>(std::sin(2 * std::numbers::pi * 440 * double(i) / rate));
  return samples;
}

// Records the null sink's monitor while `play` runs, and answers the level
// of the quiet speaker's stretch: 0.2 to 0.8 s after the sound begins.
template <class Play>
double quietLevelRecorded(PrivatePipeWire& session, const std::string& name, Play play) {
  const auto file = session.root() / (name + ".wav");
  // The sink's own sound, as its monitor carries it.
  const pid_t recorder = session.spawn({"pw-record", "--target", "tolva-sink", "-P", "stream.capture.sink=true",
                                        "--rate", "48000", "--channels", "1", "--format", "f32", file.string()});
  processEventsFor(700);  // linked and running before anything sounds
  play();
  processEventsFor(300);
  PrivateSession::stop(recorder);

  AudioIO::AudioFileSource recorded(file);
  const auto samples = recorded.readFrames(0, recorded.frameCount());
  const auto onset = std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > 0.005f; });
  const auto start = static_cast<std::size_t>(onset - samples.begin()) + std::size_t(0.2 * rate);
  if (start + std::size_t(0.6 * rate) > samples.size()) return 0;
  double sum = 0;
  for (auto i = start; i < start + std::size_t(0.6 * rate); ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / (0.6 * rate));
}

TEST(PipeWirePlayback, PlaysTheMixWithTheGainWhileTheClockFollowsIt) {
  if (!PrivatePipeWire::available()) GTEST_SKIP() << "PipeWire or its tools are not installed";
  PrivatePipeWire session;
  const auto mix = session.root() / "mix.wav";
  {
    AudioIO::PCMFileWriter writer(mix, rate);
    writer.append(twoSpeakers());
    writer.finish();
  }
  const auto manifest = TolvaCore::RecordingManifest::singleTrack(
      TolvaCore::RecordingSource::recordedInApp, {{"mix.wav", 0, 96'000, rate, 96'000}}, {}, {}, std::nullopt, false,
      TolvaCore::Date{0});

  // The same sound without gain, as any player plays it.
  const double plain = quietLevelRecorded(session, "plain", [&] {
    const pid_t player = session.spawn({"pw-play", "--target", "tolva-sink", mix.string()});
    int status = 0;
    waitpid(player, &status, 0);
  });

  Platform::PipeWireAudioOutput output("tolva-sink");
  AudioPlayback playback(AudioPlayback::prepare(manifest, session.root()), output);
  // The louder speaker sets the gain: its 0.1 tone (-23 dBFS) is raised to -18 dBFS.
  EXPECT_NEAR(playback.gain(), std::pow(10.0f, (-18 - 20 * std::log10(0.1f / std::sqrt(2.0f))) / 20), 1e-3f);
  std::vector<double> clock;
  QObject::connect(&playback, &AudioPlayback::currentTimeChanged, [&] { clock.push_back(playback.currentTime()); });
  const double raised = quietLevelRecorded(session, "raised", [&] {
    playback.play();
    ASSERT_TRUE(processEventsUntil([&] { return !playback.isPlaying(); }));
  });

  ASSERT_GT(plain, 0.005);
  EXPECT_NEAR(raised / plain, playback.gain(), 0.05 * playback.gain());
  // The position moved with the sound, at most once per 0.05 s step, to the end.
  ASSERT_GE(clock.size(), 20u);
  for (std::size_t i = 1; i < clock.size(); ++i)
    EXPECT_GT(std::floor(clock[i] / 0.05 + 1e-9), std::floor(clock[i - 1] / 0.05 + 1e-9)) << clock[i];
  EXPECT_DOUBLE_EQ(clock.back(), 2);
}

}  // namespace
}  // namespace tolva::SessionReview
